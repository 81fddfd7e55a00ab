#pragma once
// The click of one satellite: a sound when it is selected and one when it is released,
// played on the shared source that OrbitAudio wires in. Silent while its selectable is
// switched to not selectable, and until it is wired.
#include <memory>

#include "engine/scene/Lifetime.h"
#include "engine/touch/SelectableBehaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ProjectNembra {

class OrbitTapSound : public engine::SelectableBehaviour {
public:
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> SelectSound;
    std::shared_ptr<engine::AudioClip> DeselectSound;

protected:
    void OnSelect(const engine::Finger& finger) override;
    void OnDeselect() override;

private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace ProjectNembra
