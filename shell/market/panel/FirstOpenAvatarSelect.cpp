/*
 * Sets up the first avatar choice in two stages. Build creates the canvas, grid and style panel
 * and wires them to each other; Start then turns the style's letters into records and loads them
 * into the grid. The grid and panel are the market's own classes, switched to this use by their
 * IsForFirstOpen flags. From then on touches are handled by the grid's controller, which reaches
 * the panel through this screen's skinEarnings.
 */
#include "shell/market/panel/FirstOpenAvatarSelect.h"

#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/market/ViewPicks.h"
#include "shell/market/body/BodyController.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyle.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

void FirstOpenAvatarSelect::Start() {
    BodyList::BodyController* grid = bodyController.Get();
    if (grid) grid->_data.clear();
    // Written before the grid is checked, so the stored index is reset even on a screen without a
    // grid.
    Database::SetPlayerIndexOnActiveStyle(-2);
    if (!grid) return;
    const ColorPalette& p = colorPalette ? *colorPalette : UIBuilder::PaletteOr(nullptr);
    // A missing style is replaced by the fallback, so the code below can use style without a null
    // check.
    const std::shared_ptr<const SceneStyle> style = _sceneStyle ? _sceneStyle : SceneStyle::Fallback();
    // The choice is stored with the style whose letters are offered.
    if (SkinEarnings* panel = skinEarnings.Get()) {
        panel->_id = style->Id;
        panel->_type = style->type;
    }
    // Reported here, ahead of the loop, to give one line per start and not one per letter. The
    // letters are still offered, without a sprite.
    if (style->SpriteElements.empty())
        engine::Log::Error("FirstOpenAvatarSelect: the style \"", style->DisplayName, "\" has no sprites");
    if (p.circleColors.empty()) engine::Log::Error("FirstOpenAvatarSelect: the palette has no satellite colours");
    // The letters set the number of records, not the sprites: 5 letters and 2 sprites give 5
    // records, with sprites drawn at random and repeated. A style without letters leaves the grid
    // empty.
    for (size_t i = 0; i < style->StringElements.size(); ++i) {
        auto d = std::make_shared<BodyList::Data>();
        // Id has to match the position in the grid, since the grid's controller finds the touched
        // record by that number.
        d->Id = static_cast<int>(i);
        if (!style->SpriteElements.empty())
            d->exampleSprite = SpriteFactory::Get(ViewPicks::Rand(style->SpriteElements));
        d->isColorful = true;
        d->exampleVal = style->StringElements[i];
        d->colorBackgroundLight = p.backgroundToColor;
        d->colorBackgroundDark = p.backgroundFromColor;
        d->colorOrbit = p.circleColors.empty() ? engine::Color::White() : ViewPicks::Rand(p.circleColors);
        grid->_data.push_back(std::move(d));
    }
    if (engine::ListScroller* list = grid->scroller.Get()) {
        // Set here as well as in the controller's own Start, so the reload works whichever of the
        // two starts first. The reload comes last because it needs the finished records.
        list->SetDataSource(grid);
        list->SetScrollPosition(0);
        list->ReloadData();
    }
}

FirstOpenAvatarSelect* FirstOpenAvatarSelect::Build(std::shared_ptr<const ColorPalette> palette,
                                                    std::shared_ptr<const SceneStyle> style, engine::Scene* scene) {
    const ColorPalette& p = palette ? *palette : UIBuilder::PaletteOr(nullptr);
    engine::Object* holder = UIBuilder::Holder("FirstOpenAvatarSelect", scene);
    engine::Object& canvas = UIBuilder::Canvas(*holder, "FirstOpenAvatarCanvas", 260)->gameObject();
    engine::Object* panel = UIBuilder::Stretched(canvas, "FirstOpenAvatarPanel");
    UIBuilder::Stretched(*panel, "Background")->AddComponent<engine::UIImage>()->SetColor(p.backgroundToColor);
    UIBuilder::Text(*panel, "Title", {0, 760}, {960, 120}, kTitle, 64, p.UIColor, true);
    UIBuilder::Image(*panel, "GridBackground", {0, 0}, {960, 1240}, Algorithms::Alpha(p.backgroundFromColor, 0.5f),
                     UIBuilder::RoundedSprite({960, 1240}, 60));
    engine::Object* rows = UIBuilder::Element(*panel, "Grid", {0, 0}, {900, 1200});
    auto* list = rows->AddComponent<engine::ListScroller>();
    auto* grid = rows->AddComponent<BodyList::BodyController>();
    grid->scroller = list;
    grid->debugger = rows->GetComponent<engine::RectTransform>();
    // Sends touches to this screen's panel; without it the controller would look for a market.
    grid->IsForFirstOpen = true;
    list->SetDataSource(grid);
    SkinEarnings* earnings = SkinEarnings::Build(*panel, {0, -760}, {560, 130});
    earnings->IsForFirstOpen = true;
    earnings->bgColorSelectBtn = p.SuccessColor;
    earnings->colorUI = p.backgroundToColor;
    // Letter indexes start at 0, so -1 matches none of them and the panel begins without a choice.
    earnings->SetupInfo(-1);
    auto* screen = holder->AddComponent<FirstOpenAvatarSelect>();
    screen->skinEarnings = earnings;
    screen->bodyController = grid;
    // The pointer is handed over as it came, so a null palette stays null and Start picks the
    // replacement again for itself.
    screen->colorPalette = std::move(palette);
    screen->_sceneStyle = std::move(style);
    // Wired directly, which spares the controller its search for the owner.
    grid->firstOpenAvatarSelect = screen;
    // Comes after the handles, palette and style are in place, because Start reads all of them.
    holder->SetActive(true);
    return screen;
}

}  // namespace ProjectNembra
