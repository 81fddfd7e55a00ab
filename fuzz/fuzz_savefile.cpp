// Feeds arbitrary bytes to the stored-value reader: as a raw payload of every stored type,
// as a gzip member and as a scrambled file. Reading must either fail with SaveFileError or
// give a value that writes and reads back unchanged; packing must always unpack to the input.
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
#include "core/store/Payload.h"
#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"

namespace {
using namespace ZelkoraAddOns;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kKey = "TmVtYnJhS2V5ScoreOfLevel";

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
    try {
        DecodeEveryType(SaveFile::Unpack(Bytes(bytes.begin(), bytes.end()), kKey));
    } catch (const SaveFileError&) {}
    if (SaveFile::Unpack(SaveFile::Pack(bytes, kKey), kKey) != Bytes(bytes.begin(), bytes.end())) __builtin_trap();
    return 0;
}
