#pragma once
// An author's colour receiver for the shadows of every orbit in the scene. When it wakes it
// keeps the background material, reads its colour, collects every orbit look of the scene
// and takes the first one's shadowColor as regularColor (and that colour's alpha as
// ShadowAlpha). The contrast colour becomes every listed look's shadowColor, with
// shadowAlpha := ShadowAlpha and their decorations in the background colour at alpha
// AdditionalSpriteAlpha; each look then repaints. The regular colour goes to the object's
// sprite. A scene without orbit looks logs one error line and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/catalogue/BoolRoutine.h"

namespace engine {
class Material;
}

namespace ProjectNembra {

class OrbitStyle;

class ShadowColorRestClient : public engine::Component {
public:
    float ShadowAlpha = 0;
    float AdditionalSpriteAlpha = 0;
    std::vector<engine::Handle<OrbitStyle>> orbitStyles;
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    void SetContrastColor();
    void SetRegularColor();
    // backgroundColor := the background material's colour.
    void FindContrastColor();
    // Yields true once and ends.
    BoolRoutine GetColor() const { return BoolRoutine({true}); }

    engine::Color AdditionalColor() const { return additionalColor; }

protected:
    void Awake() override;

private:
    engine::Color additionalColor = engine::Color::White();
    std::shared_ptr<engine::Material> backgroundMat;
};

}  // namespace ProjectNembra
