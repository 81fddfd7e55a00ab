#pragma once
// Builds the main menu's gift view in the main scene and hands its parts to the menu's
// controller: a canvas over the menu (under the settings panel and the pop-ups) with a
// shade, and the card with the gift icon, the close button, the style on offer (its icon
// with a sample letter, its name) and the watch button with its play icon. The close
// button calls MainMenuController::HideGiftUI, the watch button and its icon
// MainMenuController::WatchVideoToEarnGift. The canvas and the card start hidden; the
// controller's ShowGiftUI opens them, and a pop-in with the id "GiftAnim" plays then.
//
// Layout:
//     "Gift"                   holder
//       "GiftCanvas"           UICanvas (sorting order 240)    -> GiftCanvas
//         "Shade"              full-screen shade               -> shadowBg
//         "GiftContent"        the card                        -> gift content
//           "CardBack", "CardFront"                            -> bgBack, bgFront
//           "GiftIcon", "Title", "Description"                 -> giftIcon, titleText, descText
//           "CloseButton" > "CloseIcon"                        -> closeBg, closeIcon
//           "SkinBackground" > "SkinIcon" > "SkinDemo"          -> iconBg, skinIcon, skinDemoText
//           "SkinNameBackground" > "SkinName"                  -> iconDescBg, skinDescText
//           "WatchBack", "WatchButton" > "Label"               -> buttonTextBgBack/Front, buttonText
//           "PlayBack", "PlayButton" > "PlayIcon"              -> buttonIconBgBack/Front, playIcon
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class MainMenuController;

class GiftViewBuilder {
public:
    static constexpr int kSortingOrder = 240;
    static constexpr const char* kTitle = "FREE GIFT";
    static constexpr const char* kDescription = "Watch a short video and this style is yours.";
    static constexpr const char* kWatchLabel = "WATCH";

    // Returns the view's canvas object.
    static engine::Object* Build(engine::Scene& scene, MainMenuController& controller, const ColorPalette& palette);
};

}  // namespace ProjectNembra
