#pragma once
// Every core test starts from an empty world: no scenes, an empty registry, its own data
// folder, no settings, the real platform answers replaced by test overrides, and scripted
// outside services (so no test opens a browser or depends on the machine).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Addons.h"
#include "core/AndroidAddons.h"
#include "core/Database.h"
#include "core/Gaming.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/Settings.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"

class CoreTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    engine::ScriptedUrlOpener* urls = nullptr;
    engine::ScriptedReviewService* reviews = nullptr;

    void SetUp() override {
        Clean();
        dataDir = MakeTestDataDir("nembra-core");
        engine::Paths::SetDataDir(dataDir);
        urls = &engine::Services::Install<engine::ScriptedUrlOpener>(&engine::Services::SetUrls);
        reviews = &engine::Services::Install<engine::ScriptedReviewService>(&engine::Services::SetReview);
        engine::Random::InitState(1234u);
    }

    void TearDown() override {
        Clean();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

private:
    static void Clean() {
        engine::Engine::Shutdown();
        engine::SceneManager::ClearBuilders();
        ProjectNembra::Gaming::Reset();
        engine::Services::Reset();
        engine::Device::ResetOverrides();
        engine::Settings::Clear();
        engine::Paths::Reset();
        ZelkoraAddOns::AndroidAddons::Reset();
        ZelkoraAddOns::Database::ClearCache();
    }
};
