/*
 * Pins down the save file format layer by layer: Payload turns a value into bytes, Scramble mixes
 * a key into bytes picked by a stride, and SaveFile joins them with gzip and the disk. Write takes
 * a value through Encode, Compress and Scramble to a file; Read undoes those steps in reverse.
 * Hand-written byte lists fix the layout, so an edit that keeps round trips working but moves a
 * byte still fails. Failures arrive as SaveFileError, whose Fault separates Damaged content,
 * Refused values, Missing paths and Io trouble.
 */
#include "core/store/SaveFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/records/ColorMode.h"
#include "core/records/GiftedSkin.h"
#include "core/records/LevelScore.h"
#include "core/records/PlayedSkin.h"
#include "core/records/SkinEarning.h"
#include "core/store/Payload.h"
#include "engine/platform/Log.h"
#include "kit/LogCapture.h"
#include "kit/ReadFaults.h"
#include "kit/TestDataDir.h"

namespace {
namespace fs = std::filesystem;
using namespace ZelkoraAddOns;
using Bytes = std::vector<std::uint8_t>;
using ProjectNembra::ColorMode;

constexpr const char* kKey = "TmVtYnJhS2V5MaxScore";

// A fresh folder per test, so tests can run in parallel.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override { dir_ = MakeTestDataDir("nembra-savefile"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path File(const std::string& name = "MaxScore.ser") const { return dir_ / name; }
    // Gives the bytes as they lie on disk, still scrambled and compressed. A file that cannot be
    // opened comes back as an empty vector, not as an error.
    static Bytes Raw(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void PutRaw(const fs::path& file, const Bytes& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir_;
};

// ---- Payload bytes ---------------------------------------------------------------------

struct GoldenCase {
    const char* name;
    std::function<Bytes()> encode;
    // Decodes the golden bytes and encodes the result again.
    std::function<Bytes(const Bytes&)> roundTrip;
    Bytes expected;
};

// T selects the Encode and Decode pair under test. Where a plain and an optional form exist, the
// call must name the one it wants: std::string("ab") alone would deduce std::string and test the
// plain form instead of OptString.
template <class T>
GoldenCase Golden(const char* name, T value, Bytes expected) {
    // value is captured by copy because the lambda runs in the test's loop, after this function
    // has returned.
    return {name, [value] { return Payload::Encode(value); },
            [](const Bytes& bytes) { return Payload::Encode(Payload::Decode<T>(bytes)); }, std::move(expected)};
}

using OptString = std::optional<std::string>;
using OptScores = std::optional<std::vector<LevelScore>>;

// Numbers are little-endian. A string is a four-byte count and its bytes, with -1 for null. A
// record is a null flag, a count of type indices, a field count, then an id byte before each
// value: LevelScore{3, 250} takes 3 + 5 + 5 = 13 bytes. A list is a null flag, a two-byte count,
// and a four-byte length before each element, which is where the 0x0D in the one-score list comes
// from.
TEST(PayloadTest, EncodesEveryTypeToItsGoldenBytes) {
    const std::vector<GoldenCase> cases = {
        Golden<std::int32_t>("int 250", 250, {0xFA, 0x00, 0x00, 0x00}),
        Golden<std::int32_t>("int -1", -1, {0xFF, 0xFF, 0xFF, 0xFF}),
        Golden<std::int32_t>("int 0x01020304", 0x01020304, {0x04, 0x03, 0x02, 0x01}),
        Golden("bool true", true, {0x01}),
        Golden("bool false", false, {0x00}),
        Golden<OptString>("string ab", std::string("ab"), {0x02, 0x00, 0x00, 0x00, 0x61, 0x62}),
        Golden<OptString>("empty string", std::string(), {0x00, 0x00, 0x00, 0x00}),
        Golden<OptString>("null string", std::nullopt, {0xFF, 0xFF, 0xFF, 0xFF}),
        Golden("colour mode", ColorMode::Light, {0x02, 0x00, 0x00, 0x00}),
        Golden("level score", LevelScore{3, 250},
               {0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0xFA, 0x00, 0x00, 0x00}),
        Golden("list of one level score", std::vector<LevelScore>{{3, 250}},
               {0x00, 0x01, 0x00, 0x0D, 0x00, 0x00, 0x00,  //
                0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0xFA, 0x00, 0x00, 0x00}),
        Golden<OptScores>("empty list", std::vector<LevelScore>{}, {0x00, 0x00, 0x00}),
        Golden<OptScores>("null list", std::nullopt, {0x01}),
        Golden("played skin", PlayedSkin{5, "ab"},
               {0x00, 0x00, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x61, 0x62}),
        Golden("gifted skin without name", GiftedSkin{},
               {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}),
        Golden("skin earning", SkinEarning{2, -1},
               {0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}),
        Golden<std::optional<LevelScore>>("null record", std::nullopt, {0x01}),
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encode(), c.expected);
        // Compares encoded bytes instead of decoded values, since the loop does not know T.
        EXPECT_EQ(c.roundTrip(c.expected), c.expected);
    }
}

// For strings the count tells the two apart, -1 against 0; for lists it is the leading flag, 1
// against 0 followed by a zero count.
TEST(PayloadTest, NullAndEmptyStayDistinct) {
    EXPECT_EQ(Payload::Decode<OptScores>(Bytes{0x01}), std::nullopt);
    EXPECT_EQ(Payload::Decode<OptScores>(Bytes{0x00, 0x00, 0x00}), std::vector<LevelScore>{});
    EXPECT_EQ(Payload::Decode<OptString>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), std::nullopt);
    EXPECT_EQ(Payload::Decode<OptString>(Bytes{0, 0, 0, 0}), std::string());
    // The plain forms read null as empty.
    EXPECT_TRUE(Payload::Decode<std::vector<LevelScore>>(Bytes{0x01}).empty());
    EXPECT_EQ(Payload::Decode<std::string>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), "");
}

