#include "engine/services/RatingPopupPackage.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

std::string StatePath() { return (Paths::PersistentDataPath() / LocalRatingPopupPackage::kStateFile).string(); }

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LocalRatingPopupPackage::LocalRatingPopupPackage(RatingPopupTexts texts, Clock clock)
    : texts_(std::move(texts)), clock_(clock ? std::move(clock) : Clock(SystemSeconds)) {}

RatingPopupTexts LocalRatingPopupPackage::DefaultTexts() {
    RatingPopupTexts t;
    t.question = "How would you rate the game?";
    t.sendLabel = "SEND";
    t.notNowLabel = "NOT NOW";
    t.neverLabel = "NEVER";
    t.minStarsForStore = 4;
    return t;
}

void LocalRatingPopupPackage::Load() const {
    if (loaded_) return;
    loaded_ = true;
    const std::string path = StatePath();
    const auto text = OutsideJson::ReadFile(path, 4096);
    if (!text) return;
    const auto parsed = OutsideJson::Parse(*text, "Rating pop-up state " + path, 4096, 4);
    const bool good = parsed && parsed->is_object() &&
                      (!parsed->contains("neverShow") || (*parsed)["neverShow"].is_boolean()) &&
                      (!parsed->contains("lastShown") || (*parsed)["lastShown"].is_number_integer());
    if (!good) {
        Log::Error("Rating pop-up: ", kStateFile, " is damaged; read as never shown");
        return;
    }
    neverShow_ = parsed->value("neverShow", false);
    if (parsed->contains("lastShown")) {
        lastShown_ = (*parsed)["lastShown"].get<std::int64_t>();
        everShown_ = true;
    }
}

bool LocalRatingPopupPackage::Save() const {
    nlohmann::json state = {{"neverShow", neverShow_}};
    if (everShown_) state["lastShown"] = lastShown_;
    return OutsideJson::WriteFileAtomically(StatePath(), state.dump(2) + "\n");
}

bool LocalRatingPopupPackage::MayShow() const {
    Load();
    if (neverShow_) return false;
    if (!everShown_) return true;
    const std::int64_t since = clock_() - lastShown_;
    // A last showing in the future means the clock was set back: it does not hold the pop-up back.
    return since >= kSecondsBetweenShowings || since < 0;
}

bool LocalRatingPopupPackage::ShowPopup(const std::function<void()>& make) {
    if (!make || !MayShow()) return false;
    lastShown_ = clock_();
    everShown_ = true;
    Save();
    make();
    return true;
}

void LocalRatingPopupPackage::NeverShow() {
    Load();
    neverShow_ = true;
    Save();
}

bool LocalRatingPopupPackage::IsNeverShown() const {
    Load();
    return neverShow_;
}

void LocalRatingPopupPackage::OpenStorePage() {
    const std::string link = Settings::GetString("links.store");
    if (link.empty()) {
        Log::Error("Rating pop-up: no store link (setting \"links.store\"); the store page is not opened");
        return;
    }
    Services::Urls().Open(link, {});
}

void LocalRatingPopupPackage::PopupClosed() { Log::Info("Rating pop-up: closed"); }

}  // namespace engine
