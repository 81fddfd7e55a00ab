#pragma once
// Feeds an InterpolationTest on its own object with the unit vectors from the centre to
// three satellites, every physics step, as `a`, `b` and `c`.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {

class InterpolationTest;

class sil : public engine::Component {
public:
    engine::Handle<engine::Object> orbit1, orbit2, orbit3, center;
    engine::Vec3 norm1, norm2, norm3;
    engine::Handle<InterpolationTest> interpolationTest;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
