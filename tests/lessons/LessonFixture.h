#pragma once
// A fresh world for the lessons: the play fixture's reset world and save folder, the shipped
// content, the lesson scenes and the splash registered, the lesson music and the danger
// signal forgotten, and the analytics events and error lines of the test.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "lessons/LessonScenes.h"
#include "lessons/frame/Learning.h"
#include "play/PlayFixture.h"
#include "play/scenes/LaunchScenesBuilder.h"
#include "play/warnings/ObstacleDetection.h"
#include "services/analytics/Analytics.h"

class LessonTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Forget();
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        previousLog_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        previousEvents_ = ProjectNembra::Analytics::SetSink(
            [this](const std::string& name, const std::vector<ProjectNembra::Analytics::Parameter>& parameters) {
                events.push_back(name);
                if (name == ProjectNembra::Analytics::EventScreenView && parameters.size() == 2)
                    screens.push_back(std::get<std::string>(parameters[1].value));
            });
        ProjectNembra::LaunchScenesBuilder::Register();
        ProjectNembra::LessonScenes::Register();
    }
    void TearDown() override {
        PlayTest::TearDown();
        Forget();
        engine::Log::SetSink(previousLog_);
        ProjectNembra::Analytics::SetSink(previousEvents_);
    }
    static void Forget() {
        ProjectNembra::Learning::Reset();
        ProjectNembra::ObstacleDetection::Reset();
    }

    static float Now() { return engine::Time::UnscaledTime(); }
    static void Run(float seconds) { engine::Engine::RunSeconds(seconds); }
    // Runs until the scene named `name` is loaded, at most maxSeconds.
    static bool RunUntilLoaded(const std::string& name, float maxSeconds = 5) {
        return engine::Engine::RunUntil([&] { return engine::SceneManager::IsLoaded(name); }, maxSeconds);
    }
    // Loads a lesson scene as the launch does and runs until it is there.
    static bool Open(const std::string& name) {
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
        return RunUntilLoaded(name);
    }
    bool HasEvent(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    bool HasError(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    std::vector<std::string> errors;
    std::vector<std::string> events;
    std::vector<std::string> screens;

private:
    engine::Log::Sink previousLog_;
    ProjectNembra::Analytics::Sink previousEvents_;
};
