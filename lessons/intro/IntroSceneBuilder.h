#pragma once
// Builds the intro's scene, "Intro", in code. No part of the game loads it; a maintainer
// opens it with `nembra --scene Intro`. The step list and the captions' lines come from
// content/lessons/intro.json (IntroScript); the rest is laid out here:
//
//     "Main Camera"          Camera, CameraBrain; "Background" in the palette's colour
//     "Intro"                root
//       "CameraRig"
//         "TargetGroup"      TargetGroup, holding "Text1" alone at the start
//         "vcam"             VirtualCamera following the group, zooming to frame it
//       "Player"             Rigidbody2D, PlayerController (free to fly from the start)
//         "Center"           OrbitGenerator, CenterStyle parts, trigger tagged "Center"
//           "CenterEffect"   a burst around the centre; off
//         "Pivot"            the camera lead
//         "MovementPivot"    the focus of the flight
//         "Orbit 0"          the own satellite's look; its "Orbitor" is the step-4 satellite
//         "Orbit 1"          the friend's look and satellite; off until it joins
//         "OrbitEffect"      a burst around the orbit; off
//       "TargetZone"         TargetZoneStyle parts, trigger, TargetZoneDetection
//       "Scenery"            faint rings that the tween "FadeInScene" fades in
//       "Logo"               the logo sprite; off
//       "Text1" .. "Text5"   the captions (world texts), at alpha 0
//       "Final", "FinalPivot"  the final shot's title and focus; off
//       "Music"              the music's audio source
//       "LevelDesigner"      LevelDesigner painting with fixed picks (LevelId 0)
//       "Scenerio_01"        the intro's component, with the steps of the script
#include "lessons/intro/IntroScript.h"

namespace engine {
class Scene;
}

namespace ProjectNembra {

class Scenerio_01;

class IntroSceneBuilder {
public:
    static constexpr const char* kSceneName = "Intro";
    // The player starts at the origin; the target zone waits this far to the right, where
    // the flight of step 4 ends just after the view has turned to the zone.
    static constexpr float kTargetZoneX = 62;

    static Scenerio_01* Build(engine::Scene& scene, const IntroScript& script);
    // Registers "Intro", built from the script file at each load.
    static void Register();
};

}  // namespace ProjectNembra
