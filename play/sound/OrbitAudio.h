#pragma once
// The satellites' clicks: it hands its own audio source and its two clips to every
// OrbitTapSound that exists when it wires them (at its start, and when the main scene or a
// lesson asks after loading a level). Registered as Gaming::orbitSounds.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace ProjectNembra {

class OrbitTapSound;

class OrbitAudio : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    // Played when a satellite is selected and when it is released.
    std::shared_ptr<engine::AudioClip> select;
    std::shared_ptr<engine::AudioClip> deselect;
    // The tap sounds wired last.
    std::vector<engine::Handle<OrbitTapSound>> li;

    // Wires every OrbitTapSound of the loaded scenes, switched on or not.
    void ConnectScripts();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
