#pragma once
// The one reset between tests. Each test binary links only the layers it tests, so there is
// one call per layer, each doing all that the layers below it do and then its own:
//
//   Engine()  ends every object, scene, tween and timer (Engine::Shutdown), forgets the
//             scene builders, the installed services, the device overrides, the settings,
//             the folders and the loaded assets.
//   Core()    and empties the registry (Gaming), the database caches and the Android
//             add-ons.
//   Shell()   and resets the outside services' stand-ins (ads, store, back end), the UI
//             system, the screen to the 1080 x 1920 reference size, the interface's
//             holders and the shell's hooks.
//   Play()    and resets the physics world, the audio back end, the active level, the
//             cameras, the main-scene controller's holders, the obstacles-ahead signal,
//             the level flow's hooks and the level builder's hook.
//
// A fixture calls the one of its layer in SetUp and in TearDown; what it sets up for its
// own tests (a data folder, scripted services, a seed) it does after the reset.
// Header only: a function is built only where a test calls it, so a binary never needs
// the layers above its own.
#include "core/device/AndroidAddons.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/UISystem.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/Cameras.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayHooks.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/warnings/ForwardObstacles.h"
#include "services/ads/Ads.h"
#include "services/backend/PF.h"
#include "services/store/Purchaser.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"

class WorldReset {
public:
    static void Engine() {
        engine::Engine::Shutdown();
        engine::SceneManager::ClearBuilders();
        engine::Services::Reset();
        engine::Device::ResetOverrides();
        engine::Settings::Clear();
        engine::Paths::Reset();
        engine::Resources::Clear();
    }
    static void Core() {
        Engine();
        ProjectNembra::Gaming::Reset();
        ZelkoraAddOns::AndroidAddons::Reset();
        ZelkoraAddOns::Database::ClearCache();
    }
    static void Shell() {
        Core();
        ProjectNembra::Ads::Reset();
        ProjectNembra::Purchaser::Reset();
        ProjectNembra::PF::Reset();
        engine::UISystem::Reset();
        engine::Screen::SetSize(1080, 1920);
        ProjectNembra::Interface::Reset();
        ProjectNembra::ShellHooks::Reset();
    }
    static void Play() {
        Shell();
        engine::Physics2D::Reset();
        engine::AudioSystem::Reset();
        ProjectNembra::ActiveLevel::Reset();
        ProjectNembra::Cameras::Reset();
        ProjectNembra::GameManager::ResetStatics();
        ProjectNembra::PlayHooks::Reset();
        ProjectNembra::LevelSceneBuilder::LevelBuilt = nullptr;
        ProjectNembra::ForwardObstacles::Listener.Clear();
        ProjectNembra::ForwardObstacles::AlreadyRised = false;
    }
};
