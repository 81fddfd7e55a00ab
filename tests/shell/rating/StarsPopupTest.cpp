// The rating pop-up: choosing stars, the three buttons, the vote post and its form, the
// vote server setting, the labels the package gives, and the answers that come after the
// pop-up has gone.
#include <string>
#include <vector>

#include "../ShellFixture.h"
#include "core/device/Addons.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "kit/services/ScriptedHttpClient.h"
#include "kit/services/ScriptedRatingPopup.h"
#include "shell/rating/StarsPopup.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Addons;

namespace {

// Runs the pop-up against a scripted HTTP client and a scripted rating package, whose posts and
// counters the tests read back. A test usually sets the package's texts, calls Open, touches a
// star or a button, and steps one frame before it looks whether the pop-up has gone.
class StarsPopupTest : public ShellTest {
protected:
    // Borrowed from Services: Install hands back a reference, and the fixture deletes neither.
    engine::ScriptedHttpClient* http = nullptr;
    engine::ScriptedRatingPopup* package = nullptr;
    // Set by Open and not cleared when the pop-up closes, so it may be read after a button call
    // but no longer after the step that removes the pop-up.
    StarsPopup* popup = nullptr;

    void SetUp() override {
        ShellTest::SetUp();
        http = &engine::Services::Install<engine::ScriptedHttpClient>(&engine::Services::SetHttp);
        package = &engine::Services::Install<engine::ScriptedRatingPopup>(&engine::Services::SetRatingPopup);
        engine::Settings::Set("voteServer", "http://votes.example/");
        Addons::SetBundleVersionCode(18);
    }
    void TearDown() override {
        // The version code is set through a static call and would outlive the test. A code of -1
        // is sent as "unknown".
        Addons::SetBundleVersionCode(-1);
        ShellTest::TearDown();
    }
    // Builds the pop-up and runs a frame, so that it has started.
    StarsPopup* Open() {
        popup = StarsPopup::Build();
        engine::Engine::Step();
        return popup;
    }
    // Positions count from 0, from left to right in the row. A position without a child gives
    // null.
    engine::Object* Star(int position) const {
        return popup->starsHolder->transform().GetChild(position)
                   ? &popup->starsHolder->transform().GetChild(position)->gameObject()
                   : nullptr;
    }
    // Calls the handler directly, without the star's button. Touch(2) is the third star and so a
    // vote of 3. Star's result is dereferenced unchecked, so the position must exist and the
    // pop-up must still be alive.
    void Touch(int position) { popup->StarClicked(*Star(position)); }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        // A star counts as lit when its first child is active, so that child has to stay at index
        // 0 in the built pop-up.
        for (engine::Transform* star : popup->starsHolder->transform().Children())
            lit.push_back(star->GetChild(0)->gameObject().ActiveSelf());
        return lit;
    }
    // Searches the scene by name instead of using the popup pointer, so it also works after the
    // pop-up was destroyed.
    static bool PopupOpen() { return engine::Object::Find("StarsPopup") != nullptr; }
    // The label sits directly under its button, and it is the button's object that gets hidden,
    // not just the text.
    static bool ButtonShown(const engine::Handle<engine::UIText>& label) {
        return label->transform().Parent()->gameObject().ActiveSelf();
    }
};

TEST_F(StarsPopupTest, OpensWithThePackagesTextsNoStarLitAndSendDisabled) {
    package->texts = {"Like it?", "RATE", "LATER", "NO THANKS", 4};
    Open();
    EXPECT_EQ(popup->mainText->Text(), "Like it?");
    EXPECT_EQ(popup->sendButton->Text(), "RATE");
    EXPECT_EQ(popup->notNowButton->Text(), "LATER");
    EXPECT_EQ(popup->neverButton->Text(), "NO THANKS");
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_FALSE(popup->send->Interactable());
    EXPECT_EQ(popup->vote, 0);
    // The names carry the position, and StarClicked depends on them: "_3" stands for the fourth
    // star and a vote of 4.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Star(i)->Name(), "_" + std::to_string(i));
}

