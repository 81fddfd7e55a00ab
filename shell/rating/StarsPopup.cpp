/*
 * Takes a star vote and passes it on to the rating package and the vote server. Start fills in the
 * texts and locks the send button, StarClicked stores vote and openUrl and unlocks it, and
 * SendButtonClick acts on those two values. The three closing buttons go through ClosePopup, which
 * sets closing_ so that later clicks are ignored. Posts run through static code that keeps no
 * reference to the pop-up, so an answer may arrive after it is gone.
 */
#include "shell/rating/StarsPopup.h"

#include <string>
#include <vector>

#include "core/device/Addons.h"
#include "engine/platform/Log.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace ProjectNembra {

using ZelkoraAddOns::Addons;

namespace {

constexpr std::size_t kLoggedAnswerChars = 200;

// An outside text made safe for one log line: control characters become '?', and a long
// text is cut.
std::string Printable(const std::string& text) {
    // Text of 250 characters comes out as its first 200 plus "...", 203 in all.
    std::string out = text.substr(0, kLoggedAnswerChars);
    for (char& c : out) {
        // Where plain char is signed, bytes from 0x80 up are negative and would pass the test
        // below 0x20; the cast keeps non-ASCII text from turning into '?'.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    if (text.size() > kLoggedAnswerChars) out += "...";
    return out;
}

// Shows or hides the button a label sits on, setting the label when shown.
void Label(const engine::Handle<engine::UIText>& label, const std::string& text) {
    engine::UIText* t = label.Get();
    if (!t) return;
    // The label's parent is taken to be the button, so an empty text removes the whole button and
    // not just its caption.
    engine::Transform* button = t->transform().Parent();
    if (text.empty()) {
        if (button) button->gameObject().SetActive(false);
        return;
    }
    t->SetText(text);
}

}  // namespace

void StarsPopup::Start() {
    const engine::RatingPopupTexts& texts = engine::Services::RatingPopup().Texts();
    if (auto* t = mainText.Get()) t->SetText(texts.question);
    Label(sendButton, texts.sendLabel);
    Label(notNowButton, texts.notNowLabel);
    Label(neverButton, texts.neverLabel);
    // No star is chosen yet, so sending stays locked until StarClicked accepts one.
    if (auto* b = send.Get()) b->SetInteractable(false);
    if (auto* holder = starsHolder.Get())
        for (engine::Transform* star : holder->transform().Children())
            if (engine::Transform* fill = star->GetChild(0)) fill->gameObject().SetActive(false);
}

void StarsPopup::StarClicked(engine::Object& star) {
    if (closing_) return;
    const std::string& name = star.Name();
    const auto underscore = name.find('_');
    // The digits after the first underscore give a position counted from zero: "_3" gives 3, while
    // "_5" or a name without an underscore is logged and leaves the earlier choice in place.
    const auto k =
        underscore == std::string::npos ? std::nullopt : engine::OutsideJson::WholeNumber(name.substr(underscore + 1));
    if (!k || *k < 0 || *k >= kStarCount) {
        engine::Log::Error("Rating pop-up: \"", name.substr(0, 40), "\" is not one of the five stars");
        return;
    }
    // Star "_3" makes the vote 4 and fills positions 0 to 3. Both values are set anew on each
    // click, so with a minimum of 4, going from four stars down to two turns openUrl off again.
    vote = *k + 1;
    openUrl = vote >= engine::Services::RatingPopup().Texts().minStarsForStore;
    if (auto* holder = starsHolder.Get()) {
        const auto& stars = holder->transform().Children();
        for (int i = 0; i < static_cast<int>(stars.size()); ++i)
            if (engine::Transform* fill = stars[i]->GetChild(0)) fill->gameObject().SetActive(*k >= i);
    }
    if (auto* b = send.Get()) b->SetInteractable(true);
}

void StarsPopup::SendButtonClick() {
    if (closing_) return;
    // Closing first blocks a second click; the object lives until the end of the frame, so vote
    // and openUrl can still be read below.
    ClosePopup();
    engine::RatingPopupPackage& package = engine::Services::RatingPopup();
    package.NeverShow();
    if (openUrl) package.OpenStorePage();
    if (vote >= 0 && Addons::IsConnected()) PostRequest(VoteAddress(), vote);
}

void StarsPopup::NotNowButton() {
    if (closing_) return;
    ClosePopup();
}

void StarsPopup::NeverButton() {
    if (closing_) return;
    ClosePopup();
    engine::Services::RatingPopup().NeverShow();
    // The connection is tested first, so VoteAddress neither runs nor logs a bad setting while
    // offline.
    if (Addons::IsConnected()) PostRequest(VoteAddress());
}

void StarsPopup::ClosePopup() {
    closing_ = true;
    // The component sits below the pop-up's root, so the parent is destroyed to take the whole
    // view along; without a parent its own object goes.
    engine::Transform* parent = transform().Parent();
    engine::Object::Destroy(parent ? &parent->gameObject() : &gameObject());
    // Tied to this component, which goes with the pop-up at the end of the frame: the
    // notice never comes, and nothing waits for it.
    engine::Tween::DelayedCall(kCloseEventDelay, [this] { CloseEvent(); }).SetLink(Watch());
}

void StarsPopup::CloseEvent() { engine::Services::RatingPopup().PopupClosed(); }

std::string StarsPopup::VoteAddress() {
    std::string base = engine::Settings::GetString("voteServer");
    // A query or fragment is refused because the page name is appended at the end and would land
    // inside it.
    if (!engine::HttpClient::IsHttpAddress(base) || base.find_first_of("?#") != std::string::npos) {
        engine::Log::Error("Rating pop-up: the vote server \"", Printable(base.substr(0, 80)),
                           "\" (setting \"voteServer\") is not an http or https address; no vote is sent");
        return "";
    }
    // A base ending in "app" and one ending in "app/" both give "app/vote.php".
    if (base.back() != '/') base += '/';
    return base + kVotePage;
}

void StarsPopup::PostRequest(const std::string& url, int stars) { Post(url, std::to_string(stars)); }

void StarsPopup::PostRequest(const std::string& url) { Post(url, "never"); }

void StarsPopup::Post(const std::string& url, const std::string& voteText) {
    // VoteAddress returns an empty string for a setting it refuses, and that ends the post here.
    if (url.empty()) return;
    // A negative version code is sent as "unknown".
    const int code = Addons::BundleVersionCode();
    const std::vector<engine::HttpField> form = {
        {"action", "add"},
        {"user_device", Addons::GetDeviceID()},
        {"vote", voteText},
        {"app_version", code < 0 ? "unknown" : std::to_string(code)},
    };
    // The answer holds nothing of the pop-up: it is only logged.
    engine::Services::Http().PostForm(url, form, [](const engine::HttpAnswer& answer) {
        if (!answer.ok) engine::Log::Error("Error While Sending: ", Printable(answer.error));
        else engine::Log::Info("Received: ", Printable(answer.text));
    });
}

}  // namespace ProjectNembra
