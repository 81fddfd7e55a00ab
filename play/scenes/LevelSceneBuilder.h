#pragma once
// Builds a level scene from its level file: the player (centre, satellites, their routes,
// colliders and probes), the obstacles in their shade groups, the target zone, the fairy
// with its numbered waypoints and speech groups, the camera rig of the level (the play
// camera with its confiner and framing, the fly-through camera on its path, the target
// group), the confinement areas and their switch zones, the texts, the decorations in
// their background layers, and the level attempt's fields.
//
// Layout of a built level (names are looked up by other components):
//     "Level"                      root; DeathEffect
//       "LevelController"          TouchSelector, DesktopControls, LevelController (fields: the
//                                  parts below)
//       "LevelDesigner"            LevelDesigner (background layers, the fairy's body)
//       "PlayerBornPosition"       where the centre starts an attempt
//       "Player"                   Rigidbody2D, PlayerController
//         "Center"                 OrbitGenerator, CenterStyle parts, trigger tagged "Center"
//         "Pivot"                  the camera lead
//         "Orbit k"                OrbitStyle parts
//           "Orbitor"              Selectable, Orbitor, OrbitTapSound, ...
//             "Collider"           trigger tagged "Player", OrbitDetection
//             "KeyHint"            the satellite's desktop key
//         "DeathParticles"         the death burst
//         "ObstacleAlert"          trigger with ObstacleAlert
//         "DotParticles"           drifting dust
//         "DeathFlash"             the death effect's flash
//         "RebornCorrectionCollider"  ring and trigger, on while put back; inactive
//       "Effects"                  the one-kill and impact bursts
//       "TargetZone"               TargetZoneStyle parts, trigger, TargetZoneDetection
//       "Obstacles"                ObstacleStyle: four shade swatches
//       "Enviroment"               obstacles and hazards (shown in the play view)
//         obstacle objects         collider + SpriteShapeRenderer + detector, tag "Obstacles"
//         "Trap k"                 pivot of a trap's obstacles; TrapControll
//         "Lava k", "Bomb k", "BlackHole k"   hazards (play/scenes/HazardBuilder.h)
//       "Fairy"                    FairyController, PathAnimator (its route)
//         "FairyObj"               the fairy's body
//       "Waypoint" (one per waypoint)  FairyWaypoint with its trigger box
//       "CameraRig"
//         "TargetGroup"            TargetGroup (the player's pivot)
//         "vcam"                   VirtualCamera, Confiner
//         "vcamDolly"              VirtualCamera, PathAnimator (the fly-through); inactive
//       "Confiners"                one disabled polygon per camera area
//       "ChangeConfiner k"         trigger zone with ChangeConfiner
//     "LevelBanner"                LevelScenerio (a root of its own)
//       "BackgroundFront" / "BackgroundMiddle" / "BackgroundBack"   SetColors groups
//       "Texts"                    world texts
#include <functional>
#include <string>
#include <vector>

#include "play/levels/LevelData.h"

namespace engine {
class Confiner;
class DesktopControls;
class ParticleSystem;
class Object;
class PolygonCollider2D;
class Scene;
class TargetGroup;
class TouchSelector;
class PathAnimator;
class VirtualCamera;
}  // namespace engine

namespace ProjectNembra {

class BlackHoleController;
class BombController;
class ChangeConfiner;
class CollisionsAroundOrbits;
class ForwardObstacleUI;
class LongObstacleDetection;
class ShortObstacleDetection;
class SimulateDirection;
class LavaController;
class TrapControll;
class DeathEffect;
class FairyController;
class FairyWaypoint;
class LevelController;
class LevelDesigner;
class LevelScenerio;
class ObstacleAlert;
class ObstacleStyle;
class Orbitor;
class PlayerController;
class SetColors;
class TargetZoneDetection;

class LevelSceneBuilder {
public:
    // Object names other components find.
    static constexpr const char* kPlayerName = "Player";
    static constexpr const char* kCenterName = "Center";
    static constexpr const char* kPivotName = "Pivot";
    static constexpr const char* kEnviromentName = "Enviroment";
    static constexpr const char* kWaypointName = "Waypoint";
    static constexpr const char* kTargetZoneName = "TargetZone";
    static constexpr const char* kFairyName = "Fairy";
    static constexpr const char* kFairyObjName = "FairyObj";
    // Tags: a satellite's trigger, the centre's trigger, the obstacles.
    static constexpr const char* kSatelliteTag = "Player";
    static constexpr const char* kCenterTag = "Center";
    static constexpr const char* kObstacleTag = "Obstacles";
    // Physics layers of a level.
    static constexpr int kPlayerLayer = 8;
    static constexpr int kObstacleLayer = 9;
    static constexpr int kTargetZoneLayer = 10;
    static constexpr int kWaypointLayer = 11;
    static constexpr int kCameraLayer = 12;  // confinement areas and their switch zones