// Bytes 2 to 255 must give false, where an ordinary conversion to bool would give true.
TEST(PayloadTest, OnlyTheByteOneReadsAsTrue) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(Payload::Decode<bool>(Bytes{static_cast<std::uint8_t>(byte)}), byte == 1) << byte;
    }
}

TEST(PayloadTest, BytesAfterTheValueAreIgnored) {
    EXPECT_EQ(Payload::Decode<std::int32_t>(Bytes{0xFA, 0, 0, 0, 0x77, 0x88}), 250);
}

// The limit is 65534 bytes, one below 0xFFFF. Encoding refuses a longer string, so it cannot
// produce a count that decoding rejects as damaged.
TEST(PayloadTest, LongestStringRoundTripsAndOneMoreByteIsRefused) {
    const std::string longest(65534, 'x');
    EXPECT_EQ(Payload::Decode<OptString>(Payload::Encode<OptString>(longest)), longest);
    try {
        Payload::Encode<OptString>(std::string(65535, 'x'));
        FAIL() << "a 65535-byte string was encoded";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Fault(), SaveFileFault::Refused);
    }
}

// A short field count is no error: the absent id 0 leaves the first member at 0, and the log line
// names that id.
TEST(PayloadTest, RecordWithMissingFieldKeepsItsStartValueAndLogs) {
    LogCapture log;
    // LevelScore with field count 1: only id 1 (MaxScore) is given.
    const auto score = Payload::Decode<LevelScore>(Bytes{0x00, 0x00, 0x01, 0x01, 0x07, 0, 0, 0});
    EXPECT_EQ(score, (LevelScore{0, 7}));
    EXPECT_TRUE(log.Has("0 is not optional and not set!"));
}

