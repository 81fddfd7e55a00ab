/*
 * Renders short effects and looping music beds into float sample buffers and hands them out as
 * audio clips. Small generators add tones and filtered noise into a silent buffer; effects then
 * pass through a shared scale-and-fade step, while beds do their own scaling so that their loop
 * stays whole. The catalogue fixes each sound's name and length, which lets Get return a clip of
 * known length whose samples come later from a stored callback. RegisterResources can hand unmade
 * clips to a small group of threads, and ClearCache stops those threads before it empties the
 * cache.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Lengths, phase steps and filter coefficients are all worked out at this rate, and the clips are
// created with it, so the two must stay the same.
constexpr int kRate = AudioClip::kDefaultFrequency;
constexpr double kTau = 6.283185307179586;

using Samples = std::vector<float>;

// A sound maker's thread that is told to stop gives up the sound it is making: the clip
// stays unmade (its first reader makes it again) and the thread can be joined at once.
struct Cancelled {};
// Null on every thread except those the Maker starts, so a sound made by an ordinary reader runs
// to its end even while the Maker is stopping.
thread_local const std::atomic<bool>* makerStop = nullptr;
// Called from inside the long loops. The load can be relaxed because the flag only asks for an
// early end; no other data is read on the strength of it.
void StopIfAsked() {
    if (makerStop && makerStop->load(std::memory_order_relaxed)) throw Cancelled{};
}

// Rounds the length just as SampleCount does, so an effect's buffer already has the size its clip
// was announced with.
Samples Silence(float seconds) { return Samples(size_t(std::lround(seconds * kRate)), 0.0f); }

// Deterministic white noise in -1..1.
struct Noise {
    uint32_t state;
    // The shift-and-xor steps would stay at zero for ever if they began there, so seed 0 is
    // replaced by 1.
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the state to 0..2 before the shift down. The conversion to float
        // can round the largest states up, so exactly 1.0 is possible and users must allow for it.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Equal temperament: note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz and 57 gives 220
// Hz.
float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Attack, exponential decay (time constant in seconds).
float Envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return static_cast<float>(a * std::exp(-t / decay));
}

// A tone gliding from f0 to f1 (exponentially) with a few harmonics, added at `start`.
struct Tone {
    double start = 0, length = 0.1;
    double f0 = 440, f1 = 440;
    double amp = 0.5, attack = 0.004, decay = 0.05;
    std::vector<float> harmonics{1.0f};  // amplitude of partial n+1
    std::vector<float> ratios;           // optional inharmonic partial ratios (bells)
};

// Mixes into what is already in the buffer and cuts the tone off at the buffer's end. With ratios
// given, their number sets the number of partials and the harmonics serve only as weights.
void AddTone(Samples& out, const Tone& tone) {
    const size_t first = size_t(std::max(0.0, tone.start) * kRate);
    const size_t count = size_t(tone.length * kRate);
    const size_t parts = tone.ratios.empty() ? tone.harmonics.size() : tone.ratios.size();
    // Each partial adds up its own phase. Working the angle out as frequency times time would bend
    // the pitch wrongly during a glide, since the frequency changes from sample to sample.
    std::vector<double> phase(parts, 0.0);
    const bool steady = tone.f1 == tone.f0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        // Polled once in 4096 samples, which costs next to nothing and still ends a long tone
        // quickly.
        if (i % 4096 == 0) StopIfAsked();
        const double t = double(i) / kRate;
        // Equal times give equal musical intervals: a glide from 300 to 1100 Hz is at 300 *
        // sqrt(1100 / 300), about 574 Hz, halfway through. A gliding tone therefore needs both
        // frequencies above zero.
        const double f = steady ? tone.f0 : tone.f0 * std::pow(tone.f1 / tone.f0, std::min(1.0, t / tone.length));
        double v = 0;
        for (size_t p = 0; p < parts; ++p) {
            const double ratio = tone.ratios.empty() ? double(p + 1) : double(tone.ratios[p]);
            // Partials beyond the end of the harmonics list fall back to 1/(p+1), so a ratios list
            // may be the longer of the two.
            const double weight = p < tone.harmonics.size() ? tone.harmonics[p] : 1.0 / double(p + 1);
            phase[p] += kTau * f * ratio / kRate;
            // Higher partials die away sooner, as in struck things.
            const double partial = weight * std::sin(phase[p]);
            // The extra decay grows with the partial's index: after 0.1 s partial 3 is down to
            // exp(-1.8), about 0.17, while the first has only the common envelope.
            v += p == 0 ? partial : partial * std::exp(-t * double(p) * 6.0);
        }
        out[first + i] += static_cast<float>(tone.amp * Envelope(t, tone.attack, tone.decay) * v);
    }
}

// Noise through a resonant band-pass whose centre slides from c0 to c1 Hz.
void AddNoiseSweep(Samples& out, double start, double length, double c0, double c1, double amp, double attack,
                   double decay, uint32_t seed, double q = 2.0) {
    // A state-variable filter: `low` and `band` carry its memory between samples, so the loop must
    // run in order. A fixed seed makes the noise the same on every run.
    Noise noise(seed);
    double low = 0, band = 0;
    const size_t first = size_t(start * kRate);
    const size_t count = size_t(length * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double centre = c0 + (c1 - c0) * (t / length);
        // The centre is held at a sixth of the sample rate, where the coefficient is 2 * sin(pi /
        // 6) = 1. Larger coefficients would bring the filter near the point where it blows up. A
        // sweep aimed higher simply stays at this limit.
        const double f = 2.0 * std::sin(kTau * 0.5 * std::min(centre, kRate / 6.0) / kRate);
        // Dividing the band feedback by q sets the damping: a larger q rings longer and passes a
        // narrower band. `band` is updated before `low`, which uses the new value.
        const double high = noise.Next() - low - band / q;
        band += f * high;
        low += f * band;
        out[first + i] += static_cast<float>(amp * band * Envelope(t, attack, decay));
    }
}

// Scales to the given peak and fades the first and last few milliseconds so that no
// sound starts or stops with a click.
Samples Finish(Samples s, float peak) {
    // A silent buffer keeps top at 0 and skips the scaling, which would otherwise divide by zero.
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0)
        for (float& v : s) v *= peak / top;
    // Both fades are cut to the buffer's length, so very short or empty input is never indexed out
    // of range. They come after the scaling, so a peak lying inside a fade ends up below the
    // requested level.
    const size_t in = std::min(s.size(), size_t(0.002 * kRate));
    const size_t out = std::min(s.size(), size_t(0.012 * kRate));
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
    return s;
}

Samples Click(float seconds) {
    Samples s = Silence(seconds);
    AddNoiseSweep(s, 0, 0.02, 3500, 2500, 1.0, 0.0005, 0.004, 7);
    AddTone(s, {.start = 0,
                .length = seconds,
                .f0 = 1800,
                .f1 = 1500,
                .amp = 0.6,
                .attack = 0.001,
                .decay = 0.012,
                .harmonics = {1.0f},
                .ratios = {}});
    return Finish(std::move(s), 0.5f);
}

// The order of f0 and f1 gives the gesture: select rises from 620 to 940 Hz, deselect falls from
// 860 to 560 Hz.
Samples Blip(float seconds, double f0, double f1) {
    Samples s = Silence(seconds);
    AddTone(s, {.start = 0,
                .length = seconds,
                .f0 = f0,
                .f1 = f1,
                .amp = 0.7,
                .attack = 0.003,
                .decay = 0.035,
                .harmonics = {1.0f, 0.25f, 0.08f},
                .ratios = {}});
    return Finish(std::move(s), 0.5f);
}

Samples Pop(float seconds) {
    Samples s = Silence(seconds);
    AddTone(s, {.start = 0,
                .length = 0.06,
                .f0 = 300,
                .f1 = 1100,
                .amp = 0.8,
                .attack = 0.002,
                .decay = 0.025,
                .harmonics = {1.0f},
                .ratios = {}});
    AddNoiseSweep(s, 0, 0.03, 2000, 900, 0.4, 0.001, 0.008, 11);
    return Finish(std::move(s), 0.55f);
}

// A bell: inharmonic partials with a long tail.
void AddBell(Samples& s, double start, float note, double amp, double decay) {
    const double f = MidiToHz(note);
    AddTone(s, {.start = start,
                .length = std::min(double(s.size()) / kRate - start, decay * 5.0),
                .f0 = f,
                .f1 = f,
                .amp = amp,
                .attack = 0.003,
                .decay = decay,
                .harmonics = {1.0f, 0.35f, 0.2f, 0.1f},
                .ratios = {1.0f, 2.76f, 5.4f, 8.93f}});
}

Samples Chime(float seconds) {
    Samples s = Silence(seconds);
    AddBell(s, 0, 84, 0.6, 0.22);
    AddBell(s, 0.04, 91, 0.35, 0.18);
    return Finish(std::move(s), 0.45f);
}

Samples Hit(float seconds) {
    Samples s = Silence(seconds);
    AddTone(s, {.start = 0,
                .length = seconds,
                .f0 = 140,
                .f1 = 45,
                .amp = 1.0,
                .attack = 0.002,
                .decay = 0.07,
                .harmonics = {1.0f, 0.3f},
                .ratios = {}});
    AddNoiseSweep(s, 0, 0.12, 1200, 300, 0.6, 0.001, 0.03, 23);
    return Finish(std::move(s), 0.7f);
}

// Note i enters at i * gap and rings over the later ones. For "win" the four bells enter at 0,
// 0.11, 0.22 and 0.33 s.
Samples Arpeggio(float seconds, const std::vector<float>& notes, double gap, double decay, float peak) {
    Samples s = Silence(seconds);
    for (size_t i = 0; i < notes.size(); ++i) AddBell(s, double(i) * gap, notes[i], 0.5, decay);
    return Finish(std::move(s), peak);
}

Samples Soft(float seconds, const std::vector<float>& notes, double gap) {
    Samples s = Silence(seconds);
    for (size_t i = 0; i < notes.size(); ++i) {
        // Each note sinks by 1.5% in frequency, about a quarter of a semitone, over the time left
        // in the buffer.
        const double f = MidiToHz(notes[i]);
        AddTone(s, {.start = double(i) * gap,
                    .length = seconds - double(i) * gap,
                    .f0 = f,
                    .f1 = f * 0.985,
                    .amp = 0.5,
                    .attack = 0.02,
                    .decay = 0.25,
                    .harmonics = {1.0f, 0.4f, 0.15f},
                    .ratios = {}});
    }
    return Finish(std::move(s), 0.45f);
}

Samples Whoosh(float seconds, double c0, double c1, uint32_t seed) {
    Samples s = Silence(seconds);
    // The envelope scales with the length, so a whoosh of any duration keeps its shape and is
    // loudest at 30% of it, where the decay overtakes the still rising attack.
    AddNoiseSweep(s, 0, seconds, c0, c1, 1.0, seconds * 0.45, seconds * 0.3, seed, 1.5);
    return Finish(std::move(s), 0.4f);
}

Samples Sparkle(float seconds) {
    Samples s = Silence(seconds);
    const float notes[] = {88, 91, 95, 100, 96};
    for (int i = 0; i < 5; ++i) AddBell(s, 0.07 * i, notes[i], 0.3, 0.12);
    AddNoiseSweep(s, 0, seconds * 0.8, 5000, 9000, 0.08, 0.1, 0.15, 31);
    return Finish(std::move(s), 0.4f);
}

// A looping pad. Every frequency is a whole number of cycles over the loop and every
// envelope repeats with it, and the bells that ring past the end wrap round to the start,
// so the last sample leads straight into the first.
struct Bed {
    // Must equal the length in the catalogue: Synthesize cuts or pads to that length, and either
    // would break the loop.
    float seconds;
    std::vector<std::array<float, 4>> chords;    // MIDI notes
    std::vector<std::pair<float, float>> bells;  // (time, note)
    uint32_t seed;
};

// Builds the loop in steps: partials with whole cycles per loop, crossfaded chord windows, a slow
// swell, wrapped bells, then scaling. Finish is not used because its fades would leave a dip at
// the seam.
Samples Music(const Bed& bed) {
    const size_t n = size_t(std::lround(bed.seconds * kRate));
    Samples s(n, 0.0f);
    constexpr int kTable = 8192;
    // One sine cycle with an extra entry at the end, so that interpolation may read j + 1 when j
    // is 8191. It is filled once and shared by all beds.
    static const std::vector<float> table = [] {
        std::vector<float> t(kTable + 1);
        for (int i = 0; i <= kTable; ++i) t[size_t(i)] = static_cast<float>(std::sin(kTau * i / kTable));
        return t;
    }();
    // Whole cycles per loop for a frequency.
    auto cycles = [&](double hz) { return static_cast<uint64_t>(std::max(1.0, std::round(hz * bed.seconds))); };
    auto sine = [&](uint64_t perLoop, size_t i, uint64_t phase = 0) {
        // The place in the cycle is kept in whole numbers modulo n, so no rounding error builds up
        // and sample n would equal sample 0 exactly.
        const uint64_t k = (perLoop * uint64_t(i) + phase) % uint64_t(n);
        const double pos = double(k) / double(n) * kTable;
        const int j = static_cast<int>(pos);
        const float f = static_cast<float>(pos - j);
        return table[size_t(j)] + (table[size_t(j) + 1] - table[size_t(j)]) * f;
    };

    const size_t chordCount = bed.chords.size();
    const double span = double(n) / double(chordCount);  // samples per chord
    struct Partial {
        uint64_t perLoop;
        float amp;
        uint64_t phase;  // a start phase of its own, so that no moment has every partial in step
    };
    // Start phases are drawn in the order the partials are created, so reordering the loops below
    // changes how a bed sounds.
    Noise phases(bed.seed);
    std::vector<std::vector<Partial>> voices(chordCount);
    for (size_t c = 0; c < chordCount; ++c)
        for (size_t v = 0; v < 4; ++v) {
            const double f = MidiToHz(bed.chords[c][v]);
            const float level = v == 0 ? 0.5f : 0.3f;  // the root sits a little louder
            for (int h = 1; h <= 3; ++h) {
                const float amp = level / float(h * h);
                // Rounding to whole cycles moves the pitch very little: note 60 is 261.6256 Hz,
                // which over 8 s is 2093.005 cycles, kept as 2093, or 261.625 Hz.
                const uint64_t base = cycles(f * h);
                // Two copies a cycle apart over the loop make a slow, soft chorus.
                voices[c].push_back({base, amp * 0.5f, uint64_t((phases.Next() + 1.0f) * 0.5f * float(n))});
                voices[c].push_back({base + 1, amp * 0.5f, uint64_t((phases.Next() + 1.0f) * 0.5f * float(n))});
            }
        }
    // Raised-cosine windows two chords wide, one chord apart: they add up to 1. Chord c's
    // window starts half a chord before its place and covers `width` samples, wrapping.
    const size_t width = size_t(std::ceil(2.0 * span));
    std::vector<float> weight(width);
    for (size_t p = 0; p < width; ++p) {
        // Sine squared is 0 at p = 0, 1 at p = span and 0 again at 2 * span. The next chord's
        // window, one span later, is the matching cosine squared; midway between two peaks each
        // gives 0.5.
        const double w = std::sin(kTau * 0.25 * double(p) / span);
        weight[p] = static_cast<float>(w * w);
    }
    std::vector<float> sums(width);
    for (size_t c = 0; c < chordCount; ++c) {
        // Adding n keeps the value positive for chord 0. With four chords in 8 s a span is 2 s, so
        // chord 0's window opens at 7 s, peaks at 1 s of the next pass and closes at 3 s.
        const double start = std::fmod((double(c) - 0.5) * span + double(n), double(n));
        const size_t first = size_t(std::ceil(start));
        // Where the window start falls between samples the first one lies that far in.
        const double lead = double(first) - start;
        // The chord's partials are summed here in window order first, so the weight and the
        // wrapped write are done once per sample instead of once per partial.
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (const Partial& part : voices[c]) {
            StopIfAsked();
            // The partial's place in the table, stepped a sample at a time round the loop.
            uint64_t k = (part.perLoop * uint64_t(first % n) + part.phase) % uint64_t(n);
            const uint64_t step = part.perLoop % uint64_t(n);
            for (size_t q = 0; q < width; ++q) {
                const double pos = double(k) / double(n) * kTable;
                const int j = static_cast<int>(pos);
                const float f = static_cast<float>(pos - j);
                sums[q] += part.amp * (table[size_t(j)] + (table[size_t(j) + 1] - table[size_t(j)]) * f);
                // Both k and step are below n, so their sum is below 2n and one subtraction brings
                // it back into range without a division.
                k += step;
                if (k >= uint64_t(n)) k -= uint64_t(n);
            }
        }
        for (size_t q = 0; q < width; ++q) {
            // Past two spans the squared sine would rise again, so the window must end here.
            if (double(q) + lead >= 2.0 * span) break;
            // The ready-made weights fit only a window that starts exactly on a sample. Otherwise
            // the weight is computed at the shifted place, so that neighbouring windows still add
            // up to 1.
            const float w = lead == 0 ? weight[q] : [&] {
                const double x = std::sin(kTau * 0.25 * (double(q) + lead) / span);
                return static_cast<float>(x * x);
            }();
            s[(first + q) % n] += w * sums[q];
        }
    }
    const uint64_t swell = 2;  // slow breathing of the whole pad, twice per loop
    // The gain moves between 0.7 and 1.0. The swell count must stay a whole number, or the level
    // would jump at the seam.
    for (size_t i = 0; i < n; ++i) s[i] *= 0.85f + 0.15f * sine(swell, i);
    // Soft bells, wrapped round the loop.
    for (auto [time, note] : bed.bells) {
        // 2.5 s is the five decay times that AddBell allows for a decay of 0.5. A bell at 7.4 s in
        // an 8 s loop thus rings on through the first 1.9 s. Added after the swell, bells do not
        // breathe with the pad.
        Samples bell = Silence(2.5f);
        AddBell(bell, 0, note, 0.18, 0.5);
        const size_t at = size_t(time * kRate);
        for (size_t i = 0; i < bell.size(); ++i) s[(at + i) % n] += bell[i];
    }
    // One gain for the whole loop, bells included, leaves the first and last samples in step.
    float top = 0;
    for (float x : s) top = std::max(top, std::fabs(x));
    if (top > 0)
        for (float& x : s) x *= 0.35f / top;
    return s;
}

// Synthesize picks beds by position, so their order matters. Each chord has exactly four notes
// with the root first, as Music reads four and makes the first one louder.
const std::vector<Bed>& Beds() {
    static const std::vector<Bed> beds = {
        // C major 7, A minor 7, F major 7, G 6
        {8.0f,
         {{48, 64, 67, 71}, {45, 60, 64, 67}, {41, 57, 60, 64}, {43, 59, 62, 64}},
         {{0.5f, 79}, {2.6f, 76}, {4.5f, 72}, {6.7f, 74}},
         3},
        // D minor 9 drift
        {8.0f,
         {{50, 65, 69, 72}, {46, 62, 65, 69}, {43, 62, 67, 70}, {45, 61, 64, 69}},
         {{1.0f, 81}, {3.1f, 77}, {5.2f, 74}, {7.4f, 76}},
         5},
        // E-flat dawn, brighter
        {8.0f,
         {{51, 67, 70, 74}, {48, 63, 67, 70}, {44, 63, 68, 72}, {46, 65, 70, 74}},
         {{0.2f, 82}, {2.2f, 86}, {4.3f, 79}, {6.2f, 84}},
         7},
    };
    return beds;
}

// The transparent comparison lets Get look up a string_view without building a string. No lock
// guards the map, so Get and ClearCache belong on one thread; the maker threads hold their clips
// by pointers of their own and never touch it.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}
}  // namespace

const std::vector<SoundSynth::Sound>& SoundSynth::Catalogue() {
    // Built once and never changed, so pointers to its entries stay valid; Find returns such
    // pointers and the clips' callbacks keep them.
    static const std::vector<Sound> sounds = {
        {"click", 0.06f, false}, {"select", 0.12f, false},   {"deselect", 0.12f, false},  {"pop", 0.12f, false},
        {"chime", 0.9f, false},  {"hit", 0.35f, false},      {"win", 1.4f, false},        {"lose", 1.2f, false},
        {"start", 0.8f, false},  {"continue", 0.7f, false},  {"fairy_show", 0.8f, false}, {"fairy_move", 0.45f, false},
        {"whoosh", 0.5f, false}, {"music_calm", 8.0f, true}, {"music_drift", 8.0f, true}, {"music_dawn", 8.0f, true},
    };
    return sounds;
}

std::vector<std::string> SoundSynth::Names() {
    std::vector<std::string> names;
    for (const Sound& s : Catalogue()) names.push_back(s.name);
    return names;
}

bool SoundSynth::Has(std::string_view name) {
    return std::any_of(Catalogue().begin(), Catalogue().end(), [&](const Sound& s) { return s.name == name; });
}

namespace {

const SoundSynth::Sound* Find(std::string_view name) {
    for (const SoundSynth::Sound& s : SoundSynth::Catalogue())
        if (s.name == name) return &s;
    return nullptr;
}

// Gives a clip its length before any sample exists, so Synthesize must deliver exactly this many.
size_t SampleCount(const SoundSynth::Sound& sound) { return size_t(std::lround(sound.seconds * kRate)); }

// Expects an entry of the catalogue. The last branch takes every name not matched above, so a new
// entry needs its own branch or it will play as the third bed.
Samples Synthesize(const SoundSynth::Sound& sound) {
    const std::string_view name = sound.name;
    const float t = sound.seconds;
    Samples samples;
    if (name == "click") samples = Click(t);
    else if (name == "select") samples = Blip(t, 620, 940);
    else if (name == "deselect") samples = Blip(t, 860, 560);
    else if (name == "pop") samples = Pop(t);
    else if (name == "chime") samples = Chime(t);
    else if (name == "hit") samples = Hit(t);
    else if (name == "win") samples = Arpeggio(t, {72, 76, 79, 84}, 0.11, 0.3, 0.5f);
    else if (name == "lose") samples = Soft(t, {67, 64, 60}, 0.22);
    else if (name == "start") samples = Arpeggio(t, {67, 74}, 0.14, 0.22, 0.45f);
    else if (name == "continue") samples = Arpeggio(t, {72, 79}, 0.1, 0.2, 0.45f);
    else if (name == "fairy_show") samples = Sparkle(t);
    else if (name == "fairy_move") samples = Whoosh(t, 600, 3500, 41);
    else if (name == "whoosh") samples = Whoosh(t, 300, 2500, 43);
    else if (name == "music_calm") samples = Music(Beds()[0]);
    else if (name == "music_drift") samples = Music(Beds()[1]);
    else samples = Music(Beds()[2]);
    // Holds the result to the announced length whatever the generator returned.
    samples.resize(SampleCount(sound), 0.0f);
    return samples;
}

// Makes the samples of the kept clips on a few threads of their own, the longest first, so
// that they are ready soon after the game starts. Stopped and joined at exit.
class Maker {
public:
    ~Maker() { Stop(); }
    void Start(std::vector<std::shared_ptr<AudioClip>> clips) {
        // The old threads must be joined before the flag, the counter and the clip list are reset,
        // since they read all three.
        Stop();
        stop_ = false;
        next_ = 0;
        Beds();  // made here, so that it outlives this maker
        std::stable_sort(clips.begin(), clips.end(),
                         [](const auto& a, const auto& b) { return a->Samples() > b->Samples(); });
        // Filled before the first thread starts and left alone until all are joined, so the
        // threads can read the list without a lock.
        clips_ = std::move(clips);
        // The core count may be reported as 0, so at least 2 is assumed and one core is left free:
        // 8 cores and 16 clips give min(4, 7, 16) = 4 threads, 2 cores give 1.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const size_t count = std::min<size_t>({kMaxThreads, cores - 1, clips_.size()});
        for (size_t t = 0; t < count; ++t)
            threads_.emplace_back([this] {
                makerStop = &stop_;
                // An exception leaving a thread's function would end the program, so a cancelled
                // sound is caught here and the thread simply finishes.
                try {
                    // The atomic increment gives each index to one thread only. The flag is
                    // checked between clips here, and within a sound by StopIfAsked.
                    for (size_t i = next_++; i < clips_.size() && !stop_; i = next_++) clips_[i]->Data();
                } catch (const Cancelled&) {}
            });
    }
    // The flag goes up first so that the joins are short, and the clips are released only when no
    // thread can still read them. Calling it with nothing running does no harm.
    void Stop() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        clips_.clear();
    }

private:
    static constexpr size_t kMaxThreads = 4;
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<AudioClip>> clips_;
    std::atomic<size_t> next_ = 0;
    std::atomic<bool> stop_ = false;
};

Maker& TheMaker() {
    static Maker maker;
    return maker;
}

}  // namespace

// Bypasses the cache: every call synthesizes again on the calling thread and returns a separate
// clip.
std::shared_ptr<AudioClip> SoundSynth::Make(std::string_view name) {
    const Sound* sound = Find(name);
    if (!sound) {
        Log::Error("SoundSynth: no sound named \"", name, "\"");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::string(name), Synthesize(*sound), kRate);
}

std::shared_ptr<AudioClip> SoundSynth::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const Sound* sound = Find(name);
    if (!sound) {
        Log::Error("SoundSynth: no sound named \"", name, "\"");
        return nullptr;
    }
    // The callback keeps only a pointer to the catalogue entry, and the length given here matches
    // what Synthesize returns.
    auto clip = std::make_shared<AudioClip>(std::string(name), SampleCount(*sound), kRate,
                                            [sound] { return Synthesize(*sound); });
    cache.emplace(std::string(name), clip);
    return clip;
}

// Going through Get means the resources and the cache share the same clips. On a repeated call,
// clips already made are left out, and a background start replaces the running threads with new
// ones for the rest.
void SoundSynth::RegisterResources(const std::string& folder, Making making) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const Sound& s : Catalogue()) {
        auto clip = Get(s.name);
        Resources::Add<AudioClip>(folder + "/" + s.name, clip);
        if (!clip->IsMade()) clips.push_back(clip);
    }
    if (making == Making::InBackground && !clips.empty()) TheMaker().Start(std::move(clips));
}

// Clips still held elsewhere live on, but the next Get for the same name creates a new one.
void SoundSynth::ClearCache() {
    TheMaker().Stop();
    Cache().clear();
}

}  // namespace engine
