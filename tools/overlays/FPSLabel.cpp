#include "tools/overlays/FPSLabel.h"

namespace ProjectNembra {

void FPSLabel::UpdateLabel(const std::string& fpsString, float targetFpsRatio) const {
    engine::UIText* text = Label.Get();
    if (!text) return;
    // Same text, same glyphs: only a changed figure makes the label lay itself out again.
    if (text->Text() != fpsString) text->SetText(fpsString);
    if (UseColorGradient) text->SetColor(ColorGradient.Evaluate(targetFpsRatio));
}

}  // namespace ProjectNembra
