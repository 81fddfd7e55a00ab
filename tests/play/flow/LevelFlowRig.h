#pragma once
// A main scene and thirteen small level scenes built in code, for the level flow.
//
// Main scene "TestMain": the main camera (with its image effect), the fade sprite (off),
// the menu canvas and Play button objects, the score bar, the after-game view and the
// GameManager with a list of 13 levels. Each level scene "Level<n>": a player of two
// satellites, born at (-5, 0), waiting with no attempt running; the play camera (with a
// confiner), the fly-through camera and its route (2 s, 0.5 s delay), the camera group,
// the environment, and a fairy object whose parent has no FairyController, so its
// activation marks the fairy's start (or, with realFairy, a fairy guide); two fairy waypoints at (10, 0) and (20, 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "../player/OrbitScene.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Confiner.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchSelector.h"
#include "engine/tween/PathAnimator.h"
#include "engine/ui/UIImage.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "play/fairy/FairyController.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/GameManager.h"
#include "play/flow/LevelController.h"
#include "play/flow/PlayHooks.h"
#include "play/player/PlayerController.h"
#include "play/warnings/ForwardObstacles.h"
#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"
#include "services/backend/PF.h"
#include "services/store/Purchaser.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/aftergame/ScoreSlider.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"
#include "themes/palettes/ColorPalette.h"

namespace play_test {

// Records the virtual time at which its object is switched on.
class EnableProbe : public engine::Component {
public:
    std::vector<float> times;

protected:
    void OnEnable() override { times.push_back(engine::Time::UnscaledTime()); }
};

class LevelFlowTest : public PlayTest {
public:
    static constexpr float kFlight = 2.0f;
    static constexpr float kFlightDelay = 0.5f;

protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Physics2D::Reset();
        Reset();
        previousSink_ = ProjectNembra::Analytics::SetSink(
            [this](const std::string& name, const std::vector<ProjectNembra::Analytics::Parameter>& parameters) {
                events.push_back(name);
                if (name == ProjectNembra::Analytics::EventScreenView && parameters.size() == 2)
                    screens.push_back(std::get<std::string>(parameters[1].value));
            });
        previousLog_ =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        ZelkoraAddOns::Database::SetTotalLives(10);
    }
    void TearDown() override {
        engine::Log::SetSink(previousLog_);
        ProjectNembra::Analytics::SetSink(previousSink_);
        PlayTest::TearDown();
        Reset();
        engine::Physics2D::Reset();
    }
    static void Reset() {
        ProjectNembra::GameManager::ResetStatics();
        ProjectNembra::ShellHooks::Reset();
        ProjectNembra::PlayHooks::Reset();
        ProjectNembra::Interface::Reset();
        ProjectNembra::Ads::Reset();
        ProjectNembra::Purchaser::Reset();
        ProjectNembra::PF::Reset();
        ProjectNembra::ForwardObstacles::Listener.Clear();
        ProjectNembra::ForwardObstacles::AlreadyRised = false;
    }

    // Registers the level scenes and builds the main scene; its GameManager starts on the
    // next frame and loads the level of Database::MaxLevel.
    void Boot() {
        for (int n = 1; n <= ProjectNembra::GameManager::kLastLevel; ++n)
            engine::SceneManager::Register("Level" + std::to_string(n), [this](engine::Scene&) { BuildLevel(); });
        engine::Scene& main = engine::SceneManager::CreateScene("TestMain");
        engine::Object* camObject = engine::Object::Create("Main Camera", &main);
        camObject->SetTag("MainCamera");
        camObject->AddComponent<engine::Camera>();
        effects = camObject->AddComponent<engine::PostEffects>();
        engine::Object* fadeObject = engine::Object::Create("Fade", &main);
        fade = fadeObject->AddComponent<engine::SpriteRenderer>();
        fade->SetColor({0.2f, 0.3f, 0.4f, 1});
        fadeObject->SetActive(false);
        menuCanvas = engine::Object::Create("MainMenuCanvas", &main);
        playButton = engine::Object::Create("PlayButton", &main);
        bar = ProjectNembra::ScoreSlider::Build(&main);
        afterGame = ProjectNembra::AfterGameUI::Build(nullptr, &main);

        engine::Object* gmObject = engine::Object::Create("GameManager", &main);
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<ProjectNembra::GameManager>();
        for (int n = 1; n <= ProjectNembra::GameManager::kLastLevel; ++n)
            gm->LevelManager.push_back({n, "Level" + std::to_string(n), "Level " + std::to_string(n) + ": Test"});
        gm->fadeObject = fade;
        gm->ActivePalette = gmPalette;
        gm->mainMenuCanvas = menuCanvas;
        gm->playButton = playButton;
        gmObject->SetActive(true);
        WaitForLevel();
    }

