#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/store/Database.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "kit/services/ScriptedBackEnd.h"
#include "services/backend/PF.h"
#include "shell/ShellFixture.h"
#include "shell/menu/MainMenuStyle.h"
#include "shell/oldviews/GameOverUI.h"
#include "shell/oldviews/ScoreViewEffect.h"
#include "shell/oldviews/ScoreViewUI.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/widgets/CountDownExtension.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

// The lose view and the score view built together, as a scene binds them, with every
// hook and every call into the main-scene controller recorded. The unload hook keeps its
// completion so that a test decides when the level swap has finished.
class OldViewsTest : public ShellTest {
protected:
    GameOverUI* lose = nullptr;
    ScoreViewUI* score = nullptr;
    AlertDialog* alert = nullptr;
    LoadingIndicator* spinner = nullptr;
    LoadingWithText* waitPopUp = nullptr;
    engine::PostEffects* effect = nullptr;

    std::vector<bool> shining;
    int continues = 0;
    std::vector<bool> plays;  // fast mode of each GameManager.PlayButtonClicked
    int leaderboardsOpened = 0;
    std::vector<bool> unloads;
    std::function<void(LoadStatus)> unloadDone;
    std::vector<int> livesSent;
    int statsSent = 0;
    int giftBarUpdates = 0;

    void SetUp() override {
        ShellTest::SetUp();
        alert = AlertDialog::Build();
        spinner = LoadingIndicator::Build();
        waitPopUp = LoadingWithText::Build();
        lose = GameOverUI::Build();
        score = ScoreViewUI::Build();
        lose->scoreViewUI = score;
        score->gameOverUI = lose;
        engine::Object* camera = engine::Object::Create("Main Camera");
        effect = camera->AddComponent<engine::PostEffects>();
        lose->imageEffect = effect;
        lose->maskOfLoseView = engine::Image::Create(2, 2);
        lose->maskOfSettingsView = engine::Image::Create(2, 2);
        lose->blurActive = [](engine::PostEffects& e) { e.SetBlur(true); };
        lose->blurDisable = [](engine::PostEffects& e) { e.SetBlur(false); };
        lose->shining = [this](bool block) { shining.push_back(block); };
        lose->continueClicked = [this] { ++continues; };
        score->shining = [this](bool block) { shining.push_back(block); };
        score->showLeaderboard = [this] { ++leaderboardsOpened; };
        ShellHooks::UnloadLevel = [this](bool levelCompleted, std::function<void(LoadStatus)> done, int) {
            unloads.push_back(levelCompleted);
            unloadDone = std::move(done);
        };
        ShellHooks::PlayButtonClicked = [this](bool fastMode) { plays.push_back(fastMode); };
        ShellHooks::SetLives = [this](int lives) { livesSent.push_back(lives); };
        ShellHooks::SetAllStats = [this] { ++statsSent; };
        ShellHooks::GiftBarUIUpdate = [this](std::function<void(bool)>) { ++giftBarUpdates; };
        Database::SetTotalLives(3);
        Database::SetMaxLevel(4);
        Database::SetAttempt(7);
        Database::SetMaxScore(321);
        Database::SetCurrentScore(40);
        engine::Engine::Step();
    }

    void FinishSwap(LoadStatus status = LoadStatus::Loaded) {
        ASSERT_TRUE(unloadDone);
        auto done = std::move(unloadDone);
        unloadDone = nullptr;
        done(status);
    }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    template <class Graphic>
    static bool Shown(const engine::Handle<Graphic>& g) {
        return g && g->gameObject().ActiveInHierarchy();
    }
    static bool Pressable(const engine::Handle<engine::UIButton>& b) { return b && b->IsInteractable(); }
};

TEST_F(OldViewsTest, BothViewsRegisterAndStartHidden) {
    EXPECT_EQ(GameOverUI::Instance.Get(), lose);
    EXPECT_EQ(ScoreViewUI::Instance.Get(), score);
    EXPECT_FALSE(Shown(lose->loseView));
    EXPECT_FALSE(Shown(score->main));
    EXPECT_TRUE(Shown(lose->DefaultLogo));
    EXPECT_EQ(lose->totalLives->Text(), "3");
}

