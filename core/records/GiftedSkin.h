#pragma once
// A style in the gift list, kept in Database::GiftedSkins.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/store/StoredField.h"

namespace ZelkoraAddOns {

struct GiftedSkin {
    std::int32_t id = 0;                     // style id
    std::optional<std::string> displayName;  // null until set

    static constexpr auto StoredFields() {
        return std::tuple{StoredField{0, &GiftedSkin::id}, StoredField{1, &GiftedSkin::displayName}};
    }
    bool operator==(const GiftedSkin&) const = default;
};

}  // namespace ZelkoraAddOns