    void BuildLevel() {
        using engine::Object;
        Level level;
        level.born = &Object::Create("Born")->transform();
        level.born->SetPosition({-5, 0, 0});

        level.orbits.Build(2);
        level.orbits.player->AddComponent<engine::Rigidbody2D>();
        level.player = level.orbits.player->AddComponent<ProjectNembra::PlayerController>();
        level.player->pivotCenter = level.orbits.pivot;
        level.player->isFinished = true;  // as the detectors leave it when they wake
        level.orbits.Activate();

        Object* vcamObject = Object::Create("CM vcam");
        auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
        vcamObject->AddComponent<engine::Confiner>();
        Object* dollyObject = Object::Create("CM dolly");
        auto* dolly = dollyObject->AddComponent<engine::VirtualCamera>();
        dollyObject->SetActive(false);
        auto* path = dollyObject->AddComponent<engine::PathAnimator>();
        path->SetWps({{30, 10, 0}, {20, 5, 0}, {0, 0, 0}});
        path->SetDuration(kFlight);
        path->SetDelay(kFlightDelay);
        auto* group = Object::Create("TargetGroup")->AddComponent<engine::TargetGroup>();
        group->AddMember(level.orbits.player, 1, 6);
        Object* env = Object::Create("Enviroment");

        for (int i = 1; i <= 2; ++i) {
            Object* w = Object::Create("Waypoint " + std::to_string(i));
            w->transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            auto* waypoint = w->AddComponent<ProjectNembra::FairyWaypoint>();
            waypoint->Index = i;
            level.waypoints.push_back(waypoint);
        }

        Object* controllerObject = Object::Create("LevelController");
        auto* selector = controllerObject->AddComponent<engine::TouchSelector>();
        auto* c = controllerObject->AddComponent<ProjectNembra::LevelController>();
        c->touchSelector = selector;
        c->vcam = vcam;
        c->vcamDolly = dolly;
        c->dollyPath = path;
        c->playerController = level.player;
        c->targetGroup = group;
        c->Enviroment = env;
        c->playerBornPosition = level.born;
        level.controller = c;

        // After the controller, so that the fairy finds it registered when it measures.
        Object* fairyRoot = Object::Create("FairyRoot");
        if (realFairy) {
            fairyRoot->transform().SetPosition({3, 3, 0});
            fairyRoot->AddComponent<engine::PathAnimator>()->SetWps({{10, 3, 0}, {20, 3, 0}});
            level.fairy = fairyRoot->AddComponent<ProjectNembra::FairyController>();
        }
        Object* fairy = Object::Create("Fairy", fairyRoot->transform());
        level.fairyProbe = fairy->AddComponent<EnableProbe>();
        fairy->SetActive(false);
        c->FairyObj = fairy;
        levels.push_back(std::move(level));
    }

    // Steps until the level scene of Database::MaxLevel is loaded and waits in the menu.
    void WaitForLevel() {
        ASSERT_TRUE(engine::Engine::RunUntil(
            [this] { return gm->State() == ProjectNembra::GameManager::LevelState::Waiting; }, 2.0f));
        engine::Engine::RunFrames(2);  // the level's components start
    }

    struct Level {
        play_test::OrbitScene orbits;
        ProjectNembra::PlayerController* player = nullptr;
        ProjectNembra::LevelController* controller = nullptr;
        engine::Transform* born = nullptr;
        EnableProbe* fairyProbe = nullptr;
        std::vector<ProjectNembra::FairyWaypoint*> waypoints;
        ProjectNembra::FairyController* fairy = nullptr;
    };
    // The most recently built level scene (the one loaded now after a swap).
    Level& Current() { return levels.back(); }

    static float Now() { return engine::Time::UnscaledTime(); }
    // Steps until cond holds; the virtual time it took from now, or -1.
    static float SecondsUntil(const std::function<bool()>& cond, float max = 20.0f) {
        const float t0 = Now();
        return engine::Engine::RunUntil(cond, max) ? Now() - t0 : -1.0f;
    }
    // Ends the attempt as a detector does.
    void Win() {
        Current().player->isFinished = true;
        Current().player->OnWin();
    }
    void Lose() {
        Current().player->isFinished = true;
        Current().player->OnLose();
    }
    // Presses Play and steps until the attempt is live.
    void PlayUntilLive(bool fast) {
        gm->PlayButtonClicked(fast);
        ASSERT_GT(SecondsUntil([this] { return !Current().player->isFinished; }), 0.0f);
    }
    float BarFill() const { return bar->SliderImg->FillAmount(); }
    bool Logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    int Count(const std::vector<std::string>& list, const std::string& item) const {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }

    ProjectNembra::GameManager* gm = nullptr;
    // Level scenes get a real fairy guide (route above the two waypoints) on its root.
    bool realFairy = false;
    // The palette the main scene sets first (none when empty).
    std::shared_ptr<const ProjectNembra::ColorPalette> gmPalette;
    ProjectNembra::AfterGameUI* afterGame = nullptr;
    ProjectNembra::ScoreSlider* bar = nullptr;
    engine::SpriteRenderer* fade = nullptr;
    engine::PostEffects* effects = nullptr;
    engine::Object* menuCanvas = nullptr;
    engine::Object* playButton = nullptr;
    std::vector<Level> levels;
    std::vector<std::string> events;
    std::vector<std::string> screens;
    std::vector<std::string> logLines;

private:
    ProjectNembra::Analytics::Sink previousSink_;
    engine::Log::Sink previousLog_;
};

}  // namespace play_test
