// The style market in the main scene: the MARKET button opens it over the menu, a title, a
// variant and SELECT store the choice and repaint the level behind the menu with it, and,
// with NEMBRA_MARKET_PICTURES=<folder>, pictures of the market in a dark and a light
// palette are saved there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayHooks.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/market/MarketController.h"
#include "shell/market/body/BodyController.h"
#include "shell/market/body/CellView.h"
#include "shell/market/body/RowCellView.h"
#include "shell/market/panel/FirstOpenAvatarSelect.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/market/title/CellView.h"
#include "shell/market/title/TitleController.h"
#include "shell/menu/MainMenuStyle.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyle.h"

using namespace ProjectNembra;
using engine::Object;
using ZelkoraAddOns::Database;

namespace {

// Runs the real main scene with sound effects off and works the market through its button and the
// cells of its two scrolled lists. The lookup helpers search afresh on each call, so the fixture
// keeps no pointer into the scene.
class MarketSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameScenes::Register();
        Database::SetHasSoundEffect(false);
    }
    // Steps the engine until the game manager exists and its level is waiting, with a limit of
    // 5.0. A fatal assertion leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The tests write the stored style before
    // calling it.
    void StartGame() {
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
    }
    static MarketController* Market() { return Object::FindObjectOfType<MarketController>(true); }
    static engine::UIButton* MarketButton() {
        Object* o = Object::Find("MarketButton");
        return o ? o->GetComponent<engine::UIButton>() : nullptr;
    }
    // Jumps to the title before asking for its cell, since the list must have a cell view at that
    // index for the cast to succeed. OnSelected is then called directly, without a pointer event.
    static void TouchTitle(MarketController& m, int id) {
        engine::ListScroller* list = m.titleController->scroller.Get();
        list->JumpToDataIndex(id);
        auto* cell = dynamic_cast<TitleList::CellView*>(list->CellAt(id));
        ASSERT_NE(cell, nullptr);
        cell->OnSelected();
    }
    // Items sit three to a row, so the index splits into a row and a cell: item 4 is row 4 / 3 =
    // 1, cell 4 % 3 = 1, and item 2 is row 0, cell 2. Unlike the titles, the grid is not scrolled
    // first, so the row must already have its cell view.
    static void TouchItem(MarketController& m, int index) {
        engine::ListScroller* grid = m.bodyController->scroller.Get();
        auto* row = dynamic_cast<BodyList::CellView*>(grid->CellAt(index / 3));
        ASSERT_NE(row, nullptr);
        row->rowCellViews[index % 3]->OnSelected();
    }
};

TEST_F(MarketSceneTest, ATitleAVariantAndSelectStoreTheChoiceAndRepaintTheLevel) {
    // The stored pair starts as style 0 and item 7, so the 3 and 2 expected later both differ from
    // what was there before.
    Database::SetActiveSceneStyleID(0);
    Database::SetPlayerIndexOnActiveStyle(7);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    MarketController* market = Market();
    ASSERT_NE(market, nullptr);
    ASSERT_NE(MarketButton(), nullptr);
    Object* menu = Object::Find("MainMenuCanvas");
    // The market switches off the object in toHide while it is open, which is why the menu's own
    // active flag is read after opening and again after closing.
    ASSERT_EQ(market->toHide.Get(), menu);
    // The menu's painter hands the market its palette.
    EXPECT_EQ(market->colorPalette, Gaming::colorPalette);
    MarketButton()->Click();
    engine::Engine::RunSeconds(0.3f);
    EXPECT_FALSE(market->isHidden);
    EXPECT_FALSE(menu->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(TouchTitle(*market, 3));
    EXPECT_EQ(market->bodyController->displayName->Text(), "Numbers Skin");
    ASSERT_NO_FATAL_FAILURE(TouchItem(*market, 2));
    SkinEarnings& panel = *market->skinEarnings.Get();
    // The label tells a touched item from the stored one: it reads SELECT while item 2 is merely
    // touched, and SELECTED once the click has stored it.
    ASSERT_EQ(panel.Label(), "SELECT");
    int repaints = 0;
    // The handler captures the counter by reference. The connection is declared after the counter
    // and so is destroyed before it.
    engine::ScopedConnection c = Gaming::StyleSetted.Add([&] { ++repaints; });
    panel.selectButton->Click();
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 2);
    EXPECT_EQ(panel.Label(), "SELECTED");
    GameManager* gm = GameManager::Instance.Get();
    ASSERT_TRUE(gm->ActiveSceneStyle);
    EXPECT_EQ(gm->ActiveSceneStyle->Id, 3);
    // At least one announcement is required; the exact number is left open, so a choice that
    // raises the event more than once still passes.
    EXPECT_GE(repaints, 1);
    // Every satellite of the level behind wears one of the new style's letters.
    const auto& letters = gm->ActiveSceneStyle->StringElements;
    // Counted so that a search finding no satellites cannot pass the loop unnoticed; the level
    // behind the menu must show at least two.
    int painted = 0;
    for (OrbitStyle* orbit : engine::Object::FindObjectsOfType<OrbitStyle>()) {
        ++painted;
        EXPECT_NE(std::find(letters.begin(), letters.end(), orbit->TextVal), letters.end())
            << "a satellite still shows \"" << orbit->TextVal << "\"";
    }
    EXPECT_GE(painted, 2);
    // Closing brings the menu back, with the level behind it.
    market->Hide();
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(gm->State(), GameManager::LevelState::Waiting);
}

