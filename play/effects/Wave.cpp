/*
 * One timer drives the effect: Pulse zeroes _elapsedTime, and Update samples the curves at the
 * elapsed fraction until Duration is reached, then deactivates the target once. The initial 999
 * keeps the wave idle before the first Pulse, provided Duration is not larger.
 */
#include "play/effects/Wave.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void Wave::Update() {
    if (_elapsedTime < Duration) {
        if (IsHidden) {
            IsHidden = false;
            if (_transform) _transform->gameObject().SetActive(true);
        }
        const float t = Duration > 0 ? _elapsedTime / Duration : 1;
        const float s = ScaleProgress ? ScaleProgress(t) : t;
        if (_transform) _transform->SetLocalScale(ScalePower * s);
        if (engine::SpriteRenderer* r = _renderer.Get()) {
            const float ownScale = transform().LocalScale().x;
            const float p = (PropertyProgress ? PropertyProgress(t) : 0) * PropertyPower;
            // Dividing offsets this object's own scale: 0.5 at scale 2 becomes 0.25. A scale near
            // zero skips the division.
            r->MaterialInstance().SetFloat("_DisplacementPower", std::fabs(ownScale) > 1e-6f ? p / ownScale : p);
            engine::Color c = r->GetColor();
            c.a = AlphaProgress ? AlphaProgress(t) : 1;
            r->SetColor(c);
        }
        // Advanced after sampling, so a pulse's first frame is drawn at t = 0.
        _elapsedTime += engine::Time::DeltaTime();
    } else if (!IsHidden) {
        IsHidden = true;
        if (_transform) _transform->gameObject().SetActive(false);
    }
}

}  // namespace ProjectNembra