// Which buttons the lose view offers for the lives left.
TEST_F(OldViewsTest, LoseViewOffersContinueOnlyWithALifeLeft) {
    struct Case {
        int lives;
        bool continueShown;
        bool videoShown;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{5, true, false}, Case{-2, false, true}}) {
        SCOPED_TRACE(c.lives);
        Database::SetTotalLives(c.lives);
        lose->OnLose();
        EXPECT_TRUE(Shown(lose->loseView));
        EXPECT_EQ(Shown(lose->loseContinueButton), c.continueShown);
        EXPECT_EQ(Shown(lose->loseWatchVideoButton), c.videoShown);
        EXPECT_EQ(Shown(lose->watchVideoImg), c.videoShown);
        // Lives below 0 count (and show) as 0.
        EXPECT_EQ(lose->loseTopLivesText->Text(), std::to_string(std::max(0, c.lives)));
        EXPECT_FALSE(lose->IsSkipped);
        lose->loseView->SetActive(false);
    }
}

TEST_F(OldViewsTest, OnLoseBlursTheGameOverAThirdOfASecond) {
    // The scene's entry animation: half run, then run again from its start.
    int played = 0;
    engine::Tween::DelayedCall(0.2f, [&] { ++played; }).SetId(GameOverUI::kOnLoseAnim);
    engine::Engine::RunSeconds(0.1f);
    lose->OnLose();
    EXPECT_EQ(shining, std::vector<bool>{false});
    EXPECT_TRUE(effect->Blur());
    EXPECT_EQ(lose->BlurMask(), lose->maskOfLoseView);
    engine::Engine::RunSeconds(0.15f);
    EXPECT_EQ(played, 0);  // restarted: 0.2 s from OnLose, not from its first start
    EXPECT_GT(effect->BlurAmount(), 0.2f);
    EXPECT_LT(effect->BlurAmount(), 0.8f);
    engine::Engine::RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(effect->BlurAmount(), 1.0f);
    EXPECT_EQ(played, 1);
}

TEST_F(OldViewsTest, ContinueSpendsOneLifeAndContinuesTheAttempt) {
    Database::SetTotalLives(1);
    lose->OnLose();
    lose->loseLivesCountRect->SetAnchors({0, 0}, {1, 1});
    lose->continueButton->Click();
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(livesSent, std::vector<int>{0});
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(lose->IsSkipped);
    EXPECT_FALSE(Shown(lose->loseView));
    EXPECT_FALSE(Shown(lose->loseCountDown));
    EXPECT_FALSE(effect->Blur());
    EXPECT_EQ(lose->BlurMask(), lose->maskOfSettingsView);
    EXPECT_EQ(shining.back(), true);
    EXPECT_FLOAT_EQ(lose->loseLivesCountRect->AnchorMin().x, GameOverUI::kLivesRectAnchorMin.x);
    EXPECT_FLOAT_EQ(lose->loseLivesCountRect->AnchorMax().y, GameOverUI::kLivesRectAnchorMax.y);
}

// At 0 lives the continue button shows only after a video or a purchase; its press
// continues the attempt and the lives stay at 0 rather than going below.
TEST_F(OldViewsTest, AContinueAfterAVideoAtZeroLivesLeavesTheLivesAtZero) {
    Database::SetTotalLives(0);
    lose->OnLose();
    lose->OnRewarded(true);
    ASSERT_TRUE(Shown(lose->loseContinueButton));
    lose->continueButton->Click();
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(livesSent, std::vector<int>{0});
    EXPECT_FALSE(Shown(lose->loseView));
}

