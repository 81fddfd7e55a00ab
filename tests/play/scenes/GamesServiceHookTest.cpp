// The main scene answers the result views' leaderboard calls through the games service, so a
// signed-in player's scores reach it and a signed-out one's are not sent.
#include "SceneFixture.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/services/Services.h"
#include "play/flow/GameManager.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/hooks/ShellHooks.h"

using namespace ProjectNembra;

namespace {

class FakeGames : public engine::GamesService {
public:
    bool signedIn = false;
    std::vector<std::pair<std::string, std::int64_t>> reports;
    void Authenticate(SignInDone done) override { done(signedIn, engine::GamesUser{}); }
    bool IsAuthenticated() const override { return signedIn; }
    // Records the call and then answers before returning, so a test can read both the report and
    // the answer without running frames. An empty done is allowed.
    void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) override {
        reports.emplace_back(leaderboard, score);
        if (done) done(true);
    }
};

class GamesServiceHookTest : public SceneTest {
protected:
    // Points at the service that Install returned by reference; the fixture does not delete it.
    FakeGames* games = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        // The fake goes in before the scene is loaded, so whatever the scene wires up finds it
        // already installed.
        games = &engine::Services::Install<FakeGames>(&engine::Services::SetGames);
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        // Waits up to five seconds until the GameManager exists and reports Waiting. A failed
        // assertion here keeps the test body from running.
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
    }
};

TEST_F(GamesServiceHookTest, TheResultViewsAskTheGamesServiceWhetherThePlayerIsSignedIn) {
    ASSERT_TRUE(ShellHooks::IsGamesServiceAuthenticated);
    EXPECT_FALSE(ShellHooks::IsGamesServiceAuthenticated());
    // The same hook must now give the new answer, so it has to ask the service on each call and
    // not keep the first reply.
    games->signedIn = true;
    EXPECT_TRUE(ShellHooks::IsGamesServiceAuthenticated());
}

TEST_F(GamesServiceHookTest, AScoreReportReachesTheGamesServiceAndItsAnswerComesBack) {
    ASSERT_TRUE(ShellHooks::ReportScore);
    bool answered = false;
    ShellHooks::ReportScore("MaxScore", 1234, [&](bool ok) { answered = ok; });
    ASSERT_EQ(games->reports.size(), 1u);
    EXPECT_EQ(games->reports[0].first, "MaxScore");
    EXPECT_EQ(games->reports[0].second, 1234);
    EXPECT_TRUE(answered);
}

}  // namespace