// An unknown id has no known size, so the rest of its record cannot be parsed and the second
// member stays 0 in {4, 0}. The element length of 13 bytes still shows where the next record
// starts, which is why {5, 6} is read whole.
TEST(PayloadTest, UnknownFieldIdStopsTheRecordButNotTheList) {
    LogCapture log;
    const Bytes first = {0x00, 0x00, 0x02, 0x00, 0x04, 0, 0, 0, 0x09, 0x01, 0, 0, 0};  // id 9 is unknown
    const Bytes second = {0x00, 0x00, 0x02, 0x00, 0x05, 0, 0, 0, 0x01, 0x06, 0, 0, 0};
    Bytes list = {0x00, 0x02, 0x00, 0x0D, 0, 0, 0};
    list.insert(list.end(), first.begin(), first.end());
    list.insert(list.end(), {0x0D, 0, 0, 0});
    list.insert(list.end(), second.begin(), second.end());
    EXPECT_EQ(Payload::Decode<std::vector<LevelScore>>(list), (std::vector<LevelScore>{{4, 0}, {5, 6}}));
    EXPECT_TRUE(log.Has("9 not found!"));
    EXPECT_TRUE(log.Has("1 is not optional and not set!"));
}

// The second byte counts type indices, here 2, so 0x05 and 0x06 are skipped and the field count is
// the 0x02 after them.
TEST(PayloadTest, DerivedTypeIndicesArePassedOver) {
    const Bytes bytes = {0x00, 0x02, 0x05, 0x06, 0x02, 0x00, 0x03, 0, 0, 0, 0x01, 0xFA, 0, 0, 0};
    EXPECT_EQ(Payload::Decode<LevelScore>(bytes), (LevelScore{3, 250}));
}

TEST(PayloadTest, NullListElementIsDropped) {
    LogCapture log;
    // One element, one byte long, and that byte is the null flag set to 1.
    const Bytes bytes = {0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01};
    EXPECT_TRUE(Payload::Decode<std::vector<PlayedSkin>>(bytes).empty());
    EXPECT_FALSE(log.lines.empty());
}

