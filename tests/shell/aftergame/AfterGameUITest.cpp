/*
 * Drives the after-game view through wins, losses, level swaps, the offer of more lives, rating
 * requests and saves that cannot be read, and checks what it shows, stores and sends. The fixture
 * builds the pop-ups and the view and puts recorders into the shell hooks, so the test plays the
 * rest of the game. A usual path is Show, which settles the lives and asks for the level swap,
 * then FinishSwap, then a click. Time moves only when a test steps the engine, so delays are
 * checked just before and just after their moment.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "core/store/Database.h"
#include "core/store/SaveFile.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/ShellFixture.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

// The view with the three pop-ups, and every hook recorded. The unload hook keeps its
// completion so that a test decides when the next level has loaded.
class AfterGameUITest : public ShellTest {
protected:
    AfterGameUI* view = nullptr;
    AlertDialog* alert = nullptr;
    LoadingIndicator* spinner = nullptr;
    LoadingWithText* waitPopUp = nullptr;

    // The arguments of one call to the unload hook. Each Show is expected to add one.
    struct Unload {
        bool levelCompleted;
        int id;
    };
    std::vector<Unload> unloads;
    // Completion of the latest swap. As long as nobody calls it, the view sees the next level as
    // still loading.
    std::function<void(LoadStatus)> unloadDone;
    std::vector<bool> plays;
    std::vector<int> livesSent;
    int statsSent = 0;
    int rateRequests = 0;
    int purchases = 0;
    int listenerRemovals = 0;
    // True means the gift view opened and false that it did not. Empty means the hook never calls
    // back, as when there is no main menu.
    std::optional<bool> giftViewAnswer = false;  // what the main menu's gift bar answers
    struct Event {
        std::string name;
        std::vector<ShellHooks::Parameter> parameters;
    };
    std::vector<Event> events;

    void SetUp() override {
        // The base has to come first: it empties the registries and hooks, so views built or hooks
        // set before it would be lost.
        ShellTest::SetUp();
        alert = AlertDialog::Build();
        spinner = LoadingIndicator::Build();
        waitPopUp = LoadingWithText::Build();
        view = AfterGameUI::Build();
        ShellHooks::UnloadLevel = [this](bool levelCompleted, std::function<void(LoadStatus)> done, int id) {
            unloads.push_back({levelCompleted, id});
            unloadDone = std::move(done);
        };
        ShellHooks::PlayButtonClicked = [this](bool fast) { plays.push_back(fast); };
        ShellHooks::SetLives = [this](int lives) { livesSent.push_back(lives); };
        ShellHooks::SetAllStats = [this] { ++statsSent; };
        ShellHooks::ShowRatePopup = [this] { ++rateRequests; };
        ShellHooks::GiftBarUIUpdate = [this](std::function<void(bool)> done) {
            if (giftViewAnswer) done(*giftViewAnswer);
        };
        ShellHooks::LogEvent = [this](const std::string& name, const std::vector<ShellHooks::Parameter>& p) {
            events.push_back({name, p});
        };
        ShellHooks::RemoveRewardedVideoListener = [this] { ++listenerRemovals; };
        // Stored before the first Step, so the view's first frame already finds these values.
        // StartsInTheLogoStateAndRegisters relies on this when it expects the lives to read 10.
        Database::SetTotalLives(10);
        Database::SetMaxLevel(4);
        Database::SetAttempt(7);
        Database::SetMaxScore(321);
        Database::SetCurrentScore(40);
        engine::Engine::Step();
    }

    void Win(int level = 3, int alive = 3, int score = 40, int path = 120) {
        view->Show(true, level, alive, score, path);
    }
    // Passes 2 as alive on purpose: a loss that wrongly paid lives for survivors would show up in
    // the totals.
    void Lose(int level = 4, int score = 40, int path = 120) { view->Show(false, level, 2, score, path); }
    // The next level has loaded.
    void FinishSwap(LoadStatus status = LoadStatus::Loaded) {
        ASSERT_TRUE(unloadDone);
        // The completion is moved out and cleared before it runs, so each swap can be finished
        // once. A second FinishSwap without a new swap fails at the assertion above.
        auto done = std::move(unloadDone);
        unloadDone = nullptr;
        done(status);
    }
    // An empty handle counts as not shown, and so does an object that is active itself but sits
    // under an inactive parent.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    // Looks only at each effect's own switch, so the count does not depend on whether the view
    // around the hearts is shown.
    int LitHearts() const {
        return static_cast<int>(std::count_if(view->Hearts.begin(), view->Hearts.end(),
                                              [](const Heart& h) { return h.Effect && h.Effect->ActiveSelf(); }));
    }
    int EventCount(const std::string& name) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
    }
};

TEST_F(AfterGameUITest, TheLastResultIsWhiteOverTheViewAndInThePalettesInkOverTheMenu) {
    // A light palette: its ink is dark, the result view's background stays dark.
    auto light = std::make_shared<ColorPalette>(*ColorPalette::Fallback());
    // Unlike white, this ink tells the two states apart: the result texts must ignore it over the
    // view and take it on once the view is closed.
    light->UIColor = {0.1f, 0.15f, 0.2f, 1};
    Gaming::colorPalette = light;
    Lose();
    engine::Engine::Step();
    for (engine::UIText* t : {view->highText.Get(), view->attempt.Get(), view->highScore.Get()})
        EXPECT_EQ(t->GetColor(), engine::Color::White()) << t->Text();
    // Skip closes the result view but leaves the top block standing with the same texts, which now
    // lie over the menu. The Step after it gives the view a frame in which to recolour them.
    view->OnSkipButtonClick();
    engine::Engine::Step();
    ASSERT_TRUE(Shown(view->TopView)) << "the block keeps the last result";
    for (engine::UIText* t : {view->highText.Get(), view->attempt.Get(), view->highScore.Get()})
        EXPECT_EQ(t->GetColor(), light->UIColor) << t->Text();
}

TEST_F(AfterGameUITest, StartsInTheLogoStateAndRegisters) {
    // Build enters the view in the Gaming registry by itself; nothing in the fixture does it.
    EXPECT_EQ(Gaming::AfterGameView.Get(), view);
    EXPECT_EQ(view->UIStatus, AfterGameUIStatus::Default);
    EXPECT_FALSE(Shown(view->uiView));
    EXPECT_FALSE(Shown(view->offerView));
    EXPECT_TRUE(Shown(view->DefaultLogo));
    EXPECT_FALSE(Shown(view->TopView));
    EXPECT_EQ(view->totalLives->Text(), "10");
}

TEST_F(AfterGameUITest, LivesAfterAnAttempt) {
    // A loss takes one life and stops at 0. A win first lifts a negative count to 0 and then adds
    // the survivors, at most 3, so -2 with 1 alive gives 1 and 5 with 5 alive gives 8. A win with
    // 0 alive also adds 3 but lights no heart. 99 + 3 is cut to 100, while the text still says +3.
    struct Case {
        const char* what;
        bool win;
        int alive, before, after, lit;
        const char* earned;
    };
    const Case cases[] = {
        {"loss", false, 2, 5, 4, 0, "You couldn't win lives."},
        {"loss at 1 life", false, 2, 1, 0, 0, "You couldn't win lives."},
        {"loss at 0 lives stays at 0", false, 2, 0, 0, 0, "You couldn't win lives."},
        {"loss below 0 is mended to 0", false, 2, -3, 0, 0, "You couldn't win lives."},
        {"win with 1 alive", true, 1, 5, 6, 1, "+1 Lives Earned!"},
        {"win with 2 alive", true, 2, 5, 7, 2, "+2 Lives Earned!"},
        {"win with 3 alive", true, 3, 5, 8, 3, "+3 Lives Earned!"},
        {"win with 5 alive", true, 5, 5, 8, 3, "+3 Lives Earned!"},
        {"win with 0 alive", true, 0, 5, 8, 0, "+3 Lives Earned!"},
        {"win at 99 is capped", true, 3, 99, 100, 3, "+3 Lives Earned!"},
        {"win from below 0 counts from 0", true, 1, -2, 1, 1, "+1 Lives Earned!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database::SetTotalLives(c.before);
        // Emptied for each row so that the single entry checked below is the one sent by this
        // Show. It has to carry the total after the change, not the one before.
        livesSent.clear();
        view->Show(c.win, 3, c.alive, 10, 100);
        EXPECT_EQ(Database::TotalLives(), c.after);
        EXPECT_EQ(view->totalLives->Text(), std::to_string(c.after));
        ASSERT_EQ(livesSent.size(), 1u);
        EXPECT_EQ(livesSent[0], c.after);
        EXPECT_EQ(view->earnedText->Text(), c.earned);
        EXPECT_EQ(LitHearts(), c.lit);
        const engine::Color heart = view->Hearts[0].MainImage->GetColor();
        // The first heart has three colours: one for a loss, one for a win with survivors and one
        // for a win with none, although that last win earns lives too.
        EXPECT_EQ(heart, !c.win        ? view->LoseHeartColor
                         : c.alive > 0 ? view->WinHeartSuccessColor
                                       : view->WinHeartLoseColor);
        // Closes the view so that the next row opens it from its resting state.
        view->Hide();
    }
}

TEST_F(AfterGameUITest, WinFillsTheViewAndTheTopBlock) {
    Database::SetMaxLevel(4);  // raised by the win of level 3
    Win(3);
    EXPECT_EQ(view->UIStatus, AfterGameUIStatus::Win);
    EXPECT_TRUE(Shown(view->uiView));
    EXPECT_TRUE(Shown(view->particleSystemTop));
    EXPECT_FALSE(Shown(view->skipBtn));
    EXPECT_EQ(view->levelName->Text(), "LEVEL 3");
    EXPECT_EQ(view->gameResult->Text(), "COMPLETED");
    EXPECT_EQ(view->afterGameMessage->Text(), "Well Done!");
    EXPECT_EQ(view->buttonText->Text(), "NEXT LEVEL");
    EXPECT_EQ(view->buttonText->GetColor(), view->WinBackgroundColor);
    EXPECT_EQ(view->backgroundImg->GetColor(), view->WinBackgroundColor);
    EXPECT_EQ(view->progressImg->GetColor(), view->WinProgressFillColor);

    EXPECT_FALSE(Shown(view->DefaultLogo));
    EXPECT_TRUE(Shown(view->TopView));
    EXPECT_TRUE(Shown(view->GameOver));
    EXPECT_TRUE(Shown(view->Score));
    // The headline names the level just played, 3, while levelOfDeath shows the stored highest
    // level, 4. The two differ here so that mixing them up would be noticed.
    EXPECT_EQ(view->highText->Text(), "LEVEL 3 COMPLETE");
    EXPECT_EQ(view->highScore->Text(), "321");
    EXPECT_EQ(view->currentScore->Text(), "40");
    EXPECT_EQ(view->attempt->Text(), "#7");
    EXPECT_EQ(view->levelOfDeath->Text(), "4 / 20");
    EXPECT_EQ(statsSent, 1);
}

TEST_F(AfterGameUITest, LossFillsTheView) {
    Lose(4);
    EXPECT_EQ(view->UIStatus, AfterGameUIStatus::Lose);
    // Skip belongs to a loss only; after a win the same button is hidden.
    EXPECT_TRUE(Shown(view->skipBtn));
    EXPECT_EQ(view->gameResult->Text(), "GAME OVER");
    EXPECT_EQ(view->afterGameMessage->Text(), "Better luck next time!");
    EXPECT_EQ(view->buttonText->Text(), "RESTART");
    EXPECT_EQ(view->highText->Text(), "GAME OVER");
    EXPECT_EQ(view->levelName->Text(), "LEVEL 4");
    EXPECT_EQ(view->skipText->GetColor(), view->LoseBackgroundColor);
    EXPECT_EQ(view->progressImg->GetColor(), view->LoseProgressFillColor);
}

TEST_F(AfterGameUITest, WinningTheLastLevelReadsThirteenAndFourteen) {
    // The win of level 13 has already raised the stored maximum to 14, so the headline and the
    // level counter have to show different numbers.
    Database::SetMaxLevel(14);
    Win(13);
    EXPECT_EQ(view->highText->Text(), "LEVEL 13 COMPLETE");
    EXPECT_EQ(view->levelOfDeath->Text(), "14 / 20");
}

TEST_F(AfterGameUITest, ScoreCountsUpOverItsTime) {
    // The fill ends at score divided by path and is held at 1: 60 / 120 gives 0.5, and 150 / 120
    // gives 1 although the text keeps the 150. A path of 0 counts as full and must not be divided
    // by.
    struct Case {
        const char* what;
        int score, path;
        float endFill;
        const char* endText;
    };
    const Case cases[] = {
        {"part of the path", 60, 120, 0.5f, "60 / 120"},
        {"nothing scored", 0, 120, 0.0f, "0 / 120"},
        {"above the path", 150, 120, 1.0f, "150 / 120"},
        {"a path of length 0", 10, 0, 1.0f, "10 / 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Win(3, 3, c.score, c.path);
        // Checked before any frame runs: Show itself puts the bar and the text back to zero, so
        // the end of the previous row is never seen.
        EXPECT_FLOAT_EQ(view->progressImg->FillAmount(), 0.0f);
        EXPECT_EQ(view->progressPercentageText->Text(), "0 / " + std::to_string(c.path));
        engine::Engine::RunSeconds(0.325f);  // about half way
        // A path of 0 has no scale for turning the fill back into points, so only its end is
        // checked.
        if (c.path > 0) {
            // Fill times path is the score shown at this moment. For 60 of 120 about 30 is
            // expected, with 3.61 of play for the frames not falling exactly on the half.
            const float f = view->progressImg->FillAmount() * c.path;
            EXPECT_NEAR(f, c.score * 0.5f, c.score * 0.06f + 0.01f);
            // stoi stops at the space, so of "30 / 120" it reads the 30. That number is the
            // rounded score and may differ from the bar by half a point, plus a little for float
            // error.
            const int shown = std::stoi(view->progressPercentageText->Text());
            EXPECT_LE(std::abs(shown - f), 0.5f + 1e-3f);
        }
        // Brings the total to 0.675 seconds, just past the end of the count.
        engine::Engine::RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(view->progressImg->FillAmount(), c.endFill);
        EXPECT_EQ(view->progressPercentageText->Text(), c.endText);
        view->Hide();
    }
}

TEST_F(AfterGameUITest, CountUpStopsWhenTheViewIsSwitchedOff) {
    Win(3, 3, 100, 100);
    engine::Engine::RunSeconds(0.1f);
    const std::string partway = view->progressPercentageText->Text();
    view->SetEnabled(false);
    // Far longer than the whole count, so a count still running would have changed the text.
    engine::Engine::RunSeconds(1.0f);
    EXPECT_EQ(view->progressPercentageText->Text(), partway);
}

TEST_F(AfterGameUITest, ShowStartsTheLevelSwapUnderTheSpinner) {
    Win(3);
    ASSERT_EQ(unloads.size(), 1u);
    EXPECT_TRUE(unloads[0].levelCompleted);
    EXPECT_EQ(unloads[0].id, -1);
    // The spinner covers the swap from Show until the hook's completion is called, and FinishSwap
    // below takes it away.
    EXPECT_TRUE(spinner->isVisible);
    FinishSwap();
    EXPECT_FALSE(spinner->isVisible);

    Lose();
    ASSERT_EQ(unloads.size(), 2u);
    EXPECT_FALSE(unloads[1].levelCompleted);
}

TEST_F(AfterGameUITest, MainButtonPaths) {
    // The lives are those before Show, and a loss takes one first. So 5 becomes 4 and replays at
    // once, while 1 becomes 0 and opens the offer. The entry in plays is the flag given to the
    // play hook: false after a win, true for the fast replay.
    struct Case {
        const char* what;
        bool win;
        int livesBefore;
        std::vector<bool> plays;
        bool offer;
    };
    const Case cases[] = {
        {"after a win: the next level with its intro", true, 5, {false}, false},
        {"after a loss with lives left: fast replay", false, 5, {true}, false},
        {"after a loss at 1 life: the offer", false, 1, {}, true},
        {"after a loss at 0 lives: the offer", false, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plays.clear();
        Database::SetTotalLives(c.livesBefore);
        view->Show(c.win, 3, 2, 10, 100);
        // Without this the click would be held back until the swap ended, and plays would still be
        // empty.
        FinishSwap();
        view->mainButton->Click();
        EXPECT_EQ(plays, c.plays);
        EXPECT_EQ(Shown(view->offerView), c.offer);
        EXPECT_EQ(Shown(view->uiView), c.offer);  // the view closes when an attempt starts
        view->Hide();
    }
}

TEST_F(AfterGameUITest, MainButtonOutsideAResultOnlyLogs) {
    LogCapture log;
    // No result has been shown, so the status is Default and there is nothing to start. The press
    // leaves one logged error and no attempt.
    view->OnButtonClick();
    EXPECT_EQ(log.CountErrors("BUG!"), 1);
    EXPECT_TRUE(plays.empty());
}

TEST_F(AfterGameUITest, PressWhileTheNextLevelLoadsRunsOnceItHasLoaded) {
    Win(3);
    // The press is remembered instead of lost: nothing starts while the level loads, and
    // FinishSwap then starts the attempt without a second click.
    view->mainButton->Click();
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(Shown(view->uiView));
    FinishSwap();
    EXPECT_EQ(plays, std::vector<bool>{false});
    EXPECT_FALSE(Shown(view->uiView));
}

TEST_F(AfterGameUITest, PressIsHeldAtMostUntilTheSpinnerTimesOut) {
    Win(3);  // the unload never reports back
    view->mainButton->Click();
    // The spinner gives up after four seconds: 3.9 is still before that and 4.1 is past it. The
    // held press runs then, even though the swap never reported back.
    engine::Engine::RunSeconds(3.9f);
    EXPECT_TRUE(plays.empty());
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(plays, std::vector<bool>{false});
    EXPECT_FALSE(spinner->isVisible);
}

TEST_F(AfterGameUITest, SkipClosesTheView) {
    Lose();
    FinishSwap();
    view->skipButton->Click();
    EXPECT_FALSE(Shown(view->uiView));
    EXPECT_EQ(view->UIStatus, AfterGameUIStatus::Default);
    // Skipping only goes back to the menu; the next attempt waits for the player.
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(view->gameResult->Text(), "GAME OVER");  // the top block keeps the last result
    EXPECT_TRUE(Shown(view->TopView));
}

TEST_F(AfterGameUITest, ShowLogoUIResetsTheTopBlock) {
    Lose();
    view->Hide();
    // Hide alone leaves the last result in the top block. This call clears its texts and brings
    // the logo back.
    view->ShowLogoUI();
    EXPECT_TRUE(Shown(view->DefaultLogo));
    EXPECT_FALSE(Shown(view->TopView));
    EXPECT_FALSE(Shown(view->GameOver));
    EXPECT_FALSE(Shown(view->Score));
    EXPECT_EQ(view->currentScore->Text(), "");
    EXPECT_EQ(view->attempt->Text(), "");
    EXPECT_EQ(view->levelOfDeath->Text(), "");
}

TEST_F(AfterGameUITest, RatingIsAskedHalfASecondAfterTheNextLevelLoaded) {
    // A request needs a win, a network and a gift bar that answered false. In the table the wins
    // of levels 1, 3 and 5 meet different answers, and the win of level 2 is not asked about even
    // when all three hold.
    struct Case {
        const char* what;
        bool win;
        int level;
        bool online;
        std::optional<bool> giftView;
        int asked;
    };
    const Case cases[] = {
        {"win of level 3 online", true, 3, true, false, 1},
        {"win of level 1 online", true, 1, true, false, 1},
        {"win of level 2", true, 2, true, false, 0},
        {"loss of level 3", false, 3, true, false, 0},
        {"offline", true, 3, false, false, 0},
        {"the gift view opened", true, 5, true, true, 0},
        {"no main menu", true, 5, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rateRequests = 0;
        // Set before Show, since the hook reads it whenever the view asks the gift bar. An empty
        // value leaves the view without an answer, and it must then not ask for a rating.
        giftViewAnswer = c.giftView;
        SetOnline(c.online);
        view->Show(c.win, c.level, 3, 10, 100);
        FinishSwap();
        // 0.45 seconds after the swap the request must not have come yet, and at 0.55 it must
        // have. The further second shows that it is not repeated.
        engine::Engine::RunSeconds(0.45f);
        EXPECT_EQ(rateRequests, 0);
        engine::Engine::RunSeconds(0.1f);
        EXPECT_EQ(rateRequests, c.asked);
        engine::Engine::RunSeconds(1.0f);
        EXPECT_EQ(rateRequests, c.asked);
        view->Hide();
    }
}

TEST_F(AfterGameUITest, StartingTheNextAttemptWithinHalfASecondCancelsTheRating) {
    Win(3);
    FinishSwap();
    // Starting the attempt within the delay has to drop the waiting request, or the pop-up would
    // come up during play.
    view->mainButton->Click();
    engine::Engine::RunSeconds(1.0f);
    EXPECT_EQ(rateRequests, 0);
}

TEST_F(AfterGameUITest, PassingTheLastLevelAnnouncesLevelOne) {
    Database::SetMaxLevel(14);
    Win(13);
    // This status says there is no further level. The button then offers level 1, and an alert
    // replaces the usual rating request.
    FinishSwap(LoadStatus::UserReachedMaxLevel);
    EXPECT_EQ(view->buttonText->Text(), "START LEVEL 1");
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "No One Reached Stage 14 Before!");
    EXPECT_EQ(alert->_okText->Text(), "OKAY");
    EXPECT_EQ(alert->_cancelText->Text(), "SEND US MAIL");
    EXPECT_TRUE(alert->errorImage->gameObject().ActiveSelf());

    alert->_cancel->Click();
    EXPECT_FALSE(alert->isVisible);
    ASSERT_EQ(urls->opened.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the address begins
    // with mailto:.
    EXPECT_EQ(urls->opened[0].rfind("mailto:", 0), 0u);
    EXPECT_NE(urls->opened[0].find("subject=Stage"), std::string::npos);
    engine::Engine::RunSeconds(1.0f);
    EXPECT_EQ(rateRequests, 0);
}

TEST_F(AfterGameUITest, StageFourteenOkAsksForAReview) {
    Win(13);
    FinishSwap(LoadStatus::UserReachedMaxLevel);
    // Here OK leads to the review service, while the cancel button of the same alert opens the
    // mail.
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    EXPECT_EQ(reviews->requests, 1);
}

// Begins with the offer open and no lives left. The single life is taken by the loss, and the
// click then finds 0 lives.
class OfferTest : public AfterGameUITest {
protected:
    void SetUp() override {
        AfterGameUITest::SetUp();
        Database::SetTotalLives(1);
        Lose();
        // The swap has to be finished before the click; otherwise the press would be held and the
        // offer would not open.
        FinishSwap();
        view->mainButton->Click();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with a closed offer.
        ASSERT_TRUE(Shown(view->offerView));
        ASSERT_EQ(Database::TotalLives(), 0);
        // Drops the 0 reported by the loss, so the tests see only what the offer itself sends.
        livesSent.clear();
    }
};

TEST_F(OfferTest, VideoOfflineShowsTheInternetAlert) {
    SetOnline(false);
    int requests = 0;
    // The hook is in place although it must not be called: a count of 0 then shows that the
    // network check comes first.
    ShellHooks::ShowRewardedVideo = [&](ShellHooks::RewardedVideoListener) { ++requests; };
    view->videoButton->Click();
    EXPECT_EQ(requests, 0);
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Internet?");
    EXPECT_EQ(alert->_desc->Text(), "You don't have a internet connection.");
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    EXPECT_TRUE(Shown(view->offerView));
}

TEST_F(OfferTest, VideoWithoutAnAdServiceReportsNotLoaded) {
    // No video hook is set, so the view has to produce the failure itself. It takes the same path
    // as an ad error: spinner gone, event logged with code 999, listener removed, alert shown and
    // no lives given.
    view->videoButton->Click();
    EXPECT_FALSE(spinner->isVisible);
    ASSERT_EQ(EventCount("yodo_rewarded_error"), 1);
    const auto& params = events.back().parameters;
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].name, "error_code");
    // The parameter value is a variant, and std::get throws if the code were stored as anything
    // but a 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(params[0].value), 999);
    EXPECT_EQ(params[1].name, "error_message");
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Video Not Loaded");
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(listenerRemovals, 1);
}

TEST_F(OfferTest, RewardedVideoGivesTwoLivesAndContinues) {
    ShellHooks::RewardedVideoListener listener;
    // Keeps the listener so that the test can play the ad service and send its events one at a
    // time.
    ShellHooks::ShowRewardedVideo = [&](ShellHooks::RewardedVideoListener l) { listener = std::move(l); };
    view->videoButton->Click();
    EXPECT_TRUE(spinner->isVisible);
    ASSERT_TRUE(listener);
    // Opening the ad is only logged. The spinner stays until an event that ends the request.
    listener(AdEvent::AdOpened, {});
    EXPECT_TRUE(spinner->isVisible);
    listener(AdEvent::AdReward, {});
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_EQ(Database::TotalLives(), 2);
    EXPECT_EQ(livesSent, std::vector<int>{2});
    EXPECT_EQ(view->totalLives->Text(), "2");
    EXPECT_EQ(EventCount("yodo_rewarded_opened"), 1);
    EXPECT_EQ(EventCount("yodo_rewarded_reward"), 1);
    EXPECT_EQ(listenerRemovals, 1);
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "You Earned 2 Lives!");
    EXPECT_EQ(alert->_okText->Text(), "CONTINUE");
    // The two lives are stored and sent as soon as the reward arrives; this button only starts the
    // replay and closes the view.
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    EXPECT_EQ(plays, std::vector<bool>{true});
    EXPECT_FALSE(Shown(view->uiView));
}

TEST_F(OfferTest, ClosedVideoGivesNothingAndLongErrorsAreCut) {
    ShellHooks::RewardedVideoListener listener;
    ShellHooks::ShowRewardedVideo = [&](ShellHooks::RewardedVideoListener l) { listener = std::move(l); };
    view->videoButton->Click();
    // Closing without a reward ends the request quietly, with an event but no lives and no alert.
    listener(AdEvent::AdClosed, {});
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(EventCount("yodo_rewarded_closed"), 1);
    EXPECT_FALSE(alert->isVisible);

    struct Case {
        std::size_t length, sent;
    };
    // Error texts are cut to 99 characters for the event: 150 and 100 both become 99, while 99 and
    // 20 pass unchanged.
    for (const Case c : {Case{150, 99}, Case{100, 99}, Case{99, 99}, Case{20, 20}}) {
        SCOPED_TRACE(c.length);
        // Each click hands out a new listener, which takes the place of the one that has already
        // been answered.
        view->videoButton->Click();
        listener(AdEvent::AdError, {5, std::string(c.length, 'x')});
        EXPECT_EQ(std::get<std::string>(events.back().parameters[1].value).size(), c.sent);
        EXPECT_FALSE(alert->isVisible);  // only code 999 is shown
    }
}

TEST_F(OfferTest, TwentyLivesPurchaseContinues) {
    ShellHooks::Get20LivesForGameOverUI = [&] { ++purchases; };
    view->livesButton->Click();
    EXPECT_EQ(purchases, 1);
    ASSERT_TRUE(waitPopUp->isVisible);
    EXPECT_EQ(waitPopUp->_title->Text(), "Please wait");
    EXPECT_EQ(waitPopUp->_desc->Text(), "We are preparing...");

    // The test gives the store's answer itself. A failed purchase raises no alert here, and only
    // the true that follows offers to continue.
    view->OnPurchased(false);
    EXPECT_FALSE(alert->isVisible);
    view->OnPurchased(true);
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "You Buy 20 Lives!");
    alert->_ok->Click();
    EXPECT_EQ(plays, std::vector<bool>{true});
}

TEST_F(OfferTest, TwentyLivesOfflineOrWithoutAStore) {
    ShellHooks::Get20LivesForGameOverUI = [&] { ++purchases; };
    SetOnline(false);
    view->livesButton->Click();
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(waitPopUp->isVisible);
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Internet?");
    alert->_ok->Click();

    SetOnline(true);
    // With no store hook there is nobody to end the wait, so the pop-up must not appear at all and
    // the offer stays open.
    ShellHooks::Get20LivesForGameOverUI = nullptr;
    view->livesButton->Click();
    EXPECT_FALSE(waitPopUp->isVisible);
    EXPECT_FALSE(alert->isVisible);
    EXPECT_TRUE(Shown(view->offerView));
}

TEST_F(AfterGameUITest, LeaderboardsOnlyWhenSignedIn) {
    std::vector<std::pair<std::string, std::int64_t>> reports;
    ShellHooks::ReportScore = [&](const std::string& board, std::int64_t score, std::function<void(bool)> done) {
        reports.emplace_back(board, score);
        // The score board succeeds and the level board fails, so both outcomes turn up in the log
        // below.
        done(board == "leaderboard_score");
    };
    {
        // The inner block ends this capture before the second one starts, so their counts do not
        // mix. Without an authentication hook the player counts as not signed in.
        LogCapture log;
        Win(3);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(log.CountErrors("not authenticated"), 1);
    }
    ShellHooks::IsGamesServiceAuthenticated = [] { return true; };
    LogCapture log;
    Database::SetMaxLevel(5);
    Win(4);
    ASSERT_EQ(reports.size(), 2u);
    // What is reported is the stored best, 321, and the stored highest level, 5, not the 40 points
    // and level 4 of this attempt.
    EXPECT_EQ(reports[0], std::make_pair(std::string("leaderboard_score"), std::int64_t{321}));
    EXPECT_EQ(reports[1], std::make_pair(std::string("leaderboard_level"), std::int64_t{5}));
    EXPECT_EQ(log.CountErrors("leaderboard_score : True"), 1);
    EXPECT_EQ(log.CountErrors("leaderboard_level : False"), 1);
}

TEST_F(AfterGameUITest, WithoutAnyHooksShowStillWorks) {
    // Removes the recorders that SetUp installed. The lives still have to go from 3 to 2, because
    // the view changes the store itself and uses the hooks only to pass the news on.
    ShellHooks::Reset();
    Database::SetTotalLives(3);
    Lose();
    EXPECT_EQ(Database::TotalLives(), 2);
    EXPECT_TRUE(spinner->isVisible);  // released by its time-out
    view->mainButton->Click();        // no level swap to wait for, no game manager to call
    EXPECT_FALSE(Shown(view->uiView));
    engine::Engine::RunSeconds(4.1f);
    EXPECT_FALSE(spinner->isVisible);
}

// ---- stored progress that could not be read ----

TEST_F(AfterGameUITest, TellsOnceThatProgressCouldNotBeReadWhenTheMenuShows) {
    struct Case {
        const char* what;
        bool unreadable;  // else damaged and set aside
        const char* title;
    };
    for (const Case c : {Case{"unreadable", true, "Progress Not Read"}, Case{"damaged", false, "Progress Damaged"}}) {
        SCOPED_TRACE(c.what);
        // Without this the read below would be answered from memory and never touch the file.
        Database::ClearCache();
        const std::filesystem::path file = dataDir / "gyhnml" / "MaxLevel.ser";
        std::filesystem::remove_all(file);
        std::filesystem::create_directories(dataDir / "gyhnml");
        // A directory in the file's place exists but cannot be read as a file. The other case is a
        // file whose text is no stored value.
        if (c.unreadable) std::filesystem::create_directories(file);
        else std::ofstream(file) << "not a stored value";
        // This read finds the problem and leaves the notice waiting; the view shows it in a later
        // frame.
        Database::MaxLevel();

        // Not while another message is up, nor while neither the menu's block nor the view shows.
        alert->Show(AlertType::Notification, "Other", "", "OKAY", [] {});
        engine::Engine::RunFrames(2);
        EXPECT_EQ(alert->_title->Text(), "Other");
        alert->Hide();
        // Switches off the menu's block, the logo's parent, while the result view is closed too.
        // The notice has to wait until one of them can be seen.
        view->DefaultLogo->transform().Parent()->gameObject().SetActive(false);
        engine::Engine::RunFrames(2);
        EXPECT_FALSE(alert->isVisible);

        view->DefaultLogo->transform().Parent()->gameObject().SetActive(true);
        engine::Engine::RunFrames(2);
        ASSERT_TRUE(alert->isVisible);
        EXPECT_EQ(alert->_title->Text(), c.title);
        EXPECT_EQ(alert->_okText->Text(), "OKAY");
        alert->_ok->Click();
        EXPECT_FALSE(alert->isVisible);
        // Reads the value again after the player has confirmed, which must not raise the same
        // notice a second time.
        Database::MaxLevel();
        engine::Engine::RunFrames(2);
        EXPECT_FALSE(alert->isVisible) << "told twice";
        // Takes away the directory or the bad file, so the next row starts from its own.
        std::filesystem::remove_all(file);
    }
}

TEST_F(AfterGameUITest, LivesAtTheEndsOfTheirRangeNeitherWrapNorGoBelowZero) {
    // Taking 1 from the lowest int or adding 3 to the highest would overflow, which is undefined
    // for signed numbers. The stored count therefore has to be brought into range before the sum,
    // giving 0 and 100.
    struct Case {
        const char* what;
        bool win;
        std::int32_t stored, after;
    };
    const Case cases[] = {
        {"loss at the lowest value", false, std::numeric_limits<std::int32_t>::min(), 0},
        {"win at the highest value", true, std::numeric_limits<std::int32_t>::max(), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written behind the store's back, as the back end's merge could leave it.
        ZelkoraAddOns::SaveFile::Write(dataDir / "fgbn67" / "TotalLives.ser", c.stored,
                                       Database::KeyPrefix() + "TotalLives");
        // Drops the cached 10 from SetUp, so Show reads the value just written to the file.
        Database::ClearCache();
        if (c.win) Win(3, 3);
        else Lose();
        EXPECT_EQ(Database::TotalLives(), c.after);
        view->Hide();
    }
}

}  // namespace
