#pragma once
// Builds a level's navigation overlay: a canvas with the minimap in the top corner (a tap
// on it switches it between small and large) holding the target's and the fairy's markers,
// and the target's indicator at the screen's edge. The level attempt switches it on with
// the fairy's start.
namespace engine {
class Object;
}

namespace ProjectNembra {

class LevelController;
class NavigationOverlay;

class NavigationBuilder {
public:
    struct Parts {
        engine::Object* system = nullptr;  // NavigationOverlay
        engine::Object* canvas = nullptr;
        engine::Object* fairyElement = nullptr;
        engine::Object* targetElement = nullptr;
        NavigationOverlay* overlay = nullptr;
    };
    static Parts Build(engine::Object& root, engine::Object* fairy);
};

}  // namespace ProjectNembra
