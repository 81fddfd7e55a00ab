/*
 * Paints a line in one of two colours as its satellite is selected and deselected. Start, the
 * selection callbacks and UpdateColors all go through ChangeColor, which does nothing when no line
 * is found.
 */
#include "themes/looks/SelectableLineRendererColor.h"

#include "engine/scene/Object.h"
#include "engine/video/LineRenderer.h"

namespace ProjectNembra {

void SelectableLineRendererColor::ChangeColor(engine::Color color) {
    // The lookup is repeated here because UpdateColors can be called before Start has run.
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    lineRenderer->SetStartColor(color);
    lineRenderer->SetEndColor(color);
}

bool SelectableLineRendererColor::IsSelectableNow() const {
    const engine::Selectable* s = GetSelectable();
    return s && s->IsSelectable();
}

void SelectableLineRendererColor::Start() {
    SelectableBehaviour::Start();
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    ChangeColor(DefaultColor);
}

void SelectableLineRendererColor::OnSelect(const engine::Finger& finger) {
    SelectableBehaviour::OnSelect(finger);
    // Without a Selectable, or with one that is not selectable now, the line keeps its present
    // colour.
    if (IsSelectableNow()) ChangeColor(SelectedColor);
}

void SelectableLineRendererColor::OnDeselect() {
    SelectableBehaviour::OnDeselect();
    if (IsSelectableNow()) ChangeColor(DefaultColor);
}

void SelectableLineRendererColor::UpdateColors() { ChangeColor(DefaultColor); }

}  // namespace ProjectNembra
