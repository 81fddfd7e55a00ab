#pragma once
// Makes the game's sounds from code at start-up: short effects (clicks, blips, pops,
// chimes, thumps, whooshes) and calm music beds that loop without a seam. Every sound has
// a fixed name and length; the same name always gives the same samples.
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

    // A new clip of the named sound; null and an error line for an unknown name.
    static std::shared_ptr<AudioClip> Make(std::string_view name);
    // The named sound, made on first request and kept.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // Makes every sound and adds it to the resources as "<folder>/<name>", so that game
    // code loads them by path like any other clip.
    static void RegisterResources(const std::string& folder = "Audio");
    static void ClearCache();
};

}  // namespace engine
