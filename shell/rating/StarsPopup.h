#pragma once
// The rating pop-up: a question, five stars, a send button, a not-now button and a never
// button. The rating pop-up package (engine::Services::RatingPopup) gives its texts and
// the minimum vote that opens the store page, keeps the never-show mark and opens the
// store page; this component adds the vote post: while the device is connected, every
// vote and every "never" is posted as a form to "vote.php" of the vote server (the
// setting "voteServer", an http or https address).
//
// The component sits on a child of the pop-up's root object; closing destroys that root.
// A post's answer only writes a log line, and it never reaches back into the pop-up,
// which is gone by then. Each button acts once: after the first the pop-up is closing.
//
// Main thread only.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class Scene;
class UIButton;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class StarsPopup : public engine::Component {
public:
    static constexpr int kStarCount = 5;
    static constexpr float kCloseEventDelay = 0.1f;
    static constexpr const char* kVotePage = "vote.php";

    engine::Handle<engine::UIText> mainText;
    engine::Handle<engine::UIText> sendButton;
    engine::Handle<engine::UIText> notNowButton;
    engine::Handle<engine::UIText> neverButton;
    // Parent of the star objects "_0".."_4"; each star's first child is its filled image.
    engine::Handle<engine::Object> starsHolder;
    engine::Handle<engine::UIButton> send;
    bool openUrl = false;
    int vote = 0;

    // Chooses the vote of that star (its name "_<position>").
    void StarClicked(engine::Object& star);
    // Closes, marks never-show, opens the store page for a vote at the package's minimum
    // or above, and posts the vote while connected.
    void SendButtonClick();
    // Closes; the package may offer the pop-up again later.
    void NotNowButton();
    // Closes, marks never-show and posts "never" while connected.
    void NeverButton();

    // The vote page of the vote server, or "" (logged) when the setting "voteServer" is
    // not an http or https address.
    static std::string VoteAddress();

    // The pop-up built in code (its root named "StarsPopup", on its own canvas at sorting
    // order kSortingOrder), awake and shown.
    static constexpr int kSortingOrder = 280;
    static StarsPopup* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);
    // Asks the package to show the pop-up; it is built in scene (with the active palette)
    // when the package's conditions allow and no rating pop-up is open. True when built.
    static bool Ask(engine::Scene* scene = nullptr);

protected:
    void Start() override;

private:
    void ClosePopup();
    void PostRequest(const std::string& url, int vote);
    void PostRequest(const std::string& url);
    void CloseEvent();
    static void Post(const std::string& url, const std::string& voteText);

    bool closing_ = false;
};

}  // namespace ProjectNembra
