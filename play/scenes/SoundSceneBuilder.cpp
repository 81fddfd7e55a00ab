/*
 * Both calls forward to SoundScene, which holds the object layout and the registration.
 */
#include "play/scenes/SoundSceneBuilder.h"

#include "play/sound/SoundScene.h"

namespace ProjectNembra {

void SoundSceneBuilder::Build(engine::Scene& scene) { SoundScene::Build(scene); }

void SoundSceneBuilder::Register() { SoundScene::Register(); }

}  // namespace ProjectNembra
