#pragma once
// The in-level score bar: how far the player has come along the fairy's path, as the fill
// of a bar (0..1). It registers itself as Gaming::ScoreView while it lives, and takes the
// active palette's success colour whenever a palette or style is applied.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class Scene;
class UIImage;
}  // namespace engine

namespace ProjectNembra {

class ScoreSlider : public engine::Component {
public:
    // The bar: a filled image.
    engine::Handle<engine::UIImage> SliderImg;

    // fill := x kept within 0..1.
    void UpdateSlider(float x);
    // bar colour := the active palette's SuccessColor, alpha included.
    void UpdateColors();

    // A thin bar across the top of the screen on its own canvas (sorting order 50).
    static ScoreSlider* Build(engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ProjectNembra
