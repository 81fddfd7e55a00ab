/*
 * Rewrites the three labels from the store, on enabling and then each time kPeriod has passed.
 */
#include "play/scenes/MenuStats.h"

#include <string>

#include "core/store/Database.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIText.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

void MenuStats::Refresh() {
    // Restarts the wait on a direct call too, so the next timed refresh is a full period away.
    waited_ = 0;
    if (auto* t = level.Get()) t->SetText(std::to_string(Database::MaxLevel()) + "/" + std::to_string(lastLevel));
    if (auto* t = best.Get()) t->SetText(std::to_string(Database::MaxScore()));
    if (auto* t = lives.Get()) t->SetText(std::to_string(Database::TotalLives()));
}

void MenuStats::Update() {
    // Unscaled, so the figures keep refreshing while game time is paused.
    waited_ += engine::Time::UnscaledDeltaTime();
    if (waited_ >= kPeriod) Refresh();
}

}  // namespace ProjectNembra
