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

// An empty world, registry and save folder for each test.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Shutdown();
        ProjectNembra::Gaming::Reset();
        char tmpl[] = "/tmp/nembra-play-XXXXXX";
        dataDir_ = mkdtemp(tmpl);
        engine::Paths::SetDataDir(dataDir_);
        ZelkoraAddOns::Database::ClearCache();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::SceneManager::ClearBuilders();
        ProjectNembra::Gaming::Reset();
        ZelkoraAddOns::Database::ClearCache();
        engine::Paths::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    std::filesystem::path dataDir_;
};