// Walks through the menu, the market in both palettes and the first avatar choice at 540 by 960.
// Without the environment variable each frame is still drawn and just the saving is skipped, so
// the walk and its checks run either way.
TEST_F(MarketSceneTest, PicturesOfTheMarket) {
    const char* folder = std::getenv("NEMBRA_MARKET_PICTURES");
    constexpr int kW = 540, kH = 960;
    engine::Screen::SetSize(kW, kH);
    engine::HeadlessVideoSystem video(kW, kH);
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    // Undoes the setup on any way out, which matters because a fatal assertion returns from the
    // test early. It is declared after the render system and so destroyed before it: the engine
    // lets go of the pointer while the object still exists.
    struct Detach {
        engine::RenderSystem* r;
        ~Detach() {
            engine::Engine::RemoveSystem(r);
            engine::Screen::SetSize(1080, 1920);
        }
    } detach{&render};
    Database::SetActiveSceneStyleID(0);
    Database::SetPlayerIndexOnActiveStyle(7);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    GameManager* gm = GameManager::Instance.Get();
    const auto save = [&](const char* name) {
        render.DrawFrame();
        if (folder) {
            EXPECT_TRUE(video.SaveScreenshot(std::filesystem::path(folder) / name));
        }
    };
    engine::Engine::RunSeconds(1.2f);
    save("market-menu.png");
    // Each pass loads the first palette of its list, opens the market and closes it again, so the
    // light pass starts from the menu just as the dark one did.
    for (bool dark : {true, false}) {
        const auto& list = dark ? gm->ColorOrganizer.darkPalettes : gm->ColorOrganizer.lightPalettes;
        ASSERT_FALSE(list.empty());
        auto palette = ColorPalette::Load(list.front().path);
        ASSERT_TRUE(palette);
        // Both holders of the palette are changed before the event is raised, so a handler that
        // reads either one finds the new palette. The menu's colours are set by a separate hook
        // afterwards.
        gm->ActivePalette = palette;
        Gaming::colorPalette = palette;
        Gaming::StyleSetted.Raise();
        PlayHooks::SetMainMenuColors();
        engine::Engine::RunSeconds(0.5f);
        MarketButton()->Click();
        engine::Engine::RunSeconds(0.5f);
        save(dark ? "market-dark.png" : "market-light.png");
        MarketController& m = *Market();
        if (dark) {
            ASSERT_NO_FATAL_FAILURE(TouchTitle(m, 2));
            engine::Engine::RunSeconds(0.3f);
            save("market-planets.png");
            ASSERT_NO_FATAL_FAILURE(TouchTitle(m, 1));
            engine::Engine::RunSeconds(0.3f);
            save("market-gems.png");
        } else {
            ASSERT_NO_FATAL_FAILURE(TouchTitle(m, 3));
            ASSERT_NO_FATAL_FAILURE(TouchItem(m, 4));
            engine::Engine::RunSeconds(0.3f);
            save("market-numbers-touched.png");
            m.skinEarnings->selectButton->Click();
            engine::Engine::RunSeconds(0.5f);
            save("market-numbers-selected.png");
        }
        m.Hide();
        engine::Engine::RunSeconds(0.5f);
        save(dark ? "market-closed-dark.png" : "market-closed-light.png");
    }
    // The first avatar choice, which no scene of the game opens, over the menu.
    FirstOpenAvatarSelect* first = FirstOpenAvatarSelect::Build(gm->ActivePalette, gm->SceneStyleOrganizer.Get(0));
    engine::Engine::RunSeconds(0.3f);
    save("first-avatar.png");
    BodyList::BodyController& grid = *first->bodyController.Get();
    // Row 1, cell 1 is item 1 * 3 + 1 = 4, the index read back from the store at the end.
    if (auto* row = dynamic_cast<BodyList::CellView*>(grid.scroller->CellAt(1))) row->rowCellViews[1]->OnSelected();
    first->skinEarnings->selectButton->Click();
    engine::Engine::RunSeconds(0.3f);
    save("first-avatar-chosen.png");
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 4);
}

}  // namespace
