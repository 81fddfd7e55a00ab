#pragma once
// A counter kept per earn value, stored in Database::SkinEarningCounter.
#include <cstdint>
#include <tuple>

#include "core/store/StoredField.h"

namespace ZelkoraAddOns {

struct SkinEarning {
    std::int32_t Key = 0;
    std::int32_t Value = 0;  // the counter

    static constexpr auto StoredFields() {
        return std::tuple{StoredField{0, &SkinEarning::Key}, StoredField{1, &SkinEarning::Value}};
    }
    bool operator==(const SkinEarning&) const = default;
};

}  // namespace ZelkoraAddOns
