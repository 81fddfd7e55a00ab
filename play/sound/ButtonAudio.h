#pragma once
// The buttons' click: it hands its own audio source and that source's clip to every
// ButtonClickSound that exists when it wires them (at its start, and when the main scene
// or a lesson asks after loading a level). Registered as Gaming::buttonSounds.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Camera;
}

namespace ProjectNembra {

class ButtonClickSound;

class ButtonAudio : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    // The click sounds wired last.
    std::vector<engine::Handle<ButtonClickSound>> li;

    // Wires every ButtonClickSound of the loaded scenes, switched on or not.
    void ConnectScripts();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
