#pragma once
// Best score of one level, kept in Database::ScoreOfLevel.
#include <cstdint>
#include <tuple>

#include "core/store/StoredField.h"

namespace ZelkoraAddOns {

struct LevelScore {
    std::int32_t LevelId = 0;   // the level number
    std::int32_t MaxScore = 0;  // that level's best score

    static constexpr auto StoredFields() {
        return std::tuple{StoredField{0, &LevelScore::LevelId}, StoredField{1, &LevelScore::MaxScore}};
    }
    bool operator==(const LevelScore&) const = default;
};

}  // namespace ZelkoraAddOns
