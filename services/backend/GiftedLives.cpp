/*
 * Checks the text of a gift from outside, then adds it to the stored lives under the cap. Parse
 * touches no stored state; Add works on any number.
 */
#include "services/backend/GiftedLives.h"

#include <algorithm>

#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/OutsideJson.h"

namespace ProjectNembra {

std::optional<std::int32_t> GiftedLives::Parse(const std::string& text, const std::string& source) {
    const auto n = engine::OutsideJson::WholeNumber(text);
    if (!n || *n <= 0) {
        // Only the first 24 bytes are logged, so a long text cannot flood the log.
        engine::Log::Error(source, ": gifted lives \"", text.substr(0, 24), "\" ignored (not a whole number from 1 to ",
                           INT32_MAX, ")");
        return std::nullopt;
    }
    return n;
}

std::int32_t GiftedLives::Add(std::int32_t n) {
    using ZelkoraAddOns::Database;
    const std::int64_t before = Database::TotalLives();
    if (n <= 0 || before >= kCap) return 0;  // a gift never takes lives away
    // The sum is made in 64 bits so a huge gift cannot overflow: 95 lives plus 2147483647 gives
    // 100, and 5 is returned.
    const std::int64_t after = std::min<std::int64_t>(before + n, kCap);
    Database::SetTotalLives(static_cast<std::int32_t>(after));
    return static_cast<std::int32_t>(after - before);
}

}  // namespace ProjectNembra
