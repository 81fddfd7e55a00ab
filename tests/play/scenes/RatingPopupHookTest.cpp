// The main scene answers the after-game view's rating request: the rating package is
// asked, and the rating pop-up is built in the main scene when the package allows.
#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "kit/services/ScriptedHttpClient.h"
#include "kit/services/ScriptedRatingPopup.h"
#include "play/flow/GameManager.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/rating/StarsPopup.h"

using namespace ProjectNembra;

namespace {

class RatingPopupHookTest : public SceneTest {
protected:
    // Refers to the instance that Install created; the tests set its answer and read its counters.
    engine::ScriptedRatingPopup* package = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        package = &engine::Services::Install<engine::ScriptedRatingPopup>(&engine::Services::SetRatingPopup);
        engine::Services::Install<engine::ScriptedHttpClient>(&engine::Services::SetHttp);
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        // A fatal failure during SetUp makes GoogleTest skip the test body, so the tests can count
        // on a waiting level.
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
    }
    static StarsPopup* Popup() { return engine::Object::FindObjectOfType<StarsPopup>(); }
};

TEST_F(RatingPopupHookTest, TheMainSceneBuildsThePopupWhenThePackageAllows) {
    ASSERT_TRUE(ShellHooks::ShowRatePopup);
    package->allow = false;
    // The same hook is called twice and just the package's answer differs, so the refusal and the
    // pop-up can both be put down to it.
    ShellHooks::ShowRatePopup();
    engine::Engine::Step();
    EXPECT_EQ(Popup(), nullptr);

    package->allow = true;
    ShellHooks::ShowRatePopup();
    engine::Engine::Step();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->gameObject().GetScene()->Name(), MainSceneBuilder::kSceneName);
    // Two requests were made but one was allowed, so the refused one must not count as shown.
    EXPECT_EQ(package->shown, 1);
}

TEST_F(RatingPopupHookTest, AWinOfLevelOneAsksOnceTheNextLevelHasLoaded) {
    AfterGameUI* view = Gaming::AfterGameView.Get();
    ASSERT_NE(view, nullptr);
    view->Show(true, 1, 3, 40, 60);
    // The pop-up comes some time after the view is shown, so it is waited for. The count is read
    // again two seconds later to catch a repeated request.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Popup() != nullptr; }, 10.0f)) << Joined(errors);
    EXPECT_EQ(package->showRequests, 1);
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(package->showRequests, 1);
}

}  // namespace
