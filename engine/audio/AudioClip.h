#pragma once
// Sound as mono PCM: float samples in -1..1 at a fixed sampling frequency. Clips are shared
// read-only between the sources that play them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    // Any WAV file SDL reads, mixed down to mono; null and an error line when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    // Number of samples.
    int Samples() const { return static_cast<int>(samples_.size()); }
    // Seconds.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }
    const std::vector<float>& Data() const { return samples_; }

    // Largest absolute sample and root mean square, for checks and levels.
    float Peak() const;
    float Rms() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

}  // namespace engine