TEST(PayloadTest, DamagedPayloadsFail) {
    struct Case {
        const char* name;
        std::function<void()> decode;
    };
    const std::vector<Case> cases = {
        {"empty int", [] { Payload::Decode<std::int32_t>(Bytes{}); }},
        {"int cut short",
         [] {
             Payload::Decode<std::int32_t>(Bytes{1, 2, 3});
         }},
        {"empty bool", [] { Payload::Decode<bool>(Bytes{}); }},
        {"string count 70000",
         [] {
             Payload::Decode<OptString>(Bytes{0x70, 0x11, 0x01, 0x00});
         }},
        {"string count 65535",
         [] {
             // One past the limit: these four bytes read as 0x0000FFFF, a different value from the
             // null marker of four 0xFF bytes.
             Payload::Decode<OptString>(Bytes{0xFF, 0xFF, 0x00, 0x00});
         }},
        {"string count -2",
         [] {
             // -1 stands for null, but -2 has no meaning and is damage.
             Payload::Decode<OptString>(Bytes{0xFE, 0xFF, 0xFF, 0xFF});
         }},
        {"string cut short",
         [] {
             Payload::Decode<OptString>(Bytes{0x05, 0, 0, 0, 'a', 'b'});
         }},
        {"list without count",
         [] {
             Payload::Decode<OptScores>(Bytes{0x00, 0x01});
         }},
        {"list missing an element",
         [] {
             Payload::Decode<OptScores>(Bytes{0x00, 0x01, 0x00});
         }},
        {"element longer than the payload",
         [] {
             Payload::Decode<OptScores>(Bytes{0x00, 0x01, 0x00, 0x40, 0, 0, 0, 0x00, 0x00});
         }},
        {"negative element length",
         [] {
             // Four 0xFF bytes mean null as a string count, but as an element length they are -1
             // and damage.
             Payload::Decode<OptScores>(Bytes{0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
         }},
        {"empty element",
         [] {
             // Length 0 leaves no room even for the null flag. A null element is one byte long, as
             // in NullListElementIsDropped.
             Payload::Decode<OptScores>(Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
         }},
        {"record cut inside a field",
         [] {
             Payload::Decode<LevelScore>(Bytes{0x00, 0x00, 0x02, 0x00, 0x03, 0x00});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            ADD_FAILURE() << "decoded";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Damaged) << e.what();
        }
    }
}

// ---- Scramble -------------------------------------------------------------------------

TEST(ScrambleTest, StrideFollowsTheDecimalDigitsOfTheLength) {
    // The stride is 10 to the power of (digits - 3), and at least 1: 12345 has five digits, giving
    // 10 * 10 = 100. From 1000 bytes up, roughly 100 to 1000 bytes are touched.
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {
        {0, 1}, {1, 1}, {999, 1}, {1000, 10}, {9999, 10}, {10000, 100}, {12345, 100}, {100000, 1000}};
    for (const auto& [length, stride] : cases) EXPECT_EQ(SaveFile::Stride(length), stride) << length;
}

// Zeroed data makes the touched bytes show the key byte itself while the others stay 0. With 12345
// bytes the stride is 100, so byte 500 is step 5 and gets keys[5 % 4] = 'e'.
TEST(ScrambleTest, TouchesExactlyTheBytesAtMultiplesOfTheStride) {
    for (const std::size_t length : {999u, 1000u, 12345u}) {
        SCOPED_TRACE(length);
        const std::size_t stride = SaveFile::Stride(length);
        Bytes data(length, 0);
        SaveFile::Scramble(data, "abcdefghi");  // p = 2: keys c, e, g, i
        const std::uint8_t keys[4] = {'c', 'e', 'g', 'i'};
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint8_t expected = i % stride == 0 ? keys[(i / stride) % 4] : 0;
            ASSERT_EQ(data[i], expected) << "byte " << i;
        }
    }
}

// The step is (length - 1) / 4 rounded down, and the bytes taken are at one to four times that
// step. Twenty bytes give 19 / 4 = 4, so positions 4, 8, 12 and 16. Subtracting 1 first keeps the
// last position inside the key: for "abcd" a step of 1 would reach position 4, past the end.
TEST(ScrambleTest, KeyBytesComeFromMultiplesOfAQuarterOfTheKey) {
    using K = std::array<std::uint8_t, 4>;
    EXPECT_EQ(SaveFile::KeyBytes("x"), (K{'x', 'x', 'x', 'x'}));
    EXPECT_EQ(SaveFile::KeyBytes("abcd"), (K{'a', 'a', 'a', 'a'}));
    EXPECT_EQ(SaveFile::KeyBytes("abcde"), (K{'b', 'c', 'd', 'e'}));
    EXPECT_EQ(SaveFile::KeyBytes("0123456789ABCDEFGHIJ"), (K{'4', '8', 'C', 'G'}));
    // UTF-8 bytes count, not characters: "é" is C3 A9.
    EXPECT_EQ(SaveFile::KeyBytes("\xC3\xA9\xC3\xA9\xC3"), (K{0xA9, 0xC3, 0xA9, 0xC3}));
    // The first byte four times for every key of up to 4 bytes.
    for (const char* key : {"a", "ab", "abc", "abcd"}) EXPECT_EQ(SaveFile::KeyBytes(key), (K{'a', 'a', 'a', 'a'}));
}

TEST(ScrambleTest, ScramblingTwiceGivesTheOriginal) {
    for (const std::size_t length : {0u, 1u, 999u, 1000u, 12345u}) {
        Bytes data(length);
        std::iota(data.begin(), data.end(), std::uint8_t{7});
        Bytes copy = data;
        SaveFile::Scramble(copy, kKey);
        if (length > 0) {
            EXPECT_NE(copy, data);
        }
        SaveFile::Scramble(copy, kKey);
        EXPECT_EQ(copy, data) << length;
    }
}

TEST(ScrambleTest, EmptyKeyIsRefused) {
    Bytes data(4);
    EXPECT_THROW(SaveFile::Scramble(data, ""), SaveFileError);
}

// ---- Files ----------------------------------------------------------------------------

using SaveFileTest = ScratchFolder;

TEST_F(SaveFileTest, FileIsTheScrambledGzipMemberOfThePayload) {
    SaveFile::Write<std::int32_t>(File(), 250, kKey);
    Bytes raw = Raw(File());
    SaveFile::Scramble(raw, kKey);
    // A gzip member has a 10-byte header and an 8-byte trailer, so fewer than 18 bytes cannot be
    // one; the assert also guards the indexing below.
    ASSERT_GE(raw.size(), 18u);
    EXPECT_EQ(raw[0], 0x1F);
    EXPECT_EQ(raw[1], 0x8B);
    EXPECT_EQ(raw[2], 0x08);  // deflate
    EXPECT_EQ(SaveFile::Decompress(raw), (Bytes{0xFA, 0, 0, 0}));
    // Pack must give the same bytes on each call for the same input, so nothing that varies, such
    // as a time stamp, may enter the gzip header.
    EXPECT_EQ(Raw(File()), SaveFile::Pack(Bytes{0xFA, 0, 0, 0}, kKey));
}

// The file carries no type tag: the payload of an int is just its four bytes. Read must be asked
// for the type that was written.
TEST_F(SaveFileTest, EveryPayloadTypeRoundTripsThroughAFile) {
    SaveFile::Write<std::int32_t>(File(), -123456, kKey);
    EXPECT_EQ(SaveFile::Read<std::int32_t>(File(), kKey), -123456);
    SaveFile::Write(File(), true, kKey);
    EXPECT_TRUE(SaveFile::Read<bool>(File(), kKey));
    SaveFile::Write<std::string>(File(), "Zelkora \xC3\xA9", kKey);
    EXPECT_EQ(SaveFile::Read<std::string>(File(), kKey), "Zelkora \xC3\xA9");
    SaveFile::Write(File(), ColorMode::Auto, kKey);
    EXPECT_EQ(SaveFile::Read<ColorMode>(File(), kKey), ColorMode::Auto);
    const std::vector<GiftedSkin> gifts = {{1, "one"}, {2, std::nullopt}, {3, ""}};
    SaveFile::Write(File(), gifts, kKey);
    EXPECT_EQ(SaveFile::Read<std::vector<GiftedSkin>>(File(), kKey), gifts);
    // A list long enough for a file above 1000 bytes, so the stride is not 1.
    std::vector<PlayedSkin> many;
    for (int i = 0; i < 400; ++i) many.push_back({i * 7919, std::to_string(i * 104729)});
    SaveFile::Write(File(), many, kKey);
    EXPECT_GE(fs::file_size(File()), 1000u);
    EXPECT_EQ(SaveFile::Read<std::vector<PlayedSkin>>(File(), kKey), many);
}

TEST_F(SaveFileTest, WritingZeroOverALongerFileLeavesExactlyTheNewMember) {
    // zlib packs every int32 into a member of the same length, so the longer earlier
    // contents are a list and a file with bytes left over after its member.
    const Bytes zero = SaveFile::Pack(Payload::Encode<std::int32_t>(0), kKey);
    SaveFile::Write<std::int32_t>(File(), 0x01020304, kKey);
    SaveFile::Write<std::int32_t>(File(), 0, kKey);
    EXPECT_EQ(Raw(File()), zero);

    SaveFile::Write(File(), std::vector<LevelScore>(50, LevelScore{1, 2}), kKey);
    // Without this the next write might not be over a longer file, and the check after it would
    // prove nothing.
    ASSERT_GT(fs::file_size(File()), zero.size());
    SaveFile::Write<std::int32_t>(File(), 0, kKey);
    EXPECT_EQ(Raw(File()), zero);

    Bytes leftOver = SaveFile::Compress(Payload::Encode<std::int32_t>(0x01020304));
    leftOver.resize(1500, 0x5A);
    PutRaw(File(), leftOver);
    SaveFile::Write<std::int32_t>(File(), 0, kKey);
    EXPECT_EQ(Raw(File()), zero);
    EXPECT_EQ(SaveFile::Read<std::int32_t>(File(), kKey), 0);
}

TEST_F(SaveFileTest, BytesAfterTheGzipMemberAreIgnored) {
    // The unscramble uses the stride of the whole file, trailing bytes included.
    Bytes file = SaveFile::Compress(Payload::Encode<std::int32_t>(77));
    // Resizing has to come before Scramble: 1500 bytes give stride 10, while the bare member is
    // under 1000 bytes and would get stride 1, which Read could not undo.
    file.resize(1500, 0x5A);
    SaveFile::Scramble(file, kKey);
    PutRaw(File(), file);
    EXPECT_EQ(SaveFile::Read<std::int32_t>(File(), kKey), 77);
}

TEST_F(SaveFileTest, DamagedFilesFailAsDamaged) {
    const Bytes good = SaveFile::Pack(Payload::Encode<std::int32_t>(250), kKey);
    auto withBadCheck = good;
    // A gzip member ends with four CRC-32 bytes and four length bytes, hence size - 8 and size -
    // 1.
    withBadCheck[good.size() - 8] ^= 0x01;  // first byte of the CRC-32
    auto withBadLength = good;
    withBadLength[good.size() - 1] ^= 0x01;  // last byte of the stored length
    const Bytes longString = SaveFile::Pack(Bytes{0x70, 0x11, 0x01, 0x00, 'a'}, kKey);  // count 70000
    const struct {
        const char* name;
        Bytes bytes;
        bool isString = false;
    } cases[] = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.end() - 5)},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
        {"bad CRC", withBadCheck},
        {"bad length", withBadLength},
        {"string count 70000", longString, true},
        {"payload cut short", SaveFile::Pack(Bytes{0xFA, 0x00}, kKey)},
        {"written with another key", SaveFile::Pack(Payload::Encode<std::int32_t>(250), "other key")},
        {"not gzip", Bytes(40, 0x33)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutRaw(File(), c.bytes);
        try {
            // This case must be read as a string: as an int its first four bytes are simply 70000
            // and the trailing 'a' is ignored.
            if (c.isString) {
                SaveFile::Read<OptString>(File(), kKey);
            } else {
                SaveFile::Read<std::int32_t>(File(), kKey);
            }
            ADD_FAILURE() << "read";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Damaged) << e.what();
        }
    }
}

