#pragma once
// Collects the centre colour pairs of the scenes an author opens: Add takes the colours of
// the direct children "CenterBaseCircle" and "CenterDiamond" of its object; a base colour
// already listed (exact equality) gives every entry with it the diamond's colour, a new one
// appends the pair. Remove drops every entry with the base circle's colour; Clear empties
// the list. The palette's editor commands read centerColors. Without the two children Add
// and Remove log one error line and change nothing.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/palettes/CenterColor.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class CenterColorDictionary : public engine::Component {
public:
    static constexpr const char* kBaseCircleName = "CenterBaseCircle";
    static constexpr const char* kDiamondName = "CenterDiamond";

    std::vector<CenterColor> centerColors;

    void Add();
    void Remove();
    void Clear();

private:
    bool TakeRenderers(const char* command);

    engine::Handle<engine::SpriteRenderer> CenterBaseCircle;
    engine::Handle<engine::SpriteRenderer> CenterDiamond;
    CenterColor newColor;
};

}  // namespace ProjectNembra
