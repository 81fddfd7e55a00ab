#pragma once
// The main menu's three figures under the level's title: the level to play, the best total
// score and the lives, read from the store twice a second while the menu shows.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class UIText;
}

namespace ProjectNembra {

class MenuStats : public engine::Component {
public:
    static constexpr float kPeriod = 0.5f;
    engine::Handle<engine::UIText> level;
    engine::Handle<engine::UIText> best;
    engine::Handle<engine::UIText> lives;
    int lastLevel = 13;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    float waited_ = 0;
};

}  // namespace ProjectNembra
