#pragma once
// Builds a hand pointer (LearnOrbits) and its hand: a breathing ring round the satellite to
// tap with a dot beside it, placed in the world, in the active palette's UIColor and
// repainted with it (HandColor). The lessons with a "hand" entry hold one; the first level
// holds one with ForLevel1 on its own satellite and the two others, added
// through LevelSceneBuilder::LevelBuilt.
//
//     "HandPointer"        LearnOrbits
//     "Hand"               the hand (hidden until the start event)
//       "HandRing", "HandTip"
namespace engine {
class Scene;
}

namespace ProjectNembra {

class ColorPalette;
class LearnOrbits;
class Orbitor;

class HandBuilder {
public:
    static constexpr int kHandOrder = 60;
    // The level whose scene holds a pointer that locks its satellites.
    static constexpr int kPointerLevel = 1;

    // helper2 may be null (then only two satellites take part).
    static LearnOrbits* Build(engine::Scene& scene, Orbitor* first, Orbitor* helper1, Orbitor* helper2, bool forLevel1,
                              const ColorPalette& palette);
    // Fills LevelSceneBuilder::LevelBuilt so that the first level gets its pointer: on its
    // own satellite first, then the first two others.
    static void RegisterForLevel1();
};

}  // namespace ProjectNembra
