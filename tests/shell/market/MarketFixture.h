/*
 * Prepares a market test in a fixed order: SetUp makes a content folder and installs recording
 * analytics, Make writes the style files there, builds the market and replaces the callbacks it
 * and its earnings panel call, and Open stores an active style before showing the market. The
 * callbacks push into vectors and counters on the fixture, which tests read afterwards. Accessors
 * such as Panel and Grid reach through the market pointer without a check, so they need Make
 * first. Touch and TouchTitle bring a cell into view and call its selection handler directly.
 */
#pragma once
// The style market over a stand-in menu, with the alert, a catalogue of small styles
// written to the test's own content folder, and a palette with a chosen number of
// satellite colours. The main-scene controller's calls are recorded.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../ShellFixture.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListScroller.h"
#include "kit/services/RecordingAnalytics.h"
#include "shell/market/MarketController.h"
#include "shell/market/body/BodyController.h"
#include "shell/market/body/CellView.h"
#include "shell/market/body/RowCellView.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/market/title/CellView.h"
#include "shell/market/title/TitleController.h"
#include "shell/popups/AlertDialog.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyleOrganizer.h"

class MarketTest : public ShellTest {
protected:
    // The letter and sprite fields are counts; Catalogue generates the elements themselves from
    // them.
    struct StyleSpec {
        int id;
        ProjectNembra::OrbitType type;
        ProjectNembra::EarnType toEarn;
        int letters;
        int sprites;
    };

    ProjectNembra::MarketController* market = nullptr;
    engine::Object* menu = nullptr;
    ProjectNembra::AlertDialog* alert = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    std::filesystem::path contentDir;
    // Filled by the market's own callback, while panelShining is filled by the earnings panel's,
    // so a test can tell which of the two made the call.
    std::vector<bool> shining;
    std::vector<bool> panelShining;
    int logSkins = 0;
    // One inner vector per repaint call, holding its five flags in argument order.
    std::vector<std::vector<bool>> generated;
    // Read through a lambda at the moment the panel asks, so a test can change it after Make.
    bool gameManagerPresent = true;

    void SetUp() override {
        ShellTest::SetUp();
        contentDir = dataDir / "content";
        // An output file stream does not create directories, so without this the style files
        // written by Catalogue would be lost.
        std::filesystem::create_directories(contentDir / "styles");
        engine::Paths::SetContentDir(contentDir);
        analytics = &engine::Services::Install<engine::RecordingAnalytics>(&engine::Services::SetAnalytics);
    }

    // The catalogue used unless a test gives its own: letters, gems (high score), planets,
    // numbers, bubbles (attempts), candy (styles played) and a plain tinted style.
    static std::vector<StyleSpec> DefaultStyles() {
        using ProjectNembra::EarnType;
        using ProjectNembra::OrbitType;
        // Columns are id, type, earn rule, letter count and sprite count. Each id equals its
        // position, which TouchTitle relies on when it uses an id as a data index.
        return {{0, OrbitType::ColorTextSprite, EarnType::DEFAULT, 26, 2},
                {1, OrbitType::ColorSprite, EarnType::HIGH_SCORE, 0, 3},
                {2, OrbitType::Sprite, EarnType::ATTEMPT, 0, 6},
                {3, OrbitType::ColorTextSprite, EarnType::DEFAULT, 10, 1},
                {4, OrbitType::ColorSprite, EarnType::ATTEMPT, 0, 2},
                {5, OrbitType::ColorSprite, EarnType::PLAYED_SKIN, 0, 2},
                {6, OrbitType::ColorSprite, EarnType::DEFAULT, 0, 2}};
    }

    static std::string Name(int id) { return "Style" + std::to_string(id); }

    // Writes one JSON file per spec and returns the entries that point to them. Paths are relative
    // to the content folder, so SetUp must have run.
    ProjectNembra::SceneStyleOrganizer Catalogue(const std::vector<StyleSpec>& specs) {
        ProjectNembra::SceneStyleOrganizer catalogue;
        for (const StyleSpec& s : specs) {
            nlohmann::json j;
            j["Id"] = s.id;
            j["DisplayName"] = Name(s.id);
            j["type"] = static_cast<int>(s.type);
            j["toEarn"] = static_cast<int>(s.toEarn);
            std::vector<std::string> letters;
            // Ten letters give A to J; past 26 the alphabet starts again, so index 26 is A once
            // more.
            for (int i = 0; i < s.letters; ++i) letters.push_back(std::string(1, static_cast<char>('A' + i % 26)));
            j["StringElements"] = letters;
            nlohmann::json sprites = nlohmann::json::array();
            // Shapes alternate from circle, so three sprites give circle, diamond, circle.
            for (int i = 0; i < s.sprites; ++i)
                sprites.push_back({{"name", "s" + std::to_string(i)}, {"shape", i % 2 ? "diamond" : "circle"}});
            j["SpriteElements"] = sprites;
            // One colour per sprite: style 2 of the default list gets six equal ones.
            if (s.type == ProjectNembra::OrbitType::Sprite)
                j["SpriteDominantColors"] = std::vector<std::string>(s.sprites, "#8090A0");
            const std::string path = "styles/" + Name(s.id) + ".json";
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file before anything loads it.
            std::ofstream(contentDir / path) << j.dump();
            ProjectNembra::StylePath entry;
            entry.id = s.id;
            entry.type = s.type;
            entry.DisplayName = Name(s.id);
            entry.path = path;
            entry.exampleVal = s.letters ? "A" : "";
            entry.isColorful = s.type != ProjectNembra::OrbitType::Sprite;
            entry.toEarn = s.toEarn;
            catalogue.sceneStyles.push_back(entry);
        }
        return catalogue;
    }

