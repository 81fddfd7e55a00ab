#pragma once
// The key that holds a satellite on a desktop, shown beside it: a small label just outside
// the satellite, on the far side from the centre, so it stays clear of the letter and the
// connecting line. It takes the satellite's colour and shows only as far as the
// satellite's own main sprite shows (hidden while the look is faded out), and goes with
// the satellite's object when that is switched off.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
class Object;
}  // namespace engine

namespace ProjectNembra {

class OrbitStyle;
class WorldText;

class KeyHint : public engine::Component {
public:
    // World units between the satellite's centre and the label's.
    float distance = 1.35f;
    engine::Handle<WorldText> text;
    engine::Handle<OrbitStyle> look;
    engine::Handle<engine::Object> satellite;
    engine::Handle<engine::Object> centre;

protected:
    void LateUpdate() override;
};

}  // namespace ProjectNembra
