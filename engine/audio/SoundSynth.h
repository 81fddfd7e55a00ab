#pragma once
// Makes the game's sounds from code: short effects (clicks, blips, pops, chimes, thumps,
// whooshes) and calm music beds that loop without a seam. Every sound has a fixed name and
// length; the same name always gives the same samples. The kept clips (Get, the resources)
// know their length at once and make their samples when first read, or earlier on a
// thread of their own, so making them never holds up the start of the game.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundSynth {
public:
    struct Sound {
        std::string name;
        float seconds;
        bool music;  // a looping bed rather than an effect
    };
    // Every sound that can be made, effects first.
    static const std::vector<Sound>& Catalogue();
    static std::vector<std::string> Names();
    static bool Has(std::string_view name);

    // When the samples of the kept clips are made.
    enum class Making {
        OnFirstUse,    // when something first reads them (a run that plays nothing makes none)
        InBackground,  // at once on a worker thread, and by the first reader if it is sooner
    };

    // A new clip of the named sound, its samples made now; null and an error line for an
    // unknown name.
    static std::shared_ptr<AudioClip> Make(std::string_view name);
    // The named sound, kept after the first request; its samples are made on first use.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // Adds every sound to the resources as "<folder>/<name>", so that game code loads them
    // by path like any other clip.
    static void RegisterResources(const std::string& folder = "Audio", Making making = Making::OnFirstUse);
    // Forgets the kept clips (stopping the worker first).
    static void ClearCache();
};

}  // namespace engine
