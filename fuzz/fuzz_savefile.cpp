// Feeds arbitrary bytes to the stored-value reader: as a raw payload of every stored type,
// as a gzip member, and as the file of each stored value (unscrambled with that value's
// key and decoded as its type). Reading must either fail with SaveFileError or give a
// value that writes and reads back unchanged; packing must always unpack to the input.
// The seeds (fuzz/seeds/fuzz_savefile) are the files the game writes, one per value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records/ColorMode.h"
#include "core/records/GiftedSkin.h"
#include "core/records/LevelScore.h"
#include "core/records/PlayedSkin.h"
#include "core/records/SkinEarning.h"
#include "core/store/Database.h"
#include "core/store/Payload.h"
#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"

namespace {
using namespace ZelkoraAddOns;
using Bytes = std::vector<std::uint8_t>;

template <class T>
void DecodeAndRoundTrip(std::span<const std::uint8_t> bytes) {
    std::optional<T> first;
    try {
        first = Payload::Decode<T>(bytes);
    } catch (const SaveFileError&) {
        return;
    }
    const Bytes again = Payload::Encode(*first);
    if (!(Payload::Decode<T>(again) == *first)) __builtin_trap();
}

void DecodeEveryType(std::span<const std::uint8_t> bytes) {
    DecodeAndRoundTrip<std::int32_t>(bytes);
    DecodeAndRoundTrip<bool>(bytes);
    DecodeAndRoundTrip<std::string>(bytes);
    DecodeAndRoundTrip<std::optional<std::string>>(bytes);
    DecodeAndRoundTrip<ProjectNembra::ColorMode>(bytes);
    DecodeAndRoundTrip<std::optional<LevelScore>>(bytes);
    DecodeAndRoundTrip<std::optional<PlayedSkin>>(bytes);
    DecodeAndRoundTrip<std::optional<std::vector<LevelScore>>>(bytes);
    DecodeAndRoundTrip<std::optional<std::vector<PlayedSkin>>>(bytes);
    DecodeAndRoundTrip<std::optional<std::vector<GiftedSkin>>>(bytes);
    DecodeAndRoundTrip<std::optional<std::vector<SkinEarning>>>(bytes);
    DecodeAndRoundTrip<std::vector<PlayedSkin>>(bytes);
}

// Each stored value's name (its key is the prefix and the name) and its payload type.
struct StoredFile {
    const char* name;
    void (*decode)(std::span<const std::uint8_t>);
};

template <class T>
void Decode(std::span<const std::uint8_t> bytes) {
    DecodeAndRoundTrip<T>(bytes);
}

constexpr StoredFile kFiles[] = {
    {"PlayfabID", Decode<std::string>},
    {"MaxScore", Decode<std::int32_t>},
    {"LogInCounter", Decode<std::int32_t>},
    {"MaxLevel", Decode<std::int32_t>},
    {"Attempt", Decode<std::int32_t>},
    {"TotalLives", Decode<std::int32_t>},
    {"TotalLivesOffline", Decode<std::int32_t>},
    {"PlayedSkins", Decode<std::vector<PlayedSkin>>},
    {"GiftPercentage", Decode<std::int32_t>},
    {"ActiveSceneStyleID", Decode<std::int32_t>},
    {"PlayerIndexOnActiveStyle", Decode<std::int32_t>},
    {"CanVibrate", Decode<bool>},
    {"HasSoundEffect", Decode<bool>},
    {"HasVoted", Decode<bool>},
    {"LessonsCompleted", Decode<std::int32_t>},
    {"ScreenColorMode", Decode<ProjectNembra::ColorMode>},
    {"SkinEarningCounter", Decode<std::vector<SkinEarning>>},
    {"GiftedSkins", Decode<std::vector<GiftedSkin>>},
    {"ScoreOfLevel", Decode<std::vector<LevelScore>>},
    {"IsCompleted", Decode<bool>},
    {"GDPR", Decode<bool>},
    {"COPPA", Decode<bool>},
    {"CCPA", Decode<bool>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)silenced;
    const std::span<const std::uint8_t> bytes(data, size);

    DecodeEveryType(bytes);
    try {
        DecodeEveryType(SaveFile::Decompress(bytes));
    } catch (const SaveFileError&) {}
    static const std::string prefix = Database::KeyPrefix();
    for (const StoredFile& file : kFiles) {
        try {
            file.decode(SaveFile::Unpack(Bytes(bytes.begin(), bytes.end()), prefix + file.name));
        } catch (const SaveFileError&) {}
    }
    const std::string key = prefix + "ScoreOfLevel";
    if (SaveFile::Unpack(SaveFile::Pack(bytes, key), key) != Bytes(bytes.begin(), bytes.end())) __builtin_trap();
    return 0;
}
