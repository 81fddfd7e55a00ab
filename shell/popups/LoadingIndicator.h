#pragma once
// The full-screen spinner. Show arms a 4 s auto-hide in real time, bound to this object;
// a Show while it is visible changes nothing (the time-out is not re-armed). It registers
// itself as Interface::Indicator when it wakes.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class LoadingIndicator : public engine::Component {
public:
    static constexpr float kAutoHideSeconds = 4.0f;

    engine::Handle<engine::Object> _canvas;
    engine::Handle<engine::Object> root;
    bool isVisible = false;
    engine::TweenRef delay;
    // The turning part of the built spinner (empty when the scene has none).
    engine::Handle<engine::Object> spinner;

    void Show();
    void Hide();

    // The spinner built in code on its own canvas (sorting order 250), hidden and awake.
    static LoadingIndicator* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ProjectNembra
