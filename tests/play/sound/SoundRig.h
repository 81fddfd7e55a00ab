#pragma once
// Sound objects built in code on the silent audio back end, which records what it was
// asked to play. One rig per test: it starts and ends with a fresh back end.
#include <memory>
#include <string>
#include <vector>

#include "core/registry/EventName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "play/sound/EventBasedSoundEffect.h"

namespace play_test {

struct SoundRig {
    SoundRig() { engine::AudioSystem::Reset(); }
    ~SoundRig() { engine::AudioSystem::Reset(); }
    SoundRig(const SoundRig&) = delete;
    SoundRig& operator=(const SoundRig&) = delete;

    static engine::SilentAudioSystem& Audio() {
        return static_cast<engine::SilentAudioSystem&>(engine::AudioSystem::Get());
    }
    // A short silent clip; only its name is looked at.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.0f));
    }
    // An audio source that stays quiet until asked.
    static engine::AudioSource* Source(engine::Object& o) {
        auto* s = o.AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        return s;
    }
    // A sound object of the event, playing a clip named `clip`.
    static ProjectNembra::EventBasedSoundEffect* Event(ProjectNembra::EventName e, const std::string& clip) {
        engine::Object* o = engine::Object::Create("Sound " + clip);
        o->SetActive(false);  // wakes with its event set
        auto* fx = o->AddComponent<ProjectNembra::EventBasedSoundEffect>();
        fx->_EventName = e;
        fx->AudioSource = Source(*o);
        fx->HitSound = Clip(clip);
        o->SetActive(true);
        return fx;
    }
    // The clip names played so far, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (auto& r : Audio().Played()) out.push_back(r.clip);
        return out;
    }
    // Start times of the clip's voices.
    static std::vector<double> TimesOf(const std::string& clip) {
        std::vector<double> out;
        for (auto& r : Audio().Played())
            if (r.clip == clip) out.push_back(r.startTime);
        return out;
    }
};

}  // namespace play_test
