#pragma once
#include <string>

#include "engine/services/RatingPopupPackage.h"

namespace engine {

// Test double of the rating pop-up package: scripted texts and display conditions
// (allow), and a count of every request it heard.
class ScriptedRatingPopup : public RatingPopupPackage {
public:
    RatingPopupTexts texts{"How many stars?", "SEND", "NOT NOW", "NEVER", 4};
    bool allow = true;
    int showRequests = 0;
    int shown = 0;
    int neverShowCalls = 0;
    bool neverShown = false;
    int storeOpens = 0;
    int closed = 0;

    const RatingPopupTexts& Texts() const override { return texts; }
    bool ShowPopup(const std::function<void()>& make) override;
    void NeverShow() override;
    bool IsNeverShown() const override { return neverShown; }
    void OpenStorePage() override { ++storeOpens; }
    void PopupClosed() override { ++closed; }
};

}  // namespace engine
