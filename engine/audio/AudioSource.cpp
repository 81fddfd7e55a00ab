/*
 * Starts and controls voices on whichever audio system AudioSystem::Get returns. The source holds
 * voice ids, not sound: voice_ for its own clip and oneShots_ for the overlapping ones, each with
 * its scale so that a volume change can be worked out afresh. Volume and mute meet in
 * EffectiveVolume, which gives the figure sent to the system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem& audio = AudioSystem::Get();
    if (voice_) audio.SetVolume(voice_, EffectiveVolume());
    for (const OneShot& s : oneShots_) audio.SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sending the stored volume through SetVolume again updates each voice; volume_ keeps its
    // value, so unmuting restores it.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    AudioSystem& audio = AudioSystem::Get();
    if (voice_) audio.Stop(voice_);
    voice_ = audio.Play(clip_, {EffectiveVolume(), pitch_, loop_, false});
}

void AudioSource::Stop() {
    if (voice_) AudioSystem::Get().Stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioSystem& audio = AudioSystem::Get();
    // Ended one-shots are dropped here, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
    const float scale = std::max(0.0f, volumeScale);
    if (VoiceId v = audio.Play(clip, {EffectiveVolume(scale), pitch_, false, true})) oneShots_.push_back({v, scale});
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && AudioSystem::Get().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::StopEverything() {
    AudioSystem& audio = AudioSystem::Get();
    Stop();
    for (const OneShot& s : oneShots_) audio.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::OnDisable() { StopEverything(); }
void AudioSource::OnDestroy() { StopEverything(); }

}  // namespace engine
