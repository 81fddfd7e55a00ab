/*
 * Gives the shell tests one fixture that cleans the world both before and after a test, so
 * leftovers of a failed test do not reach the next. The scripted services belong to Services, and
 * urls and reviews only borrow them until the next Clean. A fixture built on this one calls this
 * SetUp first and adds its views and hooks afterwards, because the cleaning would remove them.
 */
#pragma once
// Every shell test starts from an empty world: no scenes, empty registries and hooks, its
// own data folder, no settings, a reachable network, a screen of the reference size and
// scripted outside services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/UISystem.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "kit/WorldReset.h"
#include "kit/services/ScriptedReviewService.h"
#include "kit/services/ScriptedUrlOpener.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"

class ShellTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    engine::ScriptedUrlOpener* urls = nullptr;
    engine::ScriptedReviewService* reviews = nullptr;

    void SetUp() override {
        Clean();
        dataDir = MakeTestDataDir("nembra-shell");
        engine::Paths::SetDataDir(dataDir);
        urls = &engine::Services::Install<engine::ScriptedUrlOpener>(&engine::Services::SetUrls);
        reviews = &engine::Services::Install<engine::ScriptedReviewService>(&engine::Services::SetReview);
        SetOnline(true);
    }
    void TearDown() override {
        // The world goes before its folder, so nothing is left running that could still use the
        // files.
        Clean();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // May also be called in the middle of a test to lose or regain the network.
    static void SetOnline(bool online) {
        engine::Device::SetReachabilityOverride(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                       : engine::NetworkReachability::NotReachable);
    }

private:
    static void Clean() { WorldReset::Shell(); }
};
