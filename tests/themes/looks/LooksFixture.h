#pragma once
// Look tests run in an empty world on the virtual clock, with an active palette of their
// own and the log collected.
#include <gtest/gtest.h>

#include <memory>

#include "../ThemeFixture.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/WorldReset.h"
#include "themes/palettes/ColorPalette.h"

class LooksTest : public ::testing::Test {
protected:
    std::unique_ptr<ThemeLog> log;

    void SetUp() override {
        WorldReset::Core();
        engine::Random::InitState(7u);
        log = std::make_unique<ThemeLog>();
    }
    void TearDown() override {
        WorldReset::Core();
        log.reset();
    }

    // Runs the virtual clock on by `seconds` (whole frames of 1/60 s).
    static void Run(float seconds) { engine::Engine::RunSeconds(seconds); }

    static std::shared_ptr<ProjectNembra::ColorPalette> Palette() {
        auto p = std::make_shared<ProjectNembra::ColorPalette>();
        p->id = "test";
        p->ContrastLow = {0.1f, 0.2f, 0.3f, 1};
        p->ContrastMid = {0.4f, 0.5f, 0.6f, 1};
        p->ContrastHigh = {0.7f, 0.8f, 0.9f, 1};
        return p;
    }
};

// Colours compared channel by channel within a small tolerance.
#define EXPECT_COLOR_NEAR(X, Y)                                 \
    do {                                                        \
        const engine::Color cx_ = (X), cy_ = (Y);               \
        EXPECT_NEAR(cx_.r, cy_.r, 1e-4f) << #X << " vs " << #Y; \
        EXPECT_NEAR(cx_.g, cy_.g, 1e-4f) << #X << " vs " << #Y; \
        EXPECT_NEAR(cx_.b, cy_.b, 1e-4f) << #X << " vs " << #Y; \
        EXPECT_NEAR(cx_.a, cy_.a, 1e-4f) << #X << " vs " << #Y; \
    } while (0)
