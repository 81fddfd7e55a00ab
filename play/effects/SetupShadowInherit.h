#pragma once
// Editor tool for obstacle shadows. Setup gives every sprite under the object a shadow copy
// as its own child: named after it plus " ShadowObject", white at alpha 0.25, scaled 1.07 and
// centred on it, drawing the same sprite without colliders or contact handling. Clear removes
// those copies again (only objects whose name holds " ShadowObject"). Nothing in the game
// calls either.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class SetupShadowInherit : public engine::Component {
public:
    static constexpr const char* kShadowSuffix = " ShadowObject";
    // The length of "(Clone)", the mark a copy's name carries.
    static constexpr int _lengthOfAddedString = 7;

    void Setup();
    void Clear();
};

}  // namespace ProjectNembra
