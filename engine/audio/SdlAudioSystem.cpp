/*
 * Plays clips through SDL_mixer, with one mixer channel per voice. Play starts a clip whose
 * samples exist at once; otherwise the request waits in a list that a callback posted to the main
 * thread looks through until the samples are made. ChunkFor turns a clip into 16-bit stereo at the
 * device's rate and caches the result by clip and pitch. channels_ links mixer channels to voice
 * ids, and an entry keeps its id after the sound runs out, until it is stopped or the channel is
 * reused.
 */
#include "engine/audio/SdlAudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {

// Each failure undoes the steps that succeeded before it, in reverse order.
std::unique_ptr<SdlAudioSystem> SdlAudioSystem::Open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio: no audio subsystem: ", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kDefaultFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error("Audio: cannot open the audio device: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = AudioClip::kDefaultFrequency, outChannels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outChannels);
    // ChunkFor writes interleaved 16-bit stereo, so no other format will do. A different frequency
    // is fine, as the resampling allows for it.
    if (format != AUDIO_S16SYS || outChannels != 2) {
        Log::Error("Audio: the device did not take 16-bit stereo");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    channels = std::max(1, channels);
    Mix_AllocateChannels(channels);
    Log::Info("Audio: opened at ", frequency, " Hz with ", channels, " voices");
    return std::unique_ptr<SdlAudioSystem>(new SdlAudioSystem(frequency, channels));
}

bool SdlAudioSystem::Install(int channels) {
    auto system = Open(channels);
    if (!system) {
        Log::Error("Audio: playing silently");
        return false;
    }
    // Read before Set destroys the old system, then applied to the new one, which starts unmuted.
    // If opening failed, the system already installed stays.
    const bool muted = AudioSystem::Get().Muted();
    AudioSystem::Set(std::move(system));
    AudioSystem::Get().SetMuted(muted);
    return true;
}

SdlAudioSystem::SdlAudioSystem(int frequency, int channels) : frequency_(frequency), channels_(size_t(channels)) {}

SdlAudioSystem::~SdlAudioSystem() {
    // The order matters: channels read straight from the cached sample buffers, so they are halted
    // before the chunks and buffers go, and the device is closed last.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioSystem::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Pitch is rounded to thousandths, so 1.0 and 1.0004 share one entry. The step below uses the
    // rounded value too, so the cached sound does not depend on which pitch came first.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000.0f));
    auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;

    // Resample linearly: one output sample steps through the clip by this much.
    const double step = double(clip->Frequency()) * (pitchKey / 1000.0) / frequency_;
    const auto& in = clip->Data();
    // Counts the output positions up to the last input sample. 100 samples at 22050 Hz on a 44100
    // Hz device give a step of 0.5 and floor(99 / 0.5) + 1 = 199 outputs, the last one exactly on
    // sample 99.
    const size_t outCount = in.empty() ? 0 : size_t(std::floor(double(in.size() - 1) / step)) + 1;
    Cached cached;
    cached.clip = clip;
    // Two values per output sample, left and right, and at least one silent pair so that the
    // buffer is never empty.
    cached.pcm.resize(std::max<size_t>(outCount, 1) * 2, 0);
    for (size_t i = 0; i < outCount; ++i) {
        const double pos = double(i) * step;
        const size_t k = size_t(pos);
        const double f = pos - double(k);
        // Past the last sample there is no neighbour, so the last value is held.
        const float a = in[k], b = k + 1 < in.size() ? in[k + 1] : in[k];
        const float v = std::clamp(static_cast<float>(a + (b - a) * f), -1.0f, 1.0f);
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
        cached.pcm[2 * i] = s;
        cached.pcm[2 * i + 1] = s;
    }
    // The mixer does not copy this buffer; pcm has to live as long as the chunk.
    cached.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(cached.pcm.data()),
                                     static_cast<Uint32>(cached.pcm.size() * sizeof(int16_t)));
    if (!cached.chunk) {
        Log::Error("Audio: cannot prepare ", clip->Name(), ": ", Mix_GetError());
        // Nothing is cached on failure, so a later Play tries again.
        return nullptr;
    }
    // The vector's buffer does not move when the record is moved into the map.
    auto [it, inserted] = chunks_.emplace(key, std::move(cached));
    return it->second.chunk;
}

