#pragma once
// A component that plays clips through the installed audio system: its own clip with
// Play / Stop (one voice at a time), and any number of overlapping one-shots. Switching
// the source off stops everything it started.
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Also changes the voices that are playing.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Takes effect from the next Play or PlayOneShot.
    void SetPitch(float pitch) { pitch_ = pitch > 0.01f ? pitch : 0.01f; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source keeps playing at volume 0.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Play the clip when the source is switched on.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // (Re)starts the clip from its beginning; nothing without a clip or while switched off.
    void Play();
    // Stops the clip (one-shots go on).
    void Stop();
    // Plays a clip once at volume x volumeScale without touching the source's own clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // The source's own clip is playing.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume(float scale = 1.0f) const;
    void StopEverything();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    VoiceId voice_ = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