// Payload can encode a null string, list or record, but Write refuses one at the top level. A null
// name inside a record is stored, as the gifts in the round-trip test show.
TEST_F(SaveFileTest, ValuesThatCannotBeStoredLeaveTheFileAlone) {
    SaveFile::Write<std::int32_t>(File(), 250, kKey);
    const Bytes before = Raw(File());
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"null string", [&] { SaveFile::Write<OptString>(File(), std::nullopt, kKey); }},
        {"null list", [&] { SaveFile::Write<OptScores>(File(), std::nullopt, kKey); }},
        {"null record", [&] { SaveFile::Write<std::optional<LevelScore>>(File(), std::nullopt, kKey); }},
        {"string of 65535 bytes", [&] { SaveFile::Write<std::string>(File(), std::string(65535, 'a'), kKey); }},
        {"long name inside a list",
         [&] {
             SaveFile::Write(File(), std::vector<PlayedSkin>{{1, std::string(70000, 'a')}}, kKey);
         }},
        {"empty key", [&] { SaveFile::Write<std::int32_t>(File(), 1, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.write();
            ADD_FAILURE() << "written";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Refused) << e.what();
        }
        EXPECT_EQ(Raw(File()), before);
    }
}

TEST_F(SaveFileTest, WriteLeavesNoTemporaryFileAndSurvivesAStaleOne) {
    // Left over by a crash mid-write (of this or another writer): never opened, never used.
    PutRaw(File("MaxScore.ser.tmp"), Bytes(3, 0xEE));
    SaveFile::Write<std::int32_t>(File(), 5, kKey);
    EXPECT_EQ(SaveFile::Read<std::int32_t>(File(), kKey), 5);
    // The stale file keeps its three bytes, so Write must use another name for its own temporary
    // file.
    EXPECT_EQ(Raw(File("MaxScore.ser.tmp")), Bytes(3, 0xEE));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(SaveFileTest, FailedWriteKeepsTheOldFileWhole) {
    if (const std::string why = readfaults::NoDescriptorsSkipReason(); !why.empty()) GTEST_SKIP() << why;
    SaveFile::Write<std::int32_t>(File(), 250, kKey);
    const Bytes before = Raw(File());
    {
        // The inner block ends the limit before Raw has to open the file again.
        readfaults::DescriptorLimit limit;  // the temporary file cannot be created
        try {
            SaveFile::Write<std::int32_t>(File(), 9, kKey);
            ADD_FAILURE() << "written";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Io);
        }
    }
    EXPECT_EQ(Raw(File()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SaveFileTest, MissingFolderOrFileIsReportedAsMissing) {
    PutRaw(File("plain"), {1});
    // The last path goes through a regular file used as a folder; it counts as missing too, not as
    // an Io fault.
    for (const fs::path& path : {File("missing.ser"), dir_ / "no-such-folder" / "x.ser", File("plain") / "x.ser"}) {
        try {
            SaveFile::Read<std::int32_t>(path, kKey);
            ADD_FAILURE() << "read " << path;
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Missing) << path;
        }
    }
    // Write does not create missing folders. Which fault it reports is left open here.
    EXPECT_THROW(SaveFile::Write<std::int32_t>(dir_ / "no-such-folder" / "x.ser", 1, kKey), SaveFileError);
}

TEST_F(SaveFileTest, WhatIsNoRegularFileFailsAtOnceAsUnreadable) {
    using readfaults::Fault;
    for (const Fault fault : {Fault::Directory, Fault::Fifo}) {
        SCOPED_TRACE(readfaults::Name(fault));
        readfaults::Make(fault, File(), {}, {});
        try {
            SaveFile::Read<std::int32_t>(File(), kKey);  // a FIFO with no writer would block a plain open
            ADD_FAILURE() << "read";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Io) << e.what();
        }
    }
    const fs::path device = "/dev/zero";
    // /dev/zero has no end, so reading it to the end would not finish. The check is skipped on
    // systems without the device.
    if (fs::exists(device)) {
        try {
            SaveFile::Read<std::int32_t>(device, kKey);
            ADD_FAILURE() << "read a device";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.Fault(), SaveFileFault::Io) << e.what();
        }
    }
}