TEST_F(OldViewsTest, CountDownStaysPausedUntilTheOfflineAlertIsClosed) {
    Database::SetTotalLives(0);
    lose->OnLose();
    int completed = 0;
    lose->loseCountDownExtension->StartCounting(3, [&] { ++completed; });
    engine::Engine::RunSeconds(1.3f);
    EXPECT_EQ(lose->loseCountDownText->Text(), "1");  // 3.6 s in all: 1.9 counts are left
    SetOnline(false);
    lose->videoButton->Click();
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Internet?");
    EXPECT_EQ(alert->_desc->Text(), "You don't have a internet connection.");
    engine::Engine::RunSeconds(10);
    EXPECT_EQ(completed, 0);
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    engine::Engine::RunSeconds(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(OldViewsTest, GetLivesOfflineAlertsAndOnlineShowsTheWaitPopUp) {
    lose->OnLose();
    lose->getLivesButton->Click();
    EXPECT_TRUE(waitPopUp->isVisible);
    EXPECT_EQ(waitPopUp->_title->Text(), "Please wait");
    EXPECT_EQ(waitPopUp->_desc->Text(), "We are preparing...");
    waitPopUp->Hide();
    SetOnline(false);
    lose->getLivesButton->Click();
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Internet?");
}

TEST_F(OldViewsTest, ContinueAndSkipEndTheCountDownWithoutCompletingIt) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        Database::SetTotalLives(2);
        lose->OnLose();
        int completed = 0;
        lose->loseCountDownExtension->StartCounting(2, [&] { ++completed; });
        if (skip) {
            lose->skipButton->Click();
        } else {
            lose->continueButton->Click();
        }
        engine::Engine::RunSeconds(5);
        EXPECT_EQ(completed, 0);
        lose->loseCountDown->SetActive(true);
    }
}

TEST_F(OldViewsTest, RewardedVideoOffersContinueWithoutAddingLives) {
    Database::SetTotalLives(0);
    lose->OnLose();
    lose->videoButton->Click();
    EXPECT_TRUE(spinner->isVisible);
    lose->OnRewarded(true);
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_TRUE(Shown(lose->loseContinueButton));
    EXPECT_FALSE(Shown(lose->loseWatchVideoButton));
    EXPECT_FALSE(Shown(lose->loseCountDown));
}

TEST_F(OldViewsTest, SkipShowsGameOverAndOpensTheScoreViewWithTryAgain) {
    lose->OnLose();
    lose->skipButton->Click();
    EXPECT_TRUE(lose->IsSkipped);
    EXPECT_FALSE(Shown(lose->loseView));
    EXPECT_EQ(lose->highText->Text(), "GAME OVER");
    EXPECT_TRUE(Shown(lose->GameOver));
    EXPECT_FALSE(Shown(lose->DefaultLogo));
    EXPECT_EQ(lose->attempt->Text(), "#7");
    EXPECT_EQ(lose->levelOfDeath->Text(), "4 / 20");

    ASSERT_TRUE(Shown(score->main));
    EXPECT_EQ(score->titleText->Text(), "TRY AGAIN!");
    EXPECT_EQ(score->highScoreText->Text(), "321");
    EXPECT_EQ(score->currentScoreText->Text(), "40");
    EXPECT_EQ(statsSent, 1);
    EXPECT_EQ(unloads, std::vector<bool>{false});
    EXPECT_TRUE(Shown(score->playButton));
    EXPECT_FALSE(Pressable(score->playButton));
    EXPECT_TRUE(Shown(score->loadingImg));
    EXPECT_FALSE(Shown(score->tryAgainImg));

    FinishSwap();
    EXPECT_TRUE(Pressable(score->playButton));
    EXPECT_FALSE(Shown(score->loadingImg));
    EXPECT_TRUE(Shown(score->tryAgainImg));
    EXPECT_FALSE(Shown(score->nextLevelImg));
}

TEST_F(OldViewsTest, CompletedLevelTitlesOnTwoLinesAndShowsNextLevel) {
    score->Show(true);
    EXPECT_EQ(score->titleText->Text(), "LEVEL 3\nCOMPLETE");
    EXPECT_EQ(unloads, std::vector<bool>{true});
    FinishSwap();
    EXPECT_TRUE(Shown(score->nextLevelImg));
    EXPECT_FALSE(Shown(score->tryAgainImg));
}

