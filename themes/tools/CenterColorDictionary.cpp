/*
 * Keeps a list of base and diamond colour pairs, sampled from two child sprites. Add and Remove
 * first obtain both renderers and leave the list alone if either is missing, while Clear needs
 * neither.
 */
#include "themes/tools/CenterColorDictionary.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

namespace {
engine::SpriteRenderer* ChildSprite(engine::Object& object, const char* name) {
    engine::Transform* child = object.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// Looks a child up only while its handle is empty, so later calls reuse the renderer found before.
// The command name serves only the error line.
bool CenterColorDictionary::TakeRenderers(const char* command) {
    if (!CenterBaseCircle) CenterBaseCircle = ChildSprite(gameObject(), kBaseCircleName);
    if (!CenterDiamond) CenterDiamond = ChildSprite(gameObject(), kDiamondName);
    if (CenterBaseCircle && CenterDiamond) return true;
    engine::Log::Error("CenterColorDictionary.", command, ": \"", gameObject().Name(), "\" lacks \"", kBaseCircleName,
                       "\" or \"", kDiamondName, "\"");
    return false;
}

void CenterColorDictionary::Add() {
    if (!TakeRenderers("Add")) return;
    newColor = {CenterBaseCircle->GetColor(), CenterDiamond->GetColor()};
    bool listed = false;
    // Runs on after a match, so duplicates of a base colour all get the new diamond colour. With
    // bases red, blue, red, adding red updates two entries and appends none.
    for (CenterColor& entry : centerColors)
        if (entry.backgroundColor == newColor.backgroundColor) {
            entry.diamondColor = newColor.diamondColor;
            listed = true;
        }
    if (!listed) centerColors.push_back(newColor);
}

void CenterColorDictionary::Remove() {
    if (!TakeRenderers("Remove")) return;
    const engine::Color base = CenterBaseCircle->GetColor();
    std::erase_if(centerColors, [&](const CenterColor& entry) { return entry.backgroundColor == base; });
}

void CenterColorDictionary::Clear() { centerColors = {}; }

}  // namespace ProjectNembra
