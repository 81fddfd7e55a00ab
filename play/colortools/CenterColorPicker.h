#pragma once
// Holds the colours of an older level's centre (front, back and star) and puts them on its
// parts when the component starts; the shadow takes the back colour at alpha 0.2.
// GetColorsFromScene reads the three colours back. Parts left empty are found when it
// wakes: the sprite renderers of the direct children "frontBg", "backBg", "Star" and
// "Shadow". Missing parts are skipped.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class CenterColorPicker : public engine::Component {
public:
    static constexpr float kShadowAlpha = 0.2f;

    engine::Handle<engine::SpriteRenderer> frontBg;
    engine::Handle<engine::SpriteRenderer> backBg;
    engine::Handle<engine::SpriteRenderer> Star;
    engine::Handle<engine::SpriteRenderer> Shadow;
    engine::Color frontColor = engine::Color::White();
    engine::Color backColor = engine::Color::White();
    engine::Color starColor = engine::Color::White();

    // Front, back and star take the three colours; the shadow the back one at alpha 0.2.
    void SetColors(engine::Color _frontBg, engine::Color _backBg, engine::Color _Star);
    void GetColorsFromScene();
    engine::Color ShadowColor() const { return shadowColor; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Color shadowColor = engine::Color::White();
};

}  // namespace ProjectNembra
