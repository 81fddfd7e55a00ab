/*
 * Collects pairs of centre colours from two sprites and checks how the list grows, changes and
 * shrinks. Show sets the colours of the base circle and the diamond; Add and Remove read them and
 * use the base colour as the key into centerColors. The list can be filled by hand as well, which
 * lets tests start from duplicate keys that Add would not create. At the end the pairs are passed
 * on to a palette.
 */
#include "ToolsFixture.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/tools/CenterColorDictionary.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

constexpr Color kBaseA{0.1f, 0.2f, 0.3f, 1};
constexpr Color kBaseB{0.4f, 0.5f, 0.6f, 1};
constexpr Color kDiamond1{0.9f, 0.1f, 0.1f, 1};
constexpr Color kDiamond2{0.1f, 0.9f, 0.1f, 1};

class CenterColorDictionaryTest : public ToolsTest {
protected:
    engine::SpriteRenderer* base = nullptr;
    engine::SpriteRenderer* diamond = nullptr;
    CenterColorDictionary* dictionary = nullptr;

    void SetUp() override {
        ToolsTest::SetUp();
        engine::Object* center = engine::Object::Create("Center");
        // Both sprites are children of the object that carries the dictionary, and they exist
        // before it is added.
        base = engine::Object::Create("CenterBaseCircle", center->transform())->AddComponent<engine::SpriteRenderer>();
        diamond = engine::Object::Create("CenterDiamond", center->transform())->AddComponent<engine::SpriteRenderer>();
        dictionary = center->AddComponent<CenterColorDictionary>();
    }
    void Show(Color b, Color d) {
        base->SetColor(b);
        diamond->SetColor(d);
    }
};

TEST_F(CenterColorDictionaryTest, AddWithANewBaseColourAppendsOneEntry) {
    Show(kBaseA, kDiamond1);
    dictionary->Add();
    // Only the base colour changes. The diamond stays the same, so a new entry here shows that the
    // base alone decides.
    Show(kBaseB, kDiamond1);
    dictionary->Add();
    EXPECT_EQ(dictionary->centerColors, (std::vector<CenterColor>{{kBaseA, kDiamond1}, {kBaseB, kDiamond1}}));
}

TEST_F(CenterColorDictionaryTest, AddWithAListedBaseColourChangesOnlyThoseEntriesDiamonds) {
    // The first and third entries share a base colour. Both must take the new diamond, and the one
    // between them must stay as it is.
    dictionary->centerColors = {{kBaseA, kDiamond1}, {kBaseB, kDiamond1}, {kBaseA, kBaseB}};
    Show(kBaseA, kDiamond2);
    dictionary->Add();
    EXPECT_EQ(dictionary->centerColors,
              (std::vector<CenterColor>{{kBaseA, kDiamond2}, {kBaseB, kDiamond1}, {kBaseA, kDiamond2}}));
}

TEST_F(CenterColorDictionaryTest, RemoveDropsEveryEntryWithTheBaseColourInOrder) {
    // The two matching entries have different diamonds, yet both go: the diamond shown plays no
    // part in removal.
    dictionary->centerColors = {{kBaseA, kDiamond1}, {kBaseB, kDiamond1}, {kBaseA, kDiamond2}};
    Show(kBaseA, kDiamond1);
    dictionary->Remove();
    EXPECT_EQ(dictionary->centerColors, (std::vector<CenterColor>{{kBaseB, kDiamond1}}));
}

TEST_F(CenterColorDictionaryTest, RemoveWithAnUnknownBaseColourLeavesTheListUntouched) {
    const std::vector<CenterColor> before{{kBaseA, kDiamond1}, {kBaseB, kDiamond2}};
    dictionary->centerColors = before;
    // This colour is listed as a diamond but not as a base, so matching on the wrong half of a
    // pair would drop the first entry.
    Show(kDiamond1, kDiamond1);
    dictionary->Remove();
    EXPECT_EQ(dictionary->centerColors, before);
}

TEST_F(CenterColorDictionaryTest, ClearEmptiesTheList) {
    dictionary->centerColors = {{kBaseA, kDiamond1}};
    dictionary->Clear();
    EXPECT_TRUE(dictionary->centerColors.empty());
}

TEST_F(CenterColorDictionaryTest, ThePaletteTakesTheCollectedPairs) {
    Show(kBaseA, kDiamond1);
    dictionary->Add();
    Show(kBaseB, kDiamond2);
    dictionary->Add();
    ColorPalette palette;
    palette.GetCenterColors(dictionary->centerColors);
    EXPECT_EQ(palette.centerColors, dictionary->centerColors);
}

TEST_F(CenterColorDictionaryTest, WithoutTheCentreChildrenAddLogsAndChangesNothing) {
    // The object has no children, so there are no sprites to read. Each call logs under its own
    // method name and leaves the list empty.
    auto* bare = engine::Object::Create("Bare")->AddComponent<CenterColorDictionary>();
    bare->Add();
    bare->Remove();
    EXPECT_TRUE(log->HasError("CenterColorDictionary.Add"));
    EXPECT_TRUE(log->HasError("CenterColorDictionary.Remove"));
    EXPECT_TRUE(bare->centerColors.empty());
}

}  // namespace
