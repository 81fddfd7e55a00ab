/*
 * Keeps the one installed audio system, handles the master mute and implements the silent system.
 * The silent system works out whether a voice is playing from its start time, length and the
 * clock, since no sound is ever produced.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace engine {
namespace {
// Built on first use, so it does not depend on the order in which globals are initialised.
std::unique_ptr<AudioSystem>& Installed() {
    static std::unique_ptr<AudioSystem> system;
    return system;
}
}  // namespace

void AudioSystem::SetMuted(bool muted) {
    if (muted == muted_) return;
    // Set before ApplyMute, because an implementation may read Muted() there, and listeners are
    // told last, once the change is in force.
    muted_ = muted;
    ApplyMute(muted);
    muteChanged_.Raise(muted);
}

AudioSystem& AudioSystem::Get() {
    auto& s = Installed();
    if (!s) s = std::make_unique<SilentAudioSystem>();
    return *s;
}

// Mute state and listeners belong to the system object, so they are not carried over. References
// from an earlier Get end here.
void AudioSystem::Set(std::unique_ptr<AudioSystem> system) {
    auto& s = Installed();
    if (s) s->StopAll();
    s = system ? std::move(system) : std::make_unique<SilentAudioSystem>();
}

void AudioSystem::Reset() { Set(nullptr); }

VoiceId SilentAudioSystem::Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    if (!clip) return 0;
    Record r;
    // Incremented first, so ids start at 1 and 0 stays free for "no voice".
    r.voice = ++next_;
    r.clip = clip->Name();
    r.params = params;
    r.muted = Muted();
    r.startTime = Time::UnscaledTime();
    // The floor keeps the division below finite. A 3-second clip at pitch 1.5 counts as playing
    // for 2 seconds.
    const float pitch = params.pitch > 0.01f ? params.pitch : 0.01f;
    // A long headless run keeps the recent past only.
    if (played_.size() >= kMaxRecords) {
        played_.erase(played_.begin(), played_.begin() + kMaxRecords / 4);
        lengths_.erase(lengths_.begin(), lengths_.begin() + kMaxRecords / 4);
    }
    played_.push_back(r);
    lengths_.push_back(clip->Length() / pitch);
    return r.voice;
}

void SilentAudioSystem::Stop(VoiceId voice) {
    if (Record* r = Find(voice)) r->stopped = true;
}

void SilentAudioSystem::StopAll() {
    for (Record& r : played_) r.stopped = true;
}

bool SilentAudioSystem::IsPlaying(VoiceId voice) const {
    for (size_t i = 0; i < played_.size(); ++i) {
        const Record& r = played_[i];
        if (r.voice != voice) continue;
        if (r.stopped) return false;
        return r.params.loop || Time::UnscaledTime() - r.startTime < lengths_[i];
    }
    return false;
}

void SilentAudioSystem::SetVolume(VoiceId voice, float volume) {
    // Overwrites the recorded value, so Played() shows the latest volume and not the one at the
    // start.
    if (Record* r = Find(voice)) r->params.volume = volume;
}

// Stopped voices count as well, but only among the records still held.
int SilentAudioSystem::CountOf(const std::string& clipName) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const Record& r) { return r.clip == clipName; }));
}

// The pointer leads into played_, so it must not be kept across a later Play.
const SilentAudioSystem::Record* SilentAudioSystem::Find(VoiceId voice) const {
    for (const Record& r : played_)
        if (r.voice == voice) return &r;
    return nullptr;
}

SilentAudioSystem::Record* SilentAudioSystem::Find(VoiceId voice) {
    for (Record& r : played_)
        if (r.voice == voice) return &r;
    return nullptr;
}

}  // namespace engine