TEST_F(SaveFileTest, TwoWritersOfOneFileNeverShowAReaderAnEmptyOrMixedFile) {
    // As two games on one data folder would: each writes its own values over and over while
    // a reader reads. Every read finds one whole value of one writer.
    constexpr int kWrites = 150;
    // The file exists before the reader starts, so a Missing fault would mean that a write took it
    // away for a moment.
    SaveFile::Write<std::int32_t>(File(), 1000, kKey);
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::string firstBad;
    std::mutex badMutex;
    std::atomic<int> failedWrites{0};
    auto writer = [&](std::int32_t base) {
        for (int i = 0; i < kWrites; ++i) {
            // An exception leaving a thread's function ends the program, so failures are counted
            // here and checked after the joins.
            try {
                SaveFile::Write<std::int32_t>(File(), base + i, kKey);
            } catch (const SaveFileError&) {
                ++failedWrites;
            }
        }
    };
    std::thread reader([&] {
        while (!done) {
            try {
                const std::int32_t v = SaveFile::Read<std::int32_t>(File(), kKey);
                if (v < 1000 || v >= 3000) throw SaveFileError(SaveFileFault::Damaged, "value " + std::to_string(v));
            } catch (const SaveFileError& e) {
                // The post-increment gives the old count, so just the first failure stores its
                // text.
                if (badReads++ == 0) {
                    std::lock_guard<std::mutex> lock(badMutex);
                    firstBad = e.what();
                }
            }
        }
    });
    std::thread a(writer, 1000), b(writer, 2000);
    a.join();
    b.join();
    // Set after both writers are joined, so the reader is not stopped while they still write. It
    // is joined in turn before firstBad is read without the lock.
    done = true;
    reader.join();
    EXPECT_EQ(failedWrites.load(), 0);
    EXPECT_EQ(badReads.load(), 0) << firstBad;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "a temporary file is left";
}

}  // namespace
