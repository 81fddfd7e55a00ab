#pragma once
// The titled wait pop-up. Like the spinner it hides itself 4 s after it is shown, and a
// Show while it is visible changes nothing (the texts are not replaced). Hide empties both
// texts. It registers itself as Interface::PopUp when it wakes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Object;
class Scene;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class LoadingWithText : public engine::Component {
public:
    static constexpr float kAutoHideSeconds = 4.0f;

    engine::Handle<engine::Object> _canvas;
    engine::Handle<engine::Object> root;
    engine::Handle<engine::UIText> _title;
    engine::Handle<engine::UIText> _desc;
    bool isVisible = false;
    engine::TweenRef delay;

    void Show(const std::string& title, const std::string& desc);
    void Hide();

    // The pop-up built in code on its own canvas (sorting order 260), hidden and awake.
    static LoadingWithText* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