    // Returns a new object with the same colours on each call, so a test can compare against a
    // fresh Palette() instead of keeping the one the market holds.
    static std::shared_ptr<ProjectNembra::ColorPalette> Palette(int colors = 5) {
        auto p = std::make_shared<ProjectNembra::ColorPalette>();
        p->IsDark = true;
        p->UIColor = engine::Color(0.9f, 0.8f, 0.7f, 1);
        p->backgroundFromColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
        p->backgroundToColor = engine::Color(0.3f, 0.4f, 0.5f, 1);
        p->SuccessColor = engine::Color(0, 0.8f, 0.2f, 1);
        p->ErrorColor = engine::Color(1, 0, 0, 1);
        for (int i = 0; i < colors; ++i) p->circleColors.push_back(engine::Color(0.1f * i, 0.5f, 0.9f, 1));
        return p;
    }

    // Builds the market and lets its first build (a second after it starts) run.
    void Make(int colors = 5, std::vector<StyleSpec> specs = DefaultStyles()) {
        alert = ProjectNembra::AlertDialog::Build();
        menu = engine::Object::Create("Menu");
        market = ProjectNembra::MarketController::Build(menu, Catalogue(specs), Palette(colors));
        market->shining = [this](bool on) { shining.push_back(on); };
        ProjectNembra::SkinEarnings::MainScene& gm = Panel().gameManager;
        gm.present = [this] { return gameManagerPresent; };
        // The list is captured by value because the callback outlives Make. An unknown id gets the
        // first style's type, so the list must not be empty.
        gm.styleType = [this, specs](int id) {
            for (const StyleSpec& s : specs)
                if (s.id == id) return s.type;
            return specs.front().type;
        };
        gm.logSkin = [this] { ++logSkins; };
        gm.generateScene = [this](bool a, bool b, bool c, bool d, bool e) { generated.push_back({a, b, c, d, e}); };
        gm.shining = [this](bool on) { panelShining.push_back(on); };
        engine::Engine::RunSeconds(1.1f);
    }
    void Open(int style, int playerIndex) {
        // Both values are stored before Show, so the market opens with this style and variant as
        // the active ones.
        ZelkoraAddOns::Database::SetActiveSceneStyleID(style);
        ZelkoraAddOns::Database::SetPlayerIndexOnActiveStyle(playerIndex);
        market->Show();
        engine::Engine::RunSeconds(0.3f);
    }

    ProjectNembra::TitleList::TitleController& Titles() { return *market->titleController.Get(); }
    ProjectNembra::BodyList::BodyController& Body() { return *market->bodyController.Get(); }
    ProjectNembra::SkinEarnings& Panel() { return *market->skinEarnings.Get(); }
    engine::ListScroller& Grid() { return *Body().scroller.Get(); }

    // Reads the list data and not the cells, so marked entries scrolled out of view count too.
    std::vector<int> MarkedTitles() {
        std::vector<int> ids;
        for (const auto& d : Titles()._data)
            if (d->Selected()) ids.push_back(d->Id);
        return ids;
    }
    std::vector<int> MarkedItems() {
        std::vector<int> ids;
        for (const auto& d : Body()._data)
            if (d->Selected()) ids.push_back(d->Id);
        return ids;
    }
    // The shown item of a variant (its row scrolled into view).
    ProjectNembra::BodyList::RowCellView* Item(int index) {
        // The quotient is the row and the remainder the column: with three items per row, index 7
        // would be row 2, column 1.
        const int row = index / ProjectNembra::BodyList::CellView::kItemsPerRow;
        // Jumps only when the row has no cell, so a row already shown keeps its scroll position.
        if (!Grid().CellAt(row)) Grid().JumpToDataIndex(row);
        auto* cell = dynamic_cast<ProjectNembra::BodyList::CellView*>(Grid().CellAt(row));
        if (!cell) return nullptr;
        return cell->rowCellViews[index % ProjectNembra::BodyList::CellView::kItemsPerRow].Get();
    }
    // A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void Touch(int index) {
        ProjectNembra::BodyList::RowCellView* item = Item(index);
        ASSERT_NE(item, nullptr) << "item " << index;
        item->OnSelected();
    }
    void TouchTitle(int id) {
        auto* list = Titles().scroller.Get();
        list->JumpToDataIndex(id);
        auto* cell = dynamic_cast<ProjectNembra::TitleList::CellView*>(list->CellAt(id));
        ASSERT_NE(cell, nullptr) << "title " << id;
        cell->OnSelected();
    }
};
