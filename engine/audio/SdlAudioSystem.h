#pragma once
// Sound through SDL_mixer: every voice is a mixer channel. Clips are turned into 16-bit
// stereo chunks at the device rate the first time they are played at a given pitch
// (pitch is a resampling, so it is fixed for the life of a voice).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioSystem : public AudioSystem {
public:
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
    VoiceId next_ = 0;
};

}  // namespace engine
