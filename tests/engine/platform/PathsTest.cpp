// Where the content folder is found when none is given, and the override.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own and makes it the working folder, since the search for
// content looks there too. The working folder belongs to the whole process, so it has to be put
// back afterwards.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::Reset();
        root = fs::temp_directory_path() /
               ("nembra-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was cut short may have left a folder of the same name.
        fs::remove_all(root);
        fs::create_directories(root);
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override {
        // Leave the folder before deleting it; some systems refuse to remove the current working
        // folder.
        fs::current_path(previous);
        fs::remove_all(root);
        Paths::Reset();
    }
    fs::path root, previous;
};

TEST_F(PathsTest, AnAddedPlaceWithLevelsIsFoundFromAnyWorkingFolder) {
    const fs::path content = root / "repo" / "content";
    fs::create_directories(content / "levels");
    EXPECT_FALSE(Paths::HasContent());
    Paths::AddContentCandidate(root / "elsewhere");  // no such folder: passed over
    Paths::AddContentCandidate(content);
    EXPECT_TRUE(Paths::HasContent());
    EXPECT_EQ(Paths::ContentPath(), content);
}

TEST_F(PathsTest, AFolderWithoutLevelsIsNoContent) {
    fs::create_directories(root / "content");  // the working folder's, but empty
    EXPECT_FALSE(Paths::HasContent());
    // With no place accepted, the path still falls back to the working folder's content, so a
    // caller has to ask HasContent to know whether anything is there.
    EXPECT_EQ(Paths::ContentPath(), root / "content");
    fs::create_directories(root / "content" / "levels");
    // The earlier "no" is not remembered: a levels folder made later is noticed on the next call.
    EXPECT_TRUE(Paths::HasContent());
}

TEST_F(PathsTest, TheExecutablesFolderComesFirstAndTheWorkingFolderLast) {
    Paths::AddContentCandidate(root / "repo");
    const auto places = Paths::ContentCandidates();
    // Stops the test here if the list is too short for the indexes below.
    ASSERT_GE(places.size(), 4u);
    EXPECT_EQ(places.front().filename(), "content");
    EXPECT_EQ(places[1].filename(), "content");
    EXPECT_EQ(places[1].parent_path().filename(), "nembra");
    EXPECT_EQ(places[2], root / "repo");
    EXPECT_EQ(places.back(), root / "content");
}

TEST_F(PathsTest, TheOverrideWinsEvenWhenItHoldsNothing) {
    // This folder would be accepted by the normal search, so the result below can come from
    // nothing but the override.
    fs::create_directories(root / "content" / "levels");
    Paths::SetContentDir(root / "mine");
    EXPECT_EQ(Paths::ContentPath(), root / "mine");
    // The folder "mine" was never created; a folder set by hand counts as content without a look
    // inside.
    EXPECT_TRUE(Paths::HasContent());
}

}  // namespace
