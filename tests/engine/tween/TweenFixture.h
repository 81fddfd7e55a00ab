#pragma once
// Shared set-up for the tween tests: a clean tween registry, a virtual clock at 60 frames
// per second, an event log that callbacks write into, and the error lines logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tween.h"

namespace tween_test {

constexpr float kFrame = 1.0f / 60.0f;

// n frames of real time; scaled time runs at `timeScale`.
inline void Frames(int n, float timeScale = 1.0f) {
    for (int i = 0; i < n; ++i) engine::Tween::Update(kFrame * timeScale, kFrame);
}

// A lifetime the test can end.
class Owner : public engine::Lifetime {
public:
    void End() { EndLifetime(); }
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tween::KillAll();
        engine::Tween::Update(0, 0);
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // Callbacks only touch fixture members, which are still alive here.
        engine::Tween::KillAll();
        engine::Tween::Update(0, 0);
        engine::Log::SetSink(oldSink_);
    }

    // A callback that appends `event` to the log.
    std::function<void()> Note(std::string event) {
        return [this, event] { log.push_back(event); };
    }

    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    engine::Log::Sink oldSink_;
};

}  // namespace tween_test
