#pragma once
// Sound through SDL_mixer: every voice is a mixer channel. Clips are turned into 16-bit
// stereo chunks at the device rate the first time they are played at a given pitch
// (pitch is a resampling, so it is fixed for the life of a voice).
//
// A clip whose samples are still being made (on the sound maker's thread) does not hold
// up the frame: its voice waits, counts as playing, and starts on the first frame after
// the samples are ready. An effect that would start more than kLateStart after it was
// asked for is dropped instead; music always starts.
#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioSystem : public AudioSystem {
public:
    static constexpr std::chrono::milliseconds kLateStart{250};

    // Opens the audio device; null and an error line when there is none.
    static std::unique_ptr<SdlAudioSystem> Open(int channels = 32);
    // Opens the device and installs it as the audio system; without a device the silent
    // system stays (after the error line). Returns whether sound will be heard. Install it
    // at start-up, before anything listens to MuteChanged: listeners stay with the old one.
    static bool Install(int channels = 32);
    ~SdlAudioSystem() override;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

protected:
    void ApplyMute(bool muted) override;

private:
    SdlAudioSystem(int frequency, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
    // Starts the clip on a free channel as the given voice; false when none is free.
    bool Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const PlayParams& params);
    // Starts the waiting voices whose clips are ready; looks again next frame while any wait.
    void StartReady();
    void CheckNextFrame();
    int ChannelOf(VoiceId voice) const;
    void ApplyVolume(int channel);

    struct Channel {
        VoiceId voice = 0;
        float volume = 1;
    };
    struct Cached {
        std::shared_ptr<AudioClip> clip;  // kept alive while its chunk exists
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> pcm;
    };
    int frequency_;
    std::vector<Channel> channels_;
    std::map<std::pair<const AudioClip*, int>, Cached> chunks_;
    struct Waiting {
        VoiceId voice;
        std::shared_ptr<AudioClip> clip;
        PlayParams params;
        std::chrono::steady_clock::time_point asked;
    };
    std::vector<Waiting> waiting_;
    bool checkPosted_ = false;
    // Work posted to the main thread holds this weakly, so it does nothing once the system is gone.
    std::shared_ptr<SdlAudioSystem*> self_ = std::make_shared<SdlAudioSystem*>(this);
    VoiceId next_ = 0;
};

}  // namespace engine