TEST_F(OldViewsTest, ASwapThatNeverEndsKeepsPlayDisabled) {
    score->Show(false);
    engine::Engine::RunSeconds(30);
    EXPECT_FALSE(Pressable(score->playButton));
    EXPECT_TRUE(Shown(score->loadingImg));
}

TEST_F(OldViewsTest, AfterTheLastLevelPlayDisappearsAndTheStageFourteenAlertShows) {
    score->Show(true);
    FinishSwap(LoadStatus::UserReachedMaxLevel);
    EXPECT_FALSE(Shown(score->playButton));
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "No One Reached Stage 14 Before!");
    EXPECT_EQ(alert->_cancelText->Text(), "SEND US MAIL");
    alert->_ok->Click();
    EXPECT_EQ(reviews->requests, 1);
}

TEST_F(OldViewsTest, PlayButtonRetriesTheLoadedLevel) {
    score->Show(false);
    FinishSwap();
    score->playButton->Click();
    EXPECT_EQ(plays, std::vector<bool>{false});  // the loaded level, with its intro
    EXPECT_FALSE(Shown(score->main));
    EXPECT_EQ(shining.back(), false);
}

TEST_F(OldViewsTest, HomeButtonHidesTheViewAndFillsTheTopBlock) {
    score->Show(true);
    FinishSwap();
    score->viewEffect->gameObject().SetActive(true);
    score->homeButton->Click();
    EXPECT_FALSE(Shown(score->main));
    EXPECT_FALSE(score->viewEffect->gameObject().ActiveSelf());
    EXPECT_EQ(giftBarUpdates, 1);
    EXPECT_EQ(lose->highText->Text(), "LEVEL 3 COMPLETE");
    EXPECT_TRUE(plays.empty());
}

TEST_F(OldViewsTest, StatisticsOfflineShowsTheNoInternetError) {
    score->Show(false);
    SetOnline(false);
    score->statsButton->Click();
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "ERROR!");
    EXPECT_EQ(alert->_desc->Text(), "You don't have Internet connection.");
    EXPECT_EQ(alert->_okText->Text(), "OKAY");
    EXPECT_EQ(leaderboardsOpened, 0);
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
}

