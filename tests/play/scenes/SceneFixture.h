#pragma once
// A fresh world for building scenes: the play fixture's reset world and save folder, the
// shipped content, and the error lines logged during the test.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "play/PlayFixture.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/Cameras.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayHooks.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"

class SceneTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        PlayTest::TearDown();
        engine::Log::SetSink(previous_);
    }
    // Error lines that contain `part`.
    std::vector<std::string> ErrorsWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) out.push_back(e);
        return out;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }

    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};
