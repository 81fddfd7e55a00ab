/*
 * Loads JSON, images and sounds through the shared resource cache and checks what comes back and
 * what is logged. A test writes files into a content folder of its own, asks for them by path and
 * type, and compares the result. A second request must give the same object, while a failure gives
 * null and an error with the name. The content folder, the cache, the loaders and the log sink are
 * all global, so the fixture sets them up and puts them back around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/video/Image.h"
#include "kit/TestDataDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The initial values are what LoadValue hands out when a palette cannot be read.
struct Palette {
    std::string name;
    int shades = 0;
};

// A content folder of its own for each test, with the errors it logs.
class ResourcesTest : public ::testing::Test {
protected:
    fs::path dir;
    std::vector<std::string> errors;
    // The sink in place before the test, kept so that TearDown can restore it.
    Log::Sink previous;

    void SetUp() override {
        dir = MakeTestDataDir("nembra-res");
        fs::create_directories(dir / "Palettes");
        Paths::SetContentDir(dir);
        // Drops what an earlier test loaded or registered; otherwise the same path could be
        // answered from the cache.
        Resources::Reset();
        // The sink captures this fixture, so it must be taken out again before the fixture goes.
        previous = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // Comes first, so that nothing logged during the rest of the clean-up lands in this test's
        // list.
        Log::SetSink(previous);
        Resources::Reset();
        Paths::Reset();
        fs::remove_all(dir);
    }
    void Write(const std::string& relative, const std::string& text) {
        // Binary mode keeps the bytes as they are; Windows would otherwise turn each line feed in
        // a WAV file into two bytes.
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    bool ErrorMentions(const std::string& what) const {
        for (const auto& e : errors)
            if (e.find(what) != std::string::npos) return true;
        return false;
    }
    static void RegisterPalette() {
        // at() throws on a missing field and get() on a wrong type. The loader catches neither;
        // the tests below expect null and a logged error for both.
        Resources::RegisterJsonLoader<Palette>([](const nlohmann::json& j) {
            return Palette{j.at("name").get<std::string>(), j.at("shades").get<int>()};
        });
    }
};

TEST_F(ResourcesTest, JsonLoadsByPathWithOrWithoutExtensionAndIsShared) {
    Write("Palettes/Dark.json", R"({"name": "Dark", "shades": 4})");
    auto a = Resources::Load<nlohmann::json>("Palettes/Dark");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ((*a)["shades"], 4);
    // Comparing the pointers shows that the asset is shared and not read again.
    EXPECT_EQ(Resources::Load<nlohmann::json>("Palettes/Dark"), a);
    EXPECT_EQ(Resources::Load<nlohmann::json>("/Palettes\\Dark"), a);  // one spelling per asset
    EXPECT_NE(Resources::Load<nlohmann::json>("Palettes/Dark.json"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, RegisteredLoaderMakesGameTypes) {
    RegisterPalette();
    Write("Palettes/Dark.json", R"({"name": "Dark", "shades": 4})");
    auto p = Resources::Load<Palette>("Palettes/Dark");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "Dark");
    EXPECT_EQ(p->shades, 4);
    EXPECT_TRUE(Resources::IsLoaded<Palette>("Palettes/Dark"));
    // The cache is kept by type as well as by path: a loaded Palette does not count as loaded
    // JSON.
    EXPECT_FALSE(Resources::IsLoaded<nlohmann::json>("Palettes/Dark"));  // by type
}

TEST_F(ResourcesTest, BrokenOrMissingFilesAreReportedByNameAndGiveDefaults) {
    RegisterPalette();
    struct Case {
        const char* what;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"malformed JSON", "Palettes/Broken.json", R"({"name": "Dark", "shades": )"},
        {"wrong value type", "Palettes/Typed.json", R"({"name": "Dark", "shades": "many"})"},
        {"missing field", "Palettes/Short.json", R"({"name": "Dark"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors of the case before would otherwise satisfy the checks below.
        errors.clear();
        Write(c.file, c.text);
        // Takes off the extension, so "Palettes/Broken.json" is requested as "Palettes/Broken".
        const std::string path = fs::path(c.file).replace_extension().generic_string();
        EXPECT_EQ(Resources::Load<Palette>(path), nullptr);
        // Load tells of the failure with null, while LoadValue always has a value to return and
        // gives a default one.
        const Palette value = Resources::LoadValue<Palette>(path);
        EXPECT_EQ(value.shades, 0);
        EXPECT_TRUE(value.name.empty());
        ASSERT_FALSE(errors.empty());
        // The path was asked for without an extension, so the full file name shows that the error
        // names the file that was tried.
        EXPECT_TRUE(ErrorMentions(fs::path(c.file).filename().string())) << errors.front();
    }
    errors.clear();
    EXPECT_EQ(Resources::Load<nlohmann::json>("Palettes/Nowhere"), nullptr);
    EXPECT_TRUE(ErrorMentions("Palettes/Nowhere"));
}

TEST_F(ResourcesTest, AMendedFileLoadsOnTheNextTry) {
    Write("Palettes/Later.json", "{ not json");
    EXPECT_EQ(Resources::Load<nlohmann::json>("Palettes/Later"), nullptr);
    // The failure above must not be kept in the cache, or this corrected file would never be read.
    Write("Palettes/Later.json", R"({"ok": true})");
    auto j = Resources::Load<nlohmann::json>("Palettes/Later");
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE((*j)["ok"].get<bool>());
}

TEST_F(ResourcesTest, TypesWithoutLoaderAreRefused) {
    Write("Palettes/Dark.json", "{}");
    // The file is valid; what is missing is RegisterPalette, and the Reset in SetUp has cleared
    // the loaders of other tests.
    EXPECT_EQ(Resources::Load<Palette>("Palettes/Dark"), nullptr);
    EXPECT_TRUE(ErrorMentions("no loader"));
}

TEST_F(ResourcesTest, ImagesLoadFromPngAndBrokenOnesGiveNull) {
    auto made = Image::Create(3, 2);
    // Off the diagonal of a 3 by 2 image's corners, in the second row, so a wrong row order on
    // saving or loading would show up.
    made->SetPixel(1, 1, Color(1, 0, 0, 1));
    ASSERT_TRUE(made->SavePng(dir / "dot.png"));
    auto img = Resources::Load<Image>("dot");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Width(), 3);
    EXPECT_EQ(img->Height(), 2);
    EXPECT_NEAR(img->GetPixel(1, 1).r, 1.0f, 0.01f);
    EXPECT_EQ(Resources::Load<Image>("dot"), img);

    Write("bad.png", "this is no picture");
    EXPECT_EQ(Resources::Load<Image>("bad"), nullptr);
    EXPECT_TRUE(ErrorMentions("bad.png"));
}

// A 16-bit stereo WAV file.
std::string Wav(int rate, const std::vector<std::pair<int16_t, int16_t>>& frames) {
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    // A frame takes 4 bytes: two channels of 2 bytes.
    const uint32_t data = uint32_t(frames.size() * 4);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + data);
    out += "WAVEfmt ";
    // Length of the format fields that follow, up to the data chunk.
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(uint32_t(rate));
    // Bytes per second: at 22050 frames of 4 bytes this is 88200.
    u32(uint32_t(rate) * 4);
    // Bytes per frame, then bits per sample.
    u16(4);
    u16(16);
    out += "data";
    u32(data);
    for (auto [l, r] : frames) {
        u16(uint16_t(l));
        u16(uint16_t(r));
    }
    return out;
}

TEST_F(ResourcesTest, WavClipsAreMixedToMonoAtTheirOwnRate) {
    // 16384 is half of full scale (32768), so the left channel is 0.5, the right 0 and their mean
    // 0.25. 2205 frames at 22050 per second last 0.1 s.
    std::vector<std::pair<int16_t, int16_t>> frames(2205, {16384, 0});
    // The lowest 16-bit value in both channels must come out as -1.
    frames.back() = {-32768, -32768};
    Write("blip.wav", Wav(22050, frames));
    auto clip = Resources::Load<AudioClip>("blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), 2205);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-4f);
    EXPECT_NEAR(clip->Data().front(), 0.25f, 0.01f);  // the mean of the two channels
    EXPECT_NEAR(clip->Data().back(), -1.0f, 0.01f);
    // Starts like a WAV file, so looking at the first four letters is not enough to refuse it.
    Write("noise.wav", "RIFF....not a wave");
    EXPECT_EQ(Resources::Load<AudioClip>("noise"), nullptr);
    EXPECT_TRUE(ErrorMentions("noise.wav"));
}

TEST_F(ResourcesTest, SynthesisedSoundsAreFoundByPath) {
    // No file is written in this test; the sounds are found under this prefix without one.
    SoundSynth::RegisterResources("Audio");
    auto click = Resources::Load<AudioClip>("Audio/click");
    ASSERT_NE(click, nullptr);
    // Both ways lead to the same clip, not to a copy.
    EXPECT_EQ(click, SoundSynth::Get("click"));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
