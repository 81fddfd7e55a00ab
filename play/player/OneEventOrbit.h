#pragma once
// A two-step touch gate over two satellites: first only the first can be taken, then only
// the second, then neither.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class Orbitor;

class OneEventOrbit : public engine::Component {
public:
    engine::Handle<Orbitor> orbitor1;
    engine::Handle<Orbitor> orbitor2;

    void Orbit1Selected();
    void Orbit2Selected();

protected:
    void Start() override;

private:
    engine::ScopedConnection listening_;
};

}  // namespace ProjectNembra
