#pragma once
// The level banner: one line of text over the play view, the level's title at the start of
// an attempt or a short message ("continue..."). Show fades it in, Hide fades it out and
// then switches the banner's canvas off. Registers itself as Gaming::Scenerio when it wakes
// and leaves the slot to the next level's banner.
//
// A Show does not stop a Hide that is still fading: when that fade completes it switches
// the canvas off even though a text was shown since.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class Scene;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class LevelScenerio : public engine::Component {
public:
    // The object holding the banner's canvas; switched on by Show, off when Hide has faded.
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::UIText> _Text;

    // Seconds each fade takes.
    static constexpr float kFadeSeconds = 1.0f;

    // Canvas on, text s at alpha 0, then a fade to alpha 1.
    void Show(const std::string& s);
    // A fade to alpha 0, then the canvas off. Without a text the canvas goes off at once.
    void Hide();
    // Empties the text.
    void Clear();

    // Builds a banner in code: a root "LevelBanner" carrying this component, and under it a
    // screen-space canvas (switched off until the first Show) with the title text across
    // the upper part of the 1080 x 1920 layout. The active scene when scene is null.
    static LevelScenerio* Build(engine::Scene* scene = nullptr);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
