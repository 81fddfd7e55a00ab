#pragma once
// The one modal message box: an icon by type, a title, a description, an OK button and an
// optional cancel button. It never closes by itself: every handler that a caller passes
// begins with Hide(). A Show while the dialog is open is dropped, so one message at a time
// is on screen. It registers itself as Interface::Alert when it wakes.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "shell/popups/AlertType.h"

namespace engine {
class Object;
class Scene;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class AlertDialog : public engine::Component {
public:
    engine::Handle<engine::Object> _canvas;
    engine::Handle<engine::Object> root;
    engine::Handle<engine::UIText> _title;
    engine::Handle<engine::UIText> _desc;
    engine::Handle<engine::UIText> _okText;
    engine::Handle<engine::UIText> _cancelText;
    engine::Handle<engine::UIImage> alertImage;
    engine::Handle<engine::UIImage> giftImage;
    engine::Handle<engine::UIImage> errorImage;
    engine::Handle<engine::UIButton> _ok;
    engine::Handle<engine::UIButton> _cancel;
    bool isVisible = false;

    // Shows the dialog; ignored while it is visible. An empty cancelText hides the cancel
    // button (cancelClicked is then never attached).
    void Show(AlertType alertType, const std::string& title, const std::string& desc, const std::string& okText,
              std::function<void()> okClicked, const std::string& cancelText = "",
              std::function<void()> cancelClicked = {});
    // Hides it, drops both handlers and empties the title and description.
    void Hide();

    // The dialog built in code on its own canvas (sorting order 300), hidden and awake.
    static AlertDialog* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
