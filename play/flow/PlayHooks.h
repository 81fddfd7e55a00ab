#pragma once
// The calls the level flow makes into parts of a level or of the main scene whose code
// sits beside it: the level banner, the level painter, the main menu's colours and the
// bombs. Each hook takes the registered component it acts on, so it never outlives it;
// the owner of that part fills its hook once (a plain function of the component). The
// level flow tests the component's registry slot and the hook before each call, and an
// empty hook means the part does nothing. Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace ProjectNembra {

class ColorPalette;
class LevelDesigner;
class LevelScenerio;
class SceneStyle;

class PlayHooks {
public:
    // LevelScenerio.Show(s), Hide() and Clear() of the level banner (Gaming::Scenerio).
    static inline std::function<void(LevelScenerio& banner, const std::string& s)> BannerShow;
    static inline std::function<void(LevelScenerio& banner)> BannerHide;
    static inline std::function<void(LevelScenerio& banner)> BannerClear;

    // LevelDesigner.Reload(palette, style) of the level's painter (Gaming::levelDesigner).
    static inline std::function<void(LevelDesigner& painter, std::shared_ptr<const ColorPalette> palette,
                                     std::shared_ptr<const SceneStyle> style)>
        LevelDesignerReload;

    // Repaints the main menu with the first MainMenuStyle of the loaded scenes; nothing
    // when there is none.
    static inline std::function<void()> SetMainMenuColors;

    // Collects the active bombs under a level's environment (in hierarchy order) and sets
    // each idle.
    static inline std::function<void(engine::Object& environment)> StartBombsIdle;

    // Empties every hook (between tests).
    static void Reset() {
        BannerShow = nullptr;
        BannerHide = nullptr;
        BannerClear = nullptr;
        LevelDesignerReload = nullptr;
        SetMainMenuColors = nullptr;
        StartBombsIdle = nullptr;
    }
};

}  // namespace ProjectNembra
