#pragma once
// The sound output. Sources ask it to start voices (one playing clip each) and stop them;
// a master mute silences every voice and is announced to listeners. The installed system
// is the silent one until a back end is set: headless runs and tests keep it and read
// what it was asked to play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"

namespace engine {

// One playing clip; 0 is no voice.
using VoiceId = uint64_t;

struct PlayParams {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; above 0
    bool loop = false;
    bool oneShot = false;  // a fire-and-forget sound next to a source's own clip
};

class AudioSystem {
public:
    virtual ~AudioSystem() = default;

    // Starts the clip; 0 when nothing could be started (no clip, no free voice).
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    // A voice plays until stopped or, without loop, until its clip has run out.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    bool Muted() const { return muted_; }
    // Silences (or restores) every voice; listeners hear of changes only.
    void SetMuted(bool muted);
    Event<bool>& MuteChanged() { return muteChanged_; }

    // The installed system (the silent one unless set).
    static AudioSystem& Get();
    // Installs a system; null puts a fresh silent one in its place.
    static void Set(std::unique_ptr<AudioSystem> system);
    // A fresh silent system.
    static void Reset();

protected:
    virtual void ApplyMute(bool /*muted*/) {}

private:
    bool muted_ = false;
    Event<bool> muteChanged_;
};

// Plays nothing and keeps a list of what it was asked. A voice counts as playing for its
// clip's length on the engine's unscaled clock (forever when looping) until stopped.
// Voices whose records were dropped count as finished.
class SilentAudioSystem : public AudioSystem {
public:
    // The oldest quarter of the records is dropped when there are this many.
    static constexpr size_t kMaxRecords = 4096;

    struct Record {
        VoiceId voice = 0;
        std::string clip;
        PlayParams params;
        bool muted = false;  // the master mute when it was started
        double startTime = 0;
        bool stopped = false;
    };

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    const std::vector<Record>& Played() const { return played_; }
    // How many voices of the named clip were started.
    int CountOf(const std::string& clipName) const;
    void ClearRecords() { played_.clear(); }

private:
    const Record* Find(VoiceId voice) const;
    Record* Find(VoiceId voice);

    std::vector<Record> played_;
    std::vector<double> lengths_;  // seconds of each record's voice, for IsPlaying
    VoiceId next_ = 0;
};

}  // namespace engine