VoiceId SdlAudioSystem::Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    if (!clip || clip->Samples() == 0) return 0;
    // Asking for the samples now would make them on this thread and hold it up. The voice gets its
    // id at once, so the caller can stop it or change its volume while it waits.
    if (!clip->IsMade()) {
        waiting_.push_back({++next_, clip, params, std::chrono::steady_clock::now()});
        CheckNextFrame();
        return next_;
    }
    // The id is used up only if the start succeeds.
    return Start(next_ + 1, clip, params) ? ++next_ : 0;
}

bool SdlAudioSystem::Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    Mix_Chunk* chunk = ChunkFor(clip, std::clamp(params.pitch, 0.05f, 8.0f));
    if (!chunk) return false;
    // Channel -1 takes the first free one; a loop count of -1 repeats without end.
    const int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        // A channel beyond the table could not be tracked or stopped later, so it is silenced at
        // once.
        if (channel >= 0) Mix_HaltChannel(channel);
        return false;  // every voice is busy
    }
    channels_[size_t(channel)] = {voice, std::clamp(params.volume, 0.0f, 1.0f)};
    // A mixer channel keeps the volume of its previous sound, so it is set for each start.
    ApplyVolume(channel);
    return true;
}

void SdlAudioSystem::CheckNextFrame() {
    // One pending check serves all waiting clips.
    if (checkPosted_) return;
    checkPosted_ = true;
    // The callback holds only a weak pointer, so it does nothing once self_ is gone. It clears
    // checkPosted_ before StartReady, which may need to post the next check.
    MainThread::Post([self = std::weak_ptr<SdlAudioSystem*>(self_)] {
        if (auto system = self.lock()) {
            (*system)->checkPosted_ = false;
            (*system)->StartReady();
        }
    });
}

void SdlAudioSystem::StartReady() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<Waiting> still;
    for (Waiting& w : waiting_) {
        if (!w.clip->IsMade()) {
            still.push_back(std::move(w));
            continue;
        }
        // A late effect would no longer match what made it; music is never too late.
        if (w.params.loop || now - w.asked <= kLateStart) Start(w.voice, w.clip, w.params);
    }
    waiting_ = std::move(still);
    if (!waiting_.empty()) CheckNextFrame();
}

int SdlAudioSystem::ChannelOf(VoiceId voice) const {
    // Stopped and unused entries hold 0, so a search for 0 would find an idle channel.
    if (voice == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

void SdlAudioSystem::Stop(VoiceId voice) {
    // A voice may still be waiting, and must then not start later.
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[size_t(channel)].voice = 0;
}

void SdlAudioSystem::StopAll() {
    waiting_.clear();
    Mix_HaltChannel(-1);
    for (auto& c : channels_) c.voice = 0;
}

bool SdlAudioSystem::IsPlaying(VoiceId voice) const {
    // A voice that waits for its samples already counts as playing.
    for (const Waiting& w : waiting_)
        if (w.voice == voice) return true;
    const int channel = ChannelOf(voice);
    // The table entry outlives the sound, so the mixer is asked whether the channel is still
    // active.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioSystem::SetVolume(VoiceId voice, float volume) {
    // Stored as given; Start clamps it when the voice begins.
    for (Waiting& w : waiting_)
        if (w.voice == voice) w.params.volume = volume;
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[size_t(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(channel);
}

// Mute affects only what the mixer is told, so the stored volume comes back on unmuting. A volume
// of 0.5 becomes 64 of 128.
void SdlAudioSystem::ApplyVolume(int channel) {
    const float v = Muted() ? 0.0f : channels_[size_t(channel)].volume;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

// The argument is not needed: SetMuted has already updated the state that ApplyVolume reads.
void SdlAudioSystem::ApplyMute(bool) {
    for (size_t i = 0; i < channels_.size(); ++i) ApplyVolume(static_cast<int>(i));
}

}  // namespace engine