TEST_F(OldViewsTest, MenuStyleRepaintsBothViews) {
    auto palette = std::make_shared<ColorPalette>();
    palette->UIColor = {0.9f, 0.1f, 0.1f, 1};
    palette->backgroundFromColor = {0.1f, 0.8f, 0.1f, 1};
    palette->backgroundToColor = {0.1f, 0.1f, 0.7f, 1};
    palette->circleColors = {{1, 1, 0, 1}};
    Gaming::colorPalette = palette;
    engine::Object* o = engine::Object::Create("Style");
    auto* style = o->AddComponent<MainMenuStyle>();
    style->gameOverUI = lose;
    style->scoreViewUI = score;
    style->UpdateColors();

    EXPECT_EQ(lose->loseTitleText->GetColor().r, 0.9f);
    EXPECT_EQ(lose->loseSkipBack->GetColor().b, 0.7f);
    EXPECT_EQ(lose->loseSkipFront->GetColor().g, 0.8f);
    EXPECT_FLOAT_EQ(lose->shadowImg->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(lose->getLives1Back->GetColor().a, 0.5f);
    EXPECT_EQ(score->titleText->GetColor().r, 0.9f);
    EXPECT_EQ(score->currentScoreText->GetColor().b, 0.7f);
    EXPECT_FLOAT_EQ(score->homeButtonBgBack->GetColor().a, 0.5f);
    EXPECT_EQ(score->viewEffect->colorPalette, palette);

    score->viewEffect->Play();
    const auto& glow = score->viewEffect->glowParticles[5];
    EXPECT_FLOAT_EQ(glow->StartColor().Evaluate(0, 0).a, 0.05f);
    EXPECT_FLOAT_EQ(score->viewEffect->mainParticles[0]->StartColor().Evaluate(0, 0).g, 1.0f);
}

// A list short of six systems is left alone, with a log line; the complete ones still
// play.
TEST_F(OldViewsTest, AnEffectListWithFewerThanSixSystemsIsLeftAlone) {
    ScoreViewEffect* fx = score->viewEffect.Get();
    auto palette = std::make_shared<ColorPalette>();
    palette->circleColors = {{0, 0, 1, 1}};
    fx->colorPalette = palette;
    engine::Handle<engine::ParticleSystem> kept = fx->mainParticles[0];
    kept->SetStartColor(engine::Color{1, 1, 1, 1});
    fx->mainParticles.resize(3);
    LogCapture log;
    fx->Play();
    EXPECT_TRUE(log.HasError("main list has fewer than six"));
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_FLOAT_EQ(kept->StartColor().Evaluate(0, 0).b, 1.0f);
    EXPECT_FLOAT_EQ(kept->StartColor().Evaluate(0, 0).r, 1.0f);
    for (const auto& system : fx->glowParticles) EXPECT_TRUE(system->IsPlaying());
    fx->Stop();
}

// What a video's or a purchase's answer does to the paused countdown and the buttons; none
// of them changes the lives.
TEST_F(OldViewsTest, VideoAndPurchaseAnswersResumeOrEndTheCountDown) {
    struct Case {
        const char* name;
        bool video;  // else the purchase
        bool success;
        bool countDownCompletes;
        bool countDownShown;
        bool continueShown;
    };
    const Case cases[] = {
        {"video failed", true, false, true, true, false},
        {"video watched", true, true, false, false, true},
        {"purchase failed", false, false, true, true, false},
        {"purchase made", false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database::SetTotalLives(0);
        lose->OnLose();
        lose->loseCountDown->SetActive(true);
        int completed = 0;
        lose->loseCountDownExtension->StartCounting(2, [&] { ++completed; });
        (c.video ? lose->videoButton : lose->getLivesButton)->Click();
        engine::Engine::RunSeconds(5);
        ASSERT_EQ(completed, 0);     // paused while the answer is awaited
        Database::SetTotalLives(4);  // as if lives had come from elsewhere meanwhile
        if (c.video) {
            lose->OnRewarded(c.success);
            EXPECT_FALSE(spinner->isVisible);
        } else {
            lose->OnPurchased(c.success);
        }
        engine::Engine::RunSeconds(5);
        EXPECT_EQ(completed, c.countDownCompletes ? 1 : 0);
        EXPECT_EQ(Shown(lose->loseCountDown), c.countDownShown);
        EXPECT_EQ(Shown(lose->loseContinueButton), c.continueShown);
        EXPECT_EQ(Shown(lose->loseWatchVideoButton), !c.continueShown);
        if (c.success) {
            EXPECT_EQ(lose->loseTopLivesText->Text(), "4");
            EXPECT_EQ(lose->totalLives->Text(), "4");
        }
        EXPECT_EQ(Database::TotalLives(), 4);
        EXPECT_TRUE(livesSent.empty());
        waitPopUp->Hide();
        spinner->Hide();
        lose->loseView->SetActive(false);
    }
}

TEST_F(OldViewsTest, ShowReportsBothLeaderboardsOnlyWhenSignedIn) {
    std::vector<std::pair<std::string, std::int64_t>> reports;
    ShellHooks::ReportScore = [&](const std::string& board, std::int64_t value, std::function<void(bool)> done) {
        reports.emplace_back(board, value);
        done(board == "leaderboard_score");
    };
    {
        LogCapture log;
        score->Show(false);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(log.HasError("The local user is not authenticated"));
    }
    ShellHooks::IsGamesServiceAuthenticated = [] { return true; };
    LogCapture log;
    score->Show(false);
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"leaderboard_score", 321},
                                                                     {"leaderboard_level", 4}};
    EXPECT_EQ(reports, expected);
    EXPECT_TRUE(log.HasError("leaderboard_score : True"));
    EXPECT_TRUE(log.HasError("leaderboard_level : False"));
}

