/*
 * Holds a clip's samples, either given at construction or made on first read, and measures them.
 * Readers go through Data, whose once flag decides which thread does the making, so Peak and Rms
 * can trigger it too. LoadWav produces clips whose samples are ready from the start.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

// count_ is declared before samples_, so it takes the size before the vector is moved away. A
// frequency of 0 or less becomes the default, which keeps Length from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      count_(samples.size()),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency),
      samples_(std::move(samples)) {
    // Uses up the once flag, so Data goes straight to the samples.
    std::call_once(made_, [] {});
    isMade_ = true;
}

AudioClip::AudioClip(std::string name, size_t count, int frequency, std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      count_(count),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency),
      make_(std::move(make)) {}

const std::vector<float>& AudioClip::Data() const {
    std::call_once(made_, [this] {
        if (make_) samples_ = make_();
        // With a count of 1000, a result of 900 samples gains 100 zeros and one of 1200 loses its
        // last 200.
        samples_.resize(count_, 0.0f);
        // Dropped only after success, so a making that throws can be repeated; this also frees
        // whatever the function captured.
        make_ = nullptr;
        // Stored last with release: a thread that sees true through IsMade also sees the finished
        // samples.
        isMade_.store(true, std::memory_order_release);
    });
    return samples_;
}

bool AudioClip::IsMade() const { return isMade_.load(std::memory_order_acquire); }

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        Log::Error("AudioClip: cannot read ", file.string(), ": ", SDL_GetError());
        return nullptr;
    }
    // Convert whatever the file holds to mono 32-bit float at its own rate.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq) < 0) {
        Log::Error("AudioClip: cannot convert ", file.string(), ": ", SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size.
    std::vector<Uint8> work(size_t(length) * std::max(1, cvt.len_mult));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("AudioClip: cannot convert ", file.string(), ": ", SDL_GetError());
        return nullptr;
    }
    // One second of 16-bit stereo at 44100 Hz is 176400 bytes; as mono float it is again 176400
    // bytes, or 44100 samples.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<float> samples(size_t(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // clamp would let NaN through, so non-finite values become silence first.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return std::make_shared<AudioClip>(file.stem().string(), std::move(samples), spec.freq);
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : Data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Sums in double to limit rounding over long clips. Samples 0.6 and -0.8 give sqrt(1.0 / 2), about
// 0.707.
float AudioClip::Rms() const {
    const auto& samples = Data();
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(samples.size())));
}

}  // namespace engine