TEST_F(StarsPopupTest, TheThirdStarLightsTheFirstThreeAndEnablesSend) {
    Open();
    Touch(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(popup->vote, 3);
    EXPECT_TRUE(popup->send->Interactable());
}

TEST_F(StarsPopupTest, TheFifthThenTheSecondLeavesTwoLitAndAVoteOfTwo) {
    Open();
    Touch(4);
    // openUrl follows the latest choice: five stars set it, and going down to two must clear it
    // again, or a low vote would still lead to the store.
    EXPECT_TRUE(popup->openUrl);
    Touch(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(popup->vote, 2);
    EXPECT_FALSE(popup->openUrl);
}

TEST_F(StarsPopupTest, AStarTouchedOnScreenChoosesItsVote) {
    Open();
    // Goes through the button's own click, which shows that the star is wired to StarClicked.
    Star(3)->GetComponent<engine::UIButton>()->Click();
    EXPECT_EQ(popup->vote, 4);
}

TEST_F(StarsPopupTest, ANameThatIsNotOneOfTheFiveStarsChangesNothing) {
    Open();
    // Starting from a vote of 2 makes a rejected name visible if it reset the vote or the lit
    // stars to nothing.
    Touch(1);
    // "_5" and "_-1" are numbers outside 0 to 4, and "_1a" begins with a valid digit, so the whole
    // rest of the name has to be checked, not just its start.
    for (const char* name : {"Star", "_", "_x", "_5", "_-1", "_1a"}) {
        engine::Object* other = engine::Object::Create(name);
        LogCapture log;
        popup->StarClicked(*other);
        EXPECT_EQ(popup->vote, 2) << name;
        EXPECT_TRUE(log.HasError("not one of the five stars")) << name;
    }
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(StarsPopupTest, AVoteOfThreeUnderAMinimumOfFourClosesWithoutTheStoreAndPostsThree) {
    package->texts.minStarsForStore = 4;
    Open();
    Touch(2);
    popup->SendButtonClick();
    engine::Engine::Step();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(package->storeOpens, 0);
    // A vote below the minimum is final too: the package is told not to ask again although no
    // store page opens.
    EXPECT_TRUE(package->neverShown);
    ASSERT_EQ(http->posts.size(), 1u);
    EXPECT_EQ(http->posts[0].url, "http://votes.example/vote.php");
    EXPECT_EQ(http->posts[0].Field("vote"), "3");
}

TEST_F(StarsPopupTest, AVoteAtThePackagesMinimumOpensTheStorePage) {
    struct Case {
        int minimum, stars;
        bool opens;
    };
    // The minimum is inclusive and is compared with the vote, not the position: minimum 4 opens at
    // 4 stars, while minimum 5 stays shut at 4.
    const Case cases[] = {{4, 4, true}, {4, 5, true}, {4, 3, false}, {5, 4, false}, {1, 1, true}};
    for (const Case& c : cases) {
        package->storeOpens = 0;
        package->texts.minStarsForStore = c.minimum;
        Open();
        Touch(c.stars - 1);
        popup->SendButtonClick();
        engine::Engine::Step();
        EXPECT_EQ(package->storeOpens, c.opens ? 1 : 0) << c.minimum << " / " << c.stars;
        // Posts pile up over the loop, so the last one belongs to the current case.
        EXPECT_EQ(http->posts.back().Field("vote"), std::to_string(c.stars));
    }
}

TEST_F(StarsPopupTest, TheFormCarriesActionDeviceVoteAndVersionInThatOrder) {
    Open();
    Touch(4);
    popup->SendButtonClick();
    // No frame runs between the click and this check: the post is made inside SendButtonClick,
    // while the pop-up still exists.
    ASSERT_EQ(http->posts.size(), 1u);
    const auto& post = http->posts[0];
    EXPECT_EQ(post.Names(), (std::vector<std::string>{"action", "user_device", "vote", "app_version"}));
    EXPECT_EQ(post.Field("action"), "add");
    EXPECT_EQ(post.Field("user_device"), Addons::GetDeviceID());
    // Checked apart from the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(post.Field("user_device").empty());
    EXPECT_EQ(post.Field("vote"), "5");
    EXPECT_EQ(post.Field("app_version"), "18");
}

TEST_F(StarsPopupTest, ABuildCodeBelowZeroIsSentAsUnknown) {
    struct Case {
        int code;
        const char* sent;
    };
    // Only negative codes count as unknown. Zero is sent as a real code, and the largest int must
    // come through in full.
    for (const Case c : {Case{-1, "unknown"}, Case{-7, "unknown"}, Case{0, "0"}, Case{2147483647, "2147483647"}}) {
        Addons::SetBundleVersionCode(c.code);
        Open();
        popup->NeverButton();
        engine::Engine::Step();
        EXPECT_EQ(http->posts.back().Field("app_version"), c.sent) << c.code;
    }
}

TEST_F(StarsPopupTest, NeverOnlineClosesMarksNeverShowAndPostsNever) {
    Open();
    popup->NeverButton();
    engine::Engine::Step();
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(package->neverShown);
    EXPECT_EQ(package->storeOpens, 0);
    ASSERT_EQ(http->posts.size(), 1u);
    EXPECT_EQ(http->posts[0].url, "http://votes.example/vote.php");
    // The vote field carries a word here instead of a number.
    EXPECT_EQ(http->posts[0].Field("vote"), "never");
    EXPECT_EQ(http->posts[0].Field("action"), "add");
}

TEST_F(StarsPopupTest, NeverWhileOfflineClosesAndMarksNeverShowButSendsNothing) {
    SetOnline(false);
    Open();
    popup->NeverButton();
    engine::Engine::Step();
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(package->neverShown);
    // Being offline holds back the post alone; closing and the never-show mark do not wait for a
    // connection.
    EXPECT_TRUE(http->posts.empty());
}

TEST_F(StarsPopupTest, AHighVoteWhileOfflineStillOpensTheStoreAndMarksNeverShow) {
    SetOnline(false);
    Open();
    Touch(4);
    popup->SendButtonClick();
    engine::Engine::Step();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(package->storeOpens, 1);
    EXPECT_TRUE(package->neverShown);
    EXPECT_TRUE(http->posts.empty());
}

TEST_F(StarsPopupTest, NotNowOnlyClosesAndTellsThePackageNothing) {
    Open();
    // Five stars are chosen first, so that NotNowButton is seen to discard even a vote that would
    // have opened the store.
    Touch(4);
    popup->NotNowButton();
    engine::Engine::RunSeconds(0.3f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(package->neverShown);
    EXPECT_EQ(package->storeOpens, 0);
    EXPECT_TRUE(http->posts.empty());
    // The closing notice is tied to the pop-up, which has gone before it is due.
    EXPECT_EQ(package->closed, 0);
}

TEST_F(StarsPopupTest, EachButtonActsOnceWhileThePopupCloses) {
    Open();
    Touch(4);
    // The first call decides. Without a frame in between the pop-up is still alive for the later
    // calls, which must neither post again, nor mark never-show twice, nor change the vote from 5
    // to 1.
    popup->SendButtonClick();
    popup->SendButtonClick();
    popup->NeverButton();
    popup->StarClicked(*Star(0));
    EXPECT_EQ(http->posts.size(), 1u);
    EXPECT_EQ(package->storeOpens, 1);
    EXPECT_EQ(package->neverShowCalls, 1);
    EXPECT_EQ(popup->vote, 5);
}

TEST_F(StarsPopupTest, AnEmptyLabelHidesItsButton) {
    struct Case {
        engine::RatingPopupTexts texts;
        bool send, notNow, never;
    };
    const Case cases[] = {
        {{"Q", "", "NOT NOW", "NEVER", 4}, false, true, true},
        {{"Q", "SEND", "", "NEVER", 4}, true, false, true},
        {{"Q", "SEND", "NOT NOW", "", 4}, true, true, false},
        {{"Q", "", "", "", 4}, false, false, false},
    };
    for (const Case& c : cases) {
        package->texts = c.texts;
        Open();
        EXPECT_EQ(ButtonShown(popup->sendButton), c.send);
        EXPECT_EQ(ButtonShown(popup->notNowButton), c.notNow);
        EXPECT_EQ(ButtonShown(popup->neverButton), c.never);
        // Called directly, so it closes the pop-up even in the cases where its button is hidden.
        // The step then removes it before the next case builds another.
        popup->NotNowButton();
        engine::Engine::Step();
    }
}

TEST_F(StarsPopupTest, TheVoteServerMustBeAnHttpAddress) {
    struct Case {
        const char* base;
        const char* url;  // "" when nothing may be sent
    };
    // A missing final slash is added, as with /api. Other schemes are refused, and so are bases
    // with a query or a fragment, where the appended vote.php would no longer be part of the path.
    // A line break and an empty setting are refused as well.
    const Case cases[] = {
        {"http://votes.example/", "http://votes.example/vote.php"},
        {"https://votes.example/api", "https://votes.example/api/vote.php"},
        {"ftp://votes.example/", ""},
        {"file:///tmp/", ""},
        {"javascript:alert(1)//", ""},
        {"http://votes.example/?page=", ""},
        {"http://votes.example/#", ""},
        {"http://votes.example/\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        engine::Settings::Set("voteServer", c.base);
        // Cleared for each case, so that the count of one below covers this address alone.
        http->posts.clear();
        LogCapture log;
        Open();
        popup->NeverButton();
        engine::Engine::Step();
        EXPECT_TRUE(package->neverShown);
        if (*c.url) {
            ASSERT_EQ(http->posts.size(), 1u) << c.base;
            EXPECT_EQ(http->posts[0].url, c.url);
        } else {
            EXPECT_TRUE(http->posts.empty()) << c.base;
            EXPECT_TRUE(log.HasError("voteServer")) << c.base;
        }
    }
}

TEST_F(StarsPopupTest, TheAnswerIsOnlyLoggedAndComesSafelyAfterThePopupHasGone) {
    // Answers are held back until Release, which lets both pop-ups close first. The two scripted
    // answers belong to the send post and the never post, in that order.
    http->hold = true;
    http->scripted.push_back({true, "", "stored\nFAKE LOG LINE", 200});
    http->scripted.push_back({false, "Could not connect", "", 0});
    Open();
    Touch(3);
    popup->SendButtonClick();
    engine::Engine::Step();
    ASSERT_FALSE(PopupOpen());
    Open();
    popup->NeverButton();
    engine::Engine::Step();

    // Sending and refusing have already moved these counters, so the answers are measured against
    // their values at this point.
    const int storeOpens = package->storeOpens, neverCalls = package->neverShowCalls;
    LogCapture log;
    http->Release();
    // The answers are handled on the main thread, so the pending work has to run before the log is
    // read.
    engine::MainThread::RunPending();
    // The line break in the server's text is logged as a question mark, so an answer cannot start
    // a log line of its own.
    EXPECT_TRUE(log.Has("Received: stored?FAKE LOG LINE"));
    EXPECT_TRUE(log.Has("Error While Sending: Could not connect"));
    EXPECT_EQ(package->storeOpens, storeOpens);
    EXPECT_EQ(package->neverShowCalls, neverCalls);
    // Stays zero because Open builds the pop-up directly; the package counts a showing when Ask is
    // used.
    EXPECT_EQ(package->shown, 0);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(StarsPopupTest, AskBuildsThePopupOnlyWhenThePackageAllowsAndNoneIsOpen) {
    package->allow = false;
    EXPECT_FALSE(StarsPopup::Ask());
    EXPECT_FALSE(PopupOpen());
    // A refusal still reaches the package as a request, but nothing is built or counted as shown.
    EXPECT_EQ(package->showRequests, 1);

    package->allow = true;
    EXPECT_TRUE(StarsPopup::Ask());
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(StarsPopup::Ask()) << "one rating pop-up at a time";
    EXPECT_EQ(package->shown, 1);
}

TEST_F(StarsPopupTest, TheAfterGameRequestReachesThePackageThroughTheHook) {
    // The hook drops Ask's result, so success is read from the package's counter and the scene.
    ShellHooks::ShowRatePopup = [] { StarsPopup::Ask(); };
    ShellHooks::ShowRatePopup();
    EXPECT_EQ(package->shown, 1);
    EXPECT_TRUE(PopupOpen());
}

}  // namespace