TEST_F(OldViewsTest, StageFourteenMailGoesToTheMakers) {
    score->Show(true);
    FinishSwap(LoadStatus::UserReachedMaxLevel);
    ASSERT_TRUE(alert->isVisible);
    alert->_cancel->Click();
    EXPECT_FALSE(alert->isVisible);
    ASSERT_EQ(urls->opened.size(), 1u);
    EXPECT_EQ(urls->opened[0].rfind("mailto:", 0), 0u);
    EXPECT_NE(urls->opened[0].find("subject=Stage"), std::string::npos);
}

// The statistics button by back-end login, games-service sign-in and connection.
TEST_F(OldViewsTest, StatisticsReportAndOpenTheLeaderboardOnceSignedIn) {
    struct Case {
        const char* name;
        bool loggedIn;
        bool signedIn;       // before the press
        bool signedInLater;  // once the link (or the login) has answered
        bool online;
        bool loginOk;
        bool opens;
        const char* alertText;  // null: no alert
    };
    const Case cases[] = {
        {"signed in everywhere", true, true, true, true, true, true, nullptr},
        {"signed in everywhere, offline", true, true, true, false, true, true, nullptr},
        {"the link signs in", true, false, true, true, true, true, nullptr},
        {"the link leaves it signed out", true, false, false, true, true, false, "Please try again later."},
        {"not logged in: the login", false, false, false, true, true, true, nullptr},
        {"not logged in: the login fails", false, false, false, true, false, false, nullptr},
        {"not logged in, offline", false, false, false, false, true, false, "You don't have Internet connection."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PF::Reset();
        auto* backEnd = &engine::Services::Install<engine::ScriptedBackEnd>(&engine::Services::SetBackEnd);
        SetOnline(true);
        if (c.loggedIn) {
            bool heard = false;
            PF::Init([&](bool) { heard = true; });
            engine::Engine::RunUntil([&] { return heard; }, 20);
            engine::Engine::RunFrames(3);
            ASSERT_TRUE(PF::IsLoggedIn());
        }
        backEnd->loginOk = c.loginOk;
        SetOnline(c.online);
        bool pressed = false;
        ShellHooks::IsGamesServiceAuthenticated = [&] { return pressed ? c.signedInLater : c.signedIn; };
        int reports = 0;
        ShellHooks::ReportScore = [&](const std::string&, std::int64_t, std::function<void(bool)> done) {
            ++reports;
            done(true);
        };
        score->Show(false);
        reports = 0;
        leaderboardsOpened = 0;

        score->statsButton->Click();
        pressed = true;
        engine::Engine::RunSeconds(1);

        EXPECT_EQ(leaderboardsOpened, c.opens ? 1 : 0);
        EXPECT_EQ(reports, c.opens ? 2 : 0);
        EXPECT_EQ(alert->isVisible, c.alertText != nullptr);
        if (c.alertText) {
            EXPECT_EQ(alert->_title->Text(), "ERROR!");
            EXPECT_EQ(alert->_desc->Text(), c.alertText);
            alert->_ok->Click();
            EXPECT_FALSE(alert->isVisible);
        }
    }
}

TEST_F(OldViewsTest, HideStopsTheEffectAndClearsItsParticles) {
    auto palette = std::make_shared<ColorPalette>();
    palette->circleColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    ScoreViewEffect* fx = score->viewEffect.Get();
    fx->colorPalette = palette;
    score->Show(false);
    const auto lists = {&fx->mainParticles, &fx->death1Particles, &fx->death2Particles, &fx->glowParticles};
    fx->Play();
    for (const auto* list : lists)
        for (const auto& system : *list) system->Emit(3);
    fx->Stop();
    for (const auto* list : lists)
        for (const auto& system : *list) {
            EXPECT_EQ(system->ParticleCount(), 0);
            EXPECT_TRUE(system->IsPlaying());  // cleared, not stopped
        }
    for (const auto* list : lists)
        for (const auto& system : *list) system->Emit(3);
    score->Hide();
    EXPECT_FALSE(fx->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(score->main));
    EXPECT_EQ(giftBarUpdates, 1);
    EXPECT_EQ(shining.back(), false);
    for (const auto* list : lists)
        for (const auto& system : *list) EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
