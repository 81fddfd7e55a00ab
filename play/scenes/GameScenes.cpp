#include "play/scenes/GameScenes.h"

#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/scenes/SoundSceneBuilder.h"

namespace ProjectNembra {

void GameScenes::Register() {
    MainSceneBuilder::Register();
    SoundSceneBuilder::Register();
    RegisterLevelScenes();
}

}  // namespace ProjectNembra