    // Size of the colliders: a satellite's trigger and the centre's trigger.
    static constexpr float kSatelliteRadius = 1.0f;
    static constexpr float kCenterRadius = 1.0f;
    // Corners of the outline drawn for a circle obstacle.
    static constexpr int kCircleCorners = 40;

    // A confinement switch zone as built; the switch component is wired to these.
    struct SwitchZone {
        engine::Object* zone = nullptr;
        engine::PolygonCollider2D* from = nullptr;
        engine::PolygonCollider2D* to = nullptr;
        ChangeConfiner* change = nullptr;
    };

    // What was built, for wiring and tests. Pointers stay valid while the scene lives.
    struct Parts {
        engine::Object* root = nullptr;
        engine::Object* levelController = nullptr;
        engine::TouchSelector* touchSelector = nullptr;
        engine::Object* playerBornPosition = nullptr;
        engine::Object* player = nullptr;
        PlayerController* playerController = nullptr;
        engine::Object* centre = nullptr;
        std::vector<Orbitor*> satellites;
        engine::Object* targetZone = nullptr;
        TargetZoneDetection* targetZoneDetection = nullptr;
        DeathEffect* deathEffect = nullptr;
        engine::Object* enviroment = nullptr;
        // The shade group and its four swatches, darkest first.
        ObstacleStyle* obstacleStyle = nullptr;
        std::vector<engine::Object*> obstacles;        // every obstacle, traps' included
        std::vector<engine::Object*> deadlyObstacles;  // the deadly ones among them
        std::vector<engine::Object*> traps;
        std::vector<LavaController*> lava;
        std::vector<BombController*> bombs;
        std::vector<BlackHoleController*> blackHoles;
        std::vector<TrapControll*> trapControls;  // the turning of each trap pivot
        // The obstacle warnings (play/scenes/WarningBuilder.h).
        std::vector<LongObstacleDetection*> longWarnings;
        std::vector<ShortObstacleDetection*> shortWarnings;
        CollisionsAroundOrbits* collisionsAround = nullptr;
        ForwardObstacleUI* forwardBanner = nullptr;
        SimulateDirection* hint = nullptr;  // only in levels that offer it (HintBuilder.h)
        engine::Object* fairy = nullptr;
        FairyController* fairyController = nullptr;
        engine::Object* fairyObj = nullptr;
        std::vector<FairyWaypoint*> waypoints;
        engine::TargetGroup* targetGroup = nullptr;
        engine::VirtualCamera* vcam = nullptr;
        engine::Confiner* confiner = nullptr;
        engine::VirtualCamera* vcamDolly = nullptr;
        engine::PathAnimator* dollyPath = nullptr;
        std::vector<engine::PolygonCollider2D*> confinerAreas;
        std::vector<SwitchZone> switchZones;
        SetColors* backgroundFront = nullptr;
        SetColors* backgroundMiddle = nullptr;
        SetColors* backgroundBack = nullptr;
        std::vector<engine::Object*> texts;
        std::vector<engine::Object*> decorations;
        engine::Object* rebornCorrectionCollider = nullptr;
        engine::DesktopControls* desktopControls = nullptr;
        engine::Object* deathParticles = nullptr;
        engine::Object* oneKillParticles = nullptr;
        engine::Object* impactParticles = nullptr;
        ObstacleAlert* obstacleAlert = nullptr;
        std::vector<engine::ParticleSystem*> dotParticles;
        LevelController* controller = nullptr;
        LevelDesigner* painter = nullptr;
        LevelScenerio* banner = nullptr;
    };

    // Builds the level into the scene (its objects wake when the scene has been built, or
    // at once in a scene that is already loaded). Then runs LevelBuilt.
    static Parts Build(engine::Scene& scene, const LevelData& level);
    // Called by Build with every level it has built: the layers above play add their own
    // parts to a level here (the lessons' hand pointer of the first level). In a scene being
    // loaded they wake with the level. Empty, nothing is added. Not called for play areas.
    static inline std::function<void(engine::Scene& scene, const LevelData& level, const Parts& parts)> LevelBuilt;
    // Builds only the play area of a level: the player with its satellites, warnings and
    // effects, the target zone, the obstacles and hazards, the background layers, the texts,
    // the touch selector and the painter. No level attempt, fairy, camera rig, camera areas,
    // hint or banner: the scene brings its own camera and its own flow (the lessons). The
    // player waits with isFinished set.
    static Parts BuildPlayArea(engine::Scene& scene, const LevelData& level);
    // Reads content/levels/<sceneName>.json and builds it. A broken file logs its error
    // (file and field) and throws, which fails the scene's load.
    static Parts BuildFromFile(engine::Scene& scene, const std::string& sceneName);
    // The scene names of the shipped levels, "Level1" .. "Level13".
    static std::vector<std::string> LevelSceneNames();
    static constexpr int kLevelCount = 13;
};

// Registers the scene builders "Level1" .. "Level13" with the scene manager.
void RegisterLevelScenes();

}  // namespace ProjectNembra
