// Stored progress that cannot be read or decoded, through a start and one attempt: the
// values the game writes then never go over a file it could not read, a damaged file is
// kept aside, the total of best scores is not lowered, and the player is told once.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <tuple>

#include "LevelFlowRig.h"
#include "core/store/Payload.h"
#include "core/store/SaveFile.h"
#include "engine/ui/UIText.h"
#include "kit/ReadFaults.h"
#include "shell/popups/AlertDialog.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;
using ZelkoraAddOns::LevelScore;
namespace Payload = ZelkoraAddOns::Payload;
using readfaults::Fault;
using ZelkoraAddOns::SaveFile;
namespace fs = std::filesystem;

namespace play_test {
namespace {

constexpr std::int32_t kStoredTotal = 13320;

// The progress of a player at level 3: eleven best scores adding up to 13320.
const std::vector<LevelScore> kStoredScores = {{1, 1200}, {2, 1300}, {3, 1100}, {4, 1500},  {5, 1220}, {6, 1000},
                                               {7, 1400}, {8, 1300}, {9, 1200}, {10, 1100}, {11, 1000}};

struct StoredValue {
    const char* folder;
    const char* name;
    bool progress;
    readfaults::Bytes payload;  // what the file holds
};

// The values a start and an attempt write.
const std::vector<StoredValue>& Written() {
    static const std::vector<StoredValue> values = {
        {"gyhnml", "MaxLevel", true, Payload::Encode(std::int32_t{3})},
        {"reu5f", "Attempt", true, Payload::Encode(std::int32_t{21})},
        {"frgbv", "ScoreOfLevel", true, Payload::Encode(kStoredScores)},
        {"fhdrh", "MaxScore", true, Payload::Encode(kStoredTotal)},
        {"fgbn67", "TotalLives", true, Payload::Encode(std::int32_t{5})},
        {"jfbt5", "GiftPercentage", false, Payload::Encode(std::int32_t{50})},
        {"cxvb45", "ActiveSceneStyleID", false, Payload::Encode(std::int32_t{0})},
        {"vbngty", "HasSoundEffect", false, Payload::Encode(false)},
    };
    return values;
}

class StoredProgressTest : public LevelFlowTest, public ::testing::WithParamInterface<std::tuple<Fault, int>> {
protected:
    Fault fault() const { return std::get<0>(GetParam()); }
    const StoredValue& broken() const { return Written()[static_cast<size_t>(std::get<1>(GetParam()))]; }
    fs::path FileOf(const StoredValue& v) const { return dataDir_ / v.folder / (std::string(v.name) + ".ser"); }
    readfaults::Bytes Pack(const StoredValue& v, const std::string& prefix) const {
        return SaveFile::Pack(v.payload, prefix + v.name);
    }

    void SetUp() override {
        LevelFlowTest::SetUp();
        if (const std::string why = readfaults::SkipReason(fault()); !why.empty()) GTEST_SKIP() << why;
        for (const StoredValue& v : Written()) {
            fs::create_directories(FileOf(v).parent_path());
            SaveFile::WriteBytes(FileOf(v), Pack(v, Database::KeyPrefix()));
        }
        readfaults::Make(fault(), FileOf(broken()), Pack(broken(), Database::KeyPrefix()),
                         Pack(broken(), "QUJDREVGR0hJSktM"));
        Database::ClearCache();  // a new run on that folder
    }
    void TearDown() override {
        readfaults::Undo(fault(), FileOf(broken()));
        LevelFlowTest::TearDown();
    }

    // A start, then one attempt that beats the level's stored best, then the next level.
    void StartAndWinOnce() {
        Boot();
        alert = AlertDialog::Build();
        PlayUntilLive(true);
        LevelController& level = *Current().controller;
        level.SetPathTable({{0, 2000}}, 2000);
        level.Path({0, 0}, {200, 0});
        Current().player->transform().SetPosition({80, 0, 0});
        engine::Engine::RunFrames(3);
        Win();
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return afterGame->UIStatus == AfterGameUIStatus::Win; }, 10));
        WaitForLevel();
        engine::Engine::RunFrames(2);
    }

    std::int32_t StoredTotal() const {
        const StoredValue& total = Written()[3];  // MaxScore
        return SaveFile::Read<std::int32_t>(FileOf(total), Database::KeyPrefix() + total.name);
    }

    AlertDialog* alert = nullptr;
};

TEST_P(StoredProgressTest, AStartAndAnAttemptNeverLowerWhatIsStored) {
    const StoredValue& v = broken();
    const fs::path file = FileOf(v);
    const readfaults::Snapshot before = readfaults::Snapshot::Of(file);
    const readfaults::Bytes brokenBytes = before.bytes;

    StartAndWinOnce();

    if (readfaults::IsUnreadable(fault())) {
        EXPECT_EQ(readfaults::Snapshot::Of(file), before) << "the unreadable file was touched";
        EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    } else {
        EXPECT_EQ(readfaults::ReadAll(file.string() + ".damaged"), brokenBytes) << "the damaged file is not kept";
    }
    // The total of best scores is never lowered, whichever file failed.
    if (std::string(v.name) != "MaxScore" || !readfaults::IsUnreadable(fault())) {
        EXPECT_GE(StoredTotal(), kStoredTotal);
    }
    // Progress at stake is said on screen, once.
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->isVisible, v.progress);
    if (v.progress) {
        EXPECT_EQ(alert->_title->Text(), readfaults::IsUnreadable(fault()) ? "Progress Not Read" : "Progress Damaged");
        alert->Hide();
        engine::Engine::RunFrames(5);
        EXPECT_FALSE(alert->isVisible);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Fault, int>>& info) {
    std::string name = std::string(Written()[static_cast<size_t>(std::get<1>(info.param))].name) + "_" +
                       readfaults::Name(std::get<0>(info.param));
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, StoredProgressTest,
                         ::testing::Combine(::testing::Values(Fault::PermissionDenied, Fault::Directory, Fault::Fifo,
                                                              Fault::DamagedBytes, Fault::WrongKey),
                                            ::testing::Range(0, 8)),
                         CaseName);

// ---- counters at their end ----

TEST_F(LevelFlowTest, CountersStopAtTheirEndInsteadOfWrappingRound) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    Database::SetAttempt(kMax);
    Database::SetGiftPercentage(kMax - 10);
    Boot();
    PlayUntilLive(true);
    EXPECT_EQ(Database::Attempt(), kMax);
    Lose();
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return afterGame->UIStatus == AfterGameUIStatus::Lose; }, 10));
    EXPECT_EQ(Database::GiftPercentage(), kMax);
    Database::ClearCache();
    EXPECT_EQ(Database::Attempt(), kMax);
}

}  // namespace
}  // namespace play_test
