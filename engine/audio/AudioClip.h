#pragma once
// Sound as mono PCM: float samples in -1..1 at a fixed sampling frequency. Clips are shared
// read-only between the sources that play them.
//
// A clip may be made on demand: it knows its length from the start, and its samples are
// made by the given function the first time anything reads them (from any thread; the
// first reader makes them, the others wait). A making that throws leaves the clip unmade,
// and the next reader tries again.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    // A clip of `count` samples made by `make` on first use (its result is cut or padded
    // with silence to `count`).
    AudioClip(std::string name, size_t count, int frequency, std::function<std::vector<float>()> make);

    // Any WAV file SDL reads, mixed down to mono; null and an error line when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    // Number of samples.
    int Samples() const { return static_cast<int>(count_); }
    // Seconds.
    float Length() const { return static_cast<float>(count_) / static_cast<float>(frequency_); }
    // The samples (made now if the clip is made on demand).
    const std::vector<float>& Data() const;
    // Whether the samples exist yet.
    bool IsMade() const;

    // Largest absolute sample and root mean square, for checks and levels.
    float Peak() const;
    float Rms() const;

private:
    std::string name_;
    size_t count_;
    int frequency_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> samples_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> isMade_ = false;
};

}  // namespace engine
