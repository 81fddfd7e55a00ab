/*
 * Collects the registration of all scene builders in one call and gives the store its way to
 * reload the game.
 */
#include "play/scenes/GameScenes.h"

#include "engine/scene/Object.h"
#include "play/flow/GameManager.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/scenes/SoundSceneBuilder.h"
#include "services/ads/AdScene.h"
#include "services/store/Purchaser.h"

namespace ProjectNembra {

void GameScenes::Register() {
    MainSceneBuilder::Register();
    SoundSceneBuilder::Register();
    RegisterLevelScenes();
    AdScene::Register();
    // The manager is looked up when the hook runs; without one the call does nothing.
    Purchaser::MainSceneReload = [] {
        if (GameManager* gm = GameManager::Instance.Get()) gm->Reload();
    };
}

}  // namespace ProjectNembra
