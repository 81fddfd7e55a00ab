#pragma once
// Every core test starts from an empty world: no scenes, an empty registry, its own data
// folder, no settings, the real platform answers replaced by test overrides, and scripted
// outside services (so no test opens a browser or depends on the machine).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/Addons.h"
#include "core/device/AndroidAddons.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "kit/WorldReset.h"
#include "kit/services/ScriptedReviewService.h"
#include "kit/services/ScriptedUrlOpener.h"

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
    static void Clean() { WorldReset::Core(); }
};
