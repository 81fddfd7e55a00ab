#pragma once
// A style the player has played with, kept in Database::PlayedSkins.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/store/StoredField.h"

namespace ZelkoraAddOns {

struct PlayedSkin {
    std::int32_t id = 0;                     // style id
    std::optional<std::string> displayName;  // null until set

    static constexpr auto StoredFields() {
        return std::tuple{StoredField{0, &PlayedSkin::id}, StoredField{1, &PlayedSkin::displayName}};
    }
    bool operator==(const PlayedSkin&) const = default;
};

}  // namespace ZelkoraAddOns
