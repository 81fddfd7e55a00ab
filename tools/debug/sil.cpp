/*
 * Works out three unit directions and writes them over the inputs of an InterpolationTest, whose
 * Update uses whatever was written last, so values set there by hand do not last.
 */
#include "tools/debug/sil.h"

#include "tools/debug/InterpolationTest.h"

namespace ProjectNembra {
namespace {
// From the centre toward the satellite; zero when either is gone.
engine::Vec3 Toward(engine::Object* from, engine::Object* to) {
    if (!from || !to) return {};
    return (to->transform().Position() - from->transform().Position()).Normalized();
}
}  // namespace

// Looked up once; without the component the directions are still computed.
void sil::Awake() { interpolationTest = gameObject().GetComponent<InterpolationTest>(); }

void sil::FixedUpdate() {
    norm1 = Toward(center.Get(), orbit1.Get());
    norm2 = Toward(center.Get(), orbit2.Get());
    norm3 = Toward(center.Get(), orbit3.Get());
    if (InterpolationTest* test = interpolationTest.Get()) {
        test->a = norm1;
        test->b = norm2;
        test->c = norm3;
    }
}

}  // namespace ProjectNembra
