#pragma once
// The music. At its start it picks a clip by resource path and plays it: the third entry
// for a player who has not finished the three lessons, a random entry afterwards.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class AudioSource;
}

namespace ProjectNembra {

class BackgroundAudio : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource;
    // A folder of sound files, read only by the list builder x().
    std::string Folder;
    // Resource paths of the music clips, without extension.
    std::vector<std::string> clips;

    // Appends to `clips` every ".wav" file of Folder as a resource path (the extension and
    // "Assets/Resources/" dropped, '\' turned into '/').
    void x();

    // The entry Start plays for a player with that many lessons completed; empty when
    // `clips` cannot serve it.
    std::string ChooseClip(int lessonsCompleted) const;

protected:
    void Start() override;
};

}  // namespace ProjectNembra
