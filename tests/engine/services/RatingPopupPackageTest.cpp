// The local rating pop-up package: its display conditions (never after never-show, at
// most once in 24 hours), the state it keeps in the data folder, and the store page.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/RatingPopupPackage.h"
#include "engine/services/Services.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "kit/services/ScriptedUrlOpener.h"

namespace {

using engine::LocalRatingPopupPackage;

// Combines a test data folder with a clock the tests set by hand, so a day can pass without
// waiting and a restart is just another package on the same folder.
class RatingPopupPackageTest : public EngineTest {
protected:
    std::filesystem::path dir;
    // The package's clock in seconds. Tests move it forwards or backwards between showings.
    std::int64_t now = 1'800'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        dir = MakeTestDataDir("nembra-rating-package");
        engine::Paths::SetDataDir(dir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    LocalRatingPopupPackage Package() {
        // The clock function reads now at each call, so a later change to it also reaches packages
        // that already exist.
        return LocalRatingPopupPackage(LocalRatingPopupPackage::DefaultTexts(), [this] { return now; });
    }
    // Shows through the package; true when it made the pop-up.
    static bool Shows(LocalRatingPopupPackage& package) {
        int made = 0;
        const bool shown = package.ShowPopup([&] { ++made; });
        // Ties the return value to the callback: true must go with exactly one call of the maker.
        EXPECT_EQ(shown, made == 1);
        return shown;
    }
    std::filesystem::path StateFile() const { return dir / LocalRatingPopupPackage::kStateFile; }
};

TEST_F(RatingPopupPackageTest, ShowsAtMostOnceInADayAcrossRestarts) {
    {
        auto package = Package();
        EXPECT_TRUE(Shows(package));
        EXPECT_FALSE(Shows(package));
    }
    auto later = Package();  // a new run reads the time of the last showing back
    // Checks both sides of the limit. One second short of the full gap is still too early, and
    // exactly the full gap is enough.
    now += LocalRatingPopupPackage::kSecondsBetweenShowings - 1;
    EXPECT_FALSE(Shows(later));
    now += 1;
    EXPECT_TRUE(Shows(later));
}

TEST_F(RatingPopupPackageTest, AClockSetBackDoesNotHoldThePopupBack) {
    auto package = Package();
    EXPECT_TRUE(Shows(package));
    // The last showing now lies 60 s in the future. It must not count as recent, or a clock set
    // far back would hold the pop-up for just as long.
    now -= 60;
    EXPECT_TRUE(Shows(package));
}

TEST_F(RatingPopupPackageTest, NeverShowIsKeptInTheDataFolderAndEndsEveryShowing) {
    {
        auto package = Package();
        EXPECT_FALSE(package.IsNeverShown());
        package.NeverShow();
        EXPECT_TRUE(package.IsNeverShown());
        EXPECT_FALSE(Shows(package));
    }
    EXPECT_TRUE(std::filesystem::exists(StateFile()));
    auto later = Package();
    // Thirty gaps later the time condition is surely met, so only the stored never-show choice can
    // hold the pop-up back.
    now += 30 * LocalRatingPopupPackage::kSecondsBetweenShowings;
    EXPECT_TRUE(later.IsNeverShown());
    EXPECT_FALSE(Shows(later));
}

TEST_F(RatingPopupPackageTest, ADamagedStateFileIsLoggedAndReadAsNeverShown) {
    // The texts are no JSON at all, an array instead of an object, a flag that is text, and a time
    // that is not a whole number.
    for (const char* text : {"not json", "[1,2]", R"({"neverShow": "yes"})", R"({"lastShown": 1.5})"}) {
        {
            // The inner block closes the stream, so the text is on disk before the package looks
            // for it.
            std::ofstream out(StateFile());
            out << text;
        }
        LogCapture log;
        auto package = Package();
        EXPECT_TRUE(Shows(package)) << text;
        EXPECT_TRUE(log.HasError("rating-popup.json")) << text;
        // Rewritten whole by the showing.
        auto again = Package();
        // The second package is refused only because the showing replaced the damaged file with
        // one that holds a valid time.
        EXPECT_FALSE(Shows(again)) << text;
    }
}

TEST_F(RatingPopupPackageTest, NothingToMakeShowsNothing) {
    auto package = Package();
    // An empty function has nothing to call, so ShowPopup returns false and records no time; the
    // real showing right after it still goes through.
    EXPECT_FALSE(package.ShowPopup({}));
    EXPECT_TRUE(Shows(package)) << "an empty request is not counted as a showing";
}

TEST_F(RatingPopupPackageTest, TheStorePageIsTheStoreLinkOpenedThroughTheUrlOpener) {
    // The scripted opener takes the place of the URL service and only notes addresses, so the test
    // can read them back.
    auto& urls = engine::Services::Install<engine::ScriptedUrlOpener>(&engine::Services::SetUrls);
    engine::Settings::Set("links", {{"store", "https://store.example/app"}});
    auto package = Package();
    package.OpenStorePage();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0], "https://store.example/app");

    // With the link gone nothing more is opened, so the count stays at 1, and the logged error
    // names the missing setting.
    engine::Settings::Clear();
    LogCapture log;
    package.OpenStorePage();
    EXPECT_EQ(urls.opened.size(), 1u);
    EXPECT_TRUE(log.HasError("links.store"));
}

TEST_F(RatingPopupPackageTest, TheShippedTextsOfferEveryButtonAndOpenTheStoreFromFourStars) {
    const auto texts = LocalRatingPopupPackage::DefaultTexts();
    // The question only has to be present, while the button labels are compared word for word.
    EXPECT_FALSE(texts.question.empty());
    EXPECT_EQ(texts.sendLabel, "SEND");
    EXPECT_EQ(texts.notNowLabel, "NOT NOW");
    EXPECT_EQ(texts.neverLabel, "NEVER");
    EXPECT_EQ(texts.minStarsForStore, 4);
}

}  // namespace
