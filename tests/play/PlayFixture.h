/*
 * Gives each play test a reset world and a data folder of its own, and resets the world again
 * before deleting that folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/TestDataDir.h"
#include "kit/WorldReset.h"

// An empty world, registry and save folder for each test.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldReset::Play();
        dataDir_ = MakeTestDataDir("nembra-play");
        engine::Paths::SetDataDir(dataDir_);
    }
    void TearDown() override {
        WorldReset::Play();
        std::error_code ec;
        // With the error code passed in, a folder that cannot be deleted does not throw out of the
        // teardown.
        std::filesystem::remove_all(dataDir_, ec);
    }
    std::filesystem::path dataDir_;
};
