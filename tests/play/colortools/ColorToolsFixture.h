#pragma once
// Picker tests: an empty world on the virtual clock with the log collected and a fixed
// random seed.
#include <memory>

#include "../PlayFixture.h"
#include "engine/platform/Random.h"
#include "engine/video/SpriteRenderer.h"
#include "kit/LogCapture.h"

class ColorToolsTest : public PlayTest {
protected:
    std::unique_ptr<LogCapture> log;

    void SetUp() override {
        PlayTest::SetUp();
        engine::Random::InitState(7u);
        log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        log.reset();
        PlayTest::TearDown();
    }
    // Runs one frame, so that components added since start.
    static void Frame() { engine::Engine::RunFrames(1); }
    static engine::SpriteRenderer* Child(engine::Object& parent, const char* name) {
        return engine::Object::Create(name, parent.transform())->AddComponent<engine::SpriteRenderer>();
    }
};
