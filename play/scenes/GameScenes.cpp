#include "play/scenes/GameScenes.h"

#include "play/flow/LevelDesigner.h"
#include "play/flow/LevelScenerio.h"
#include "play/flow/PlayHooks.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/scenes/SoundSceneBuilder.h"

namespace ProjectNembra {

void GameScenes::Register() {
    MainSceneBuilder::Register();
    SoundSceneBuilder::Register();
    RegisterLevelScenes();
    ConnectHooks();
}

void GameScenes::ConnectHooks() {
    if (!PlayHooks::BannerShow)
        PlayHooks::BannerShow = [](LevelScenerio& banner, const std::string& s) { banner.Show(s); };
    if (!PlayHooks::BannerHide) PlayHooks::BannerHide = [](LevelScenerio& banner) { banner.Hide(); };
    if (!PlayHooks::BannerClear) PlayHooks::BannerClear = [](LevelScenerio& banner) { banner.Clear(); };
    if (!PlayHooks::LevelDesignerReload)
        PlayHooks::LevelDesignerReload = [](LevelDesigner& painter, std::shared_ptr<const ColorPalette> palette,
                                            std::shared_ptr<const SceneStyle> style) {
            painter.Reload(std::move(palette), std::move(style));
        };
}

}  // namespace ProjectNembra
