#pragma once
// An author's colour receiver for the orbit look on its object. When it wakes it keeps the
// background material (when the scene has a "Background" object) and reads its colour,
// finds the orbit look and takes the look's primaryColor as regularColor. The contrast
// colour becomes the look's primaryColor (the look then repaints); the regular colour goes
// to the object's sprite. Without a "Background" object the background colour stays as it
// is; a missing look or sprite logs one error line and paints nothing.
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/catalogue/BoolRoutine.h"

namespace engine {
class Material;
}

namespace ProjectNembra {

class OrbitStyle;

class OrbitColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    void SetContrastColor();
    void SetRegularColor();
    // backgroundColor := the background material's colour, when there is one.
    void FindContrastColor();
    // Yields true once and ends.
    BoolRoutine GetColor() const { return BoolRoutine({true}); }

protected:
    void Awake() override;

private:
    engine::Handle<OrbitStyle> orbitStyle;
    std::shared_ptr<engine::Material> backgroundMat;
};

}  // namespace ProjectNembra
