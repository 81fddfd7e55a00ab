/*
 * Assembles the navigation objects under one "Navigation" holder and wires them together. The
 * canvas carries the minimap panel with its markers, an invisible rectangle that serves as the
 * large layout, and the edge arrow; a separate system object carries the NavigationOverlay that
 * receives their transforms. The panel is its own button, and a tap reaches
 * MinimapFullSize::Toggle. The rectangles and the overlay are created before the MinimapFullSize,
 * which is given both.
 */
#include "play/scenes/NavigationBuilder.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "play/effects/MinimapFullSize.h"
#include "play/effects/NavigationOverlay.h"
#include "play/sound/ButtonClickSound.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/SpriteFactory.h"

namespace ProjectNembra {

using engine::Object;
using engine::Vec2;

namespace {

// Makes a round marker, size units wide and high, at offset zero in its parent. The transform is
// returned because the callers anchor it or hand it to the overlay.
engine::RectTransform* Marker(Object& parent, const char* name, engine::Color colour, float size) {
    engine::UIImage* image =
        UIBuilder::Image(parent, name, {0, 0}, {size, size}, colour,
                         SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)));
    return image->gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

NavigationBuilder::Parts NavigationBuilder::Build(Object& root, Object* fairy) {
    Parts parts;
    Object* holder = Object::Create("Navigation", root.transform());
    engine::UICanvas* canvas = UIBuilder::Canvas(*holder, "NavigationCanvas", 4);
    parts.canvas = &canvas->gameObject();

    // The large layout the minimap glides to; it draws nothing itself.
    Object* big = UIBuilder::Stretched(canvas->gameObject(), "MinimapBig");
    auto* bigRect = big->GetComponent<engine::RectTransform>();
    // Anchors are fractions of the parent: this spans 0.92 - 0.08 = 84% of its width and 0.78 -
    // 0.3 = 48% of its height.
    bigRect->SetAnchors({0.08f, 0.3f}, {0.92f, 0.78f});
    // A zero size delta leaves the size to the anchors alone, so the layout scales with the
    // canvas.
    bigRect->SetSizeDelta({0, 0});

    engine::UIImage* panel = UIBuilder::Image(canvas->gameObject(), "Minimap", {0, 0}, {0, 0}, {0, 0, 0, 0.35f},
                                              UIBuilder::RoundedSprite({300, 300}, 30));
    auto* rect = panel->gameObject().GetComponent<engine::RectTransform>();
    // 30% of the canvas width and 17% of its height, near the top right.
    rect->SetAnchors({0.66f, 0.77f}, {0.96f, 0.94f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});

    engine::RectTransform* player = Marker(panel->gameObject(), "PlayerMarker", {1, 1, 1, 0.9f}, 18);
    // Pinned to the panel's centre, so it stays in the middle at either minimap size. It is not
    // handed to the overlay, unlike the other two markers.
    player->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::RectTransform* target = Marker(panel->gameObject(), "TargetMarker", {0.4f, 1, 0.6f, 0.9f}, 22);
    engine::RectTransform* fairyMark = Marker(panel->gameObject(), "FairyMarker", {1, 0.9f, 0.5f, 0.9f}, 14);
    parts.targetElement = &target->gameObject();
    parts.fairyElement = &fairyMark->gameObject();

    engine::UIImage* arrow = UIBuilder::Image(
        canvas->gameObject(), "TargetIndicator", {0, 0}, {56, 56}, {0.4f, 1, 0.6f, 0.8f}, SpriteFactory::Get([] {
            SpriteDescription d = SpriteDescription::MakeShape(SpriteDescription::Shape::Polygon, "indicator");
            d.sides = 3;
            return d;
        }()));
    // Starts hidden; the overlay gets its transform below.
    arrow->gameObject().SetActive(false);

    // A sibling of the canvas, not a child: switching the canvas off leaves the overlay's object
    // active.
    Object* system = Object::Create("NavigationSystem", holder->transform());
    auto* overlay = system->AddComponent<NavigationOverlay>();
    overlay->minimapView = rect;
    overlay->targetMarker = target;
    overlay->fairyMarker = fairyMark;
    overlay->targetIndicator = arrow->gameObject().GetComponent<engine::RectTransform>();
    overlay->fairy = fairy;
    parts.system = system;
    parts.overlay = overlay;

    auto* minimap = panel->gameObject().AddComponent<MinimapFullSize>();
    minimap->navigationSystem = overlay;
    minimap->bigTransform = bigRect;
    auto* button = panel->gameObject().AddComponent<engine::UIButton>();
    panel->gameObject().AddComponent<ButtonClickSound>();
    // The click handler holds a handle instead of the raw pointer, so a click after the component
    // is gone does nothing.
    engine::Handle<MinimapFullSize> toggle(minimap);
    button->OnClick().Add([toggle] {
        if (MinimapFullSize* m = toggle.Get()) m->Toggle();
    });
    return parts;
}

}  // namespace ProjectNembra
