#pragma once
// The additive scene "SoundScene": one sound object per game event, the satellites' and
// the buttons' clicks and the music, all with sounds the synthesiser makes. The main scene
// keeps it loaded while sound effects are on and the device is not muted, through Load and
// Unload, which never stack a second copy while one is loaded or on its way.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/EventName.h"

namespace engine {
class AudioClip;
class Scene;
}  // namespace engine

namespace ProjectNembra {

class SoundScene {
public:
    static constexpr const char* kName = "SoundScene";
    // Resource folder of the synthesised sounds.
    static constexpr const char* kFolder = "Audio";

    // The synthesised sound of each event.
    static std::string_view SoundOf(EventName e);
    static constexpr const char* kSelectSound = "select";
    static constexpr const char* kDeselectSound = "deselect";
    static constexpr const char* kClickSound = "click";
    // Resource paths of the music; the third is the lessons' music.
    static std::vector<std::string> MusicClips();

    // Fills a scene with the sound objects; without the music when withMusic is false (the
    // lessons bring their own).
    static void Build(engine::Scene& scene, bool withMusic = true);
    // Adds the synthesised sounds to the resources and the scene's builder to the scene
    // manager (once; later calls do nothing).
    static void Register();

    // Starts an additive load unless the scene is loaded or a load is on its way; returns
    // whether it started one.
    static bool Load();
    // Starts an unload when the scene is loaded or on its way; returns whether it did.
    static bool Unload();
    static bool IsLoadedOrLoading();
};

}  // namespace ProjectNembra
