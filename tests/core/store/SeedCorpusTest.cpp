// The seeds of the stored-value fuzz target are files as the game writes them: one per
// stored value, every payload type among them, byte for byte what Database stores for a
// sample value. When the file format changes this test fails; the seeds are then written
// anew with NEMBRA_WRITE_SEEDS=fuzz/seeds/fuzz_savefile core_tests --gtest_filter='SeedCorpus*'.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "kit/TestDataDir.h"

namespace {
namespace fs = std::filesystem;
using namespace ZelkoraAddOns;
using Bytes = std::vector<std::uint8_t>;

// Ties one stored value to the setter call that writes it. The folder and name must match where
// Database puts the file, since the test builds the path from them.
struct Seed {
    const char* folder;
    const char* name;
    // Deferred in a function so that nothing is written until the test has pointed the data
    // directory at its own folder.
    std::function<void()> store;
};

std::vector<Seed> Seeds() {
    using D = Database;
    using Dist = Database::Distribution;
    return {
        {"djsdf", "PlayfabID", [] { D::SetPlayfabID("7A3F00C1D2E4B5A6"); }},
        {"fhdrh", "MaxScore", [] { D::SetMaxScore(13320); }},
        {"vbfhn", "LogInCounter", [] { D::SetLogInCounter(12); }},
        {"gyhnml", "MaxLevel", [] { D::SetMaxLevel(9); }},
        {"reu5f", "Attempt", [] { D::SetAttempt(21); }},
        {"fgbn67", "TotalLives", [] { D::SetTotalLives(10); }},
        {"34jgnv", "TotalLivesOffline", [] { D::SetTotalLivesOffline(100); }},
        {"hut4v", "PlayedSkins",
         [] {
             // The last pair has no string, so the seed also covers an entry whose optional text
             // is absent.
             D::SetPlayedSkins({{0, "Classic"}, {3, "Moon"}, {4, std::nullopt}});
         }},
        {"jfbt5", "GiftPercentage", [] { D::SetGiftPercentage(75); }},
        {"cxvb45", "ActiveSceneStyleID", [] { D::SetActiveSceneStyleID(0); }},
        {"xzbvrt4", "PlayerIndexOnActiveStyle", [] { D::SetPlayerIndexOnActiveStyle(7); }},
        {"bnmvct", "CanVibrate", [] { D::SetCanVibrate(true); }},
        {"vbngty", "HasSoundEffect", [] { D::SetHasSoundEffect(false); }},
        {"trbnhg", "HasVoted", [] { D::SetHasVoted(true); }},
        {"opnmvb", "LessonsCompleted", [] { D::SetLessonsCompleted(3); }},
        {"tyur56c", "ScreenColorMode", [] { D::SetScreenColorMode(ProjectNembra::ColorMode::Auto); }},
        {"gbnm76", "SkinEarningCounter",
         [] {
             D::SetSkinEarningCounter({{1, 10}, {2, 20}});
         }},
        {"vbgmc", "GiftedSkins",
         [] {
             D::SetGiftedSkins({{8, "Star"}});
         }},
        {"frgbv", "ScoreOfLevel",
         [] {
             D::SetScoreOfLevel({{1, 1200},
                                 {2, 1300},
                                 {3, 1100},
                                 {4, 1500},
                                 {5, 1220},
                                 {6, 1000},
                                 {7, 1400},
                                 {8, 1300},
                                 {9, 1200},
                                 {10, 1100},
                                 {11, 1000}});
         }},
        {"fdvb", "IsCompleted", [] { Dist::SetIsCompleted(true); }},
        {"gjn67", "GDPR", [] { Dist::SetGDPR(false); }},
        {"gbvht", "COPPA", [] { Dist::SetCOPPA(false); }},
        {"gbvdht", "CCPA", [] { Dist::SetCCPA(true); }},
    };
}

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty vector, so a missing seed shows up as a mismatch and not as an
// exception.
Bytes Raw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(SeedCorpus, HoldsEveryStoredValueAsTheGameWritesIt) {
    const fs::path dir = MakeTestDataDir("nembra-seeds");
    // The data directory is set before any setter runs, because the loop looks for the written
    // files under this directory.
    engine::Paths::SetDataDir(dir);
    engine::Settings::Clear();
    Database::ClearCache();
    // The seeds lie beside the content directory: for content at /repo/content this gives
    // /repo/fuzz/seeds/fuzz_savefile.
    const fs::path seeds = fs::path(NEMBRA_CONTENT_DIR).parent_path() / "fuzz" / "seeds" / "fuzz_savefile";
    // Null when the variable is unset, which selects comparing; otherwise its value is the
    // directory to write to.
    const char* rewrite = std::getenv("NEMBRA_WRITE_SEEDS");
    for (const Seed& seed : Seeds()) {
        SCOPED_TRACE(seed.name);
        seed.store();
        // For the first entry this is djsdf/PlayfabID.ser under the data directory.
        const fs::path written = dir / seed.folder / (std::string(seed.name) + ".ser");
        ASSERT_TRUE(fs::exists(written));
        if (rewrite) {
            fs::create_directories(rewrite);
            // Only the file name is kept, so the seeds lie flat in one directory and the names in
            // the list must stay unique even across folders. Without overwrite_existing the copy
            // would fail on a seed that is already there.
            fs::copy_file(written, fs::path(rewrite) / written.filename(), fs::copy_options::overwrite_existing);
            continue;
        }
        // An EXPECT lets the loop go on, so one run reports all the seeds that differ.
        EXPECT_EQ(Raw(seeds / written.filename()), Raw(written)) << "write the seeds anew (see the top of this file)";
    }
    Database::ClearCache();
    engine::Paths::Reset();
    fs::remove_all(dir);
}

}  // namespace
