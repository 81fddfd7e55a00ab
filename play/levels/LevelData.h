#pragma once
// One level scene as plain data, read from content/levels/<scene>.json by LevelFile.
// Every field keeps the name the scene's components use; a field missing from the file
// keeps the component's default written here. Positions are world units, angles degrees.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/tween/Ease.h"

namespace ProjectNembra {

// An obstacle outline: a simple polygon (world points, either winding) or a circle.
struct ObstacleData {
    enum class Shape { Polygon, Circle };

    std::string name;
    Shape shape = Shape::Polygon;
    std::vector<engine::Vec2> points;  // Polygon
    engine::Vec2 center;               // Circle
    float radius = 0;                  // Circle
    // Deadly obstacles end the attempt at any satellite contact (`CollisionFullDetection`);
    // ordinary ones cost the touched satellite (`CollisionDetection`).
    bool deadly = false;
    // Obstacle shade 0..3: DarkColor, MediumDarkColor, MediumLightColor, LightColor.
    int shade = 0;
    std::string _tag = "Player";
    bool MakeSafeStart = true;
};

// The route asset of a satellite: indices into the centre's path points, in travel order.
struct RouteData {
    std::string Name;
    std::vector<int> Movement;
};

struct SatelliteData {
    bool isMine = false;
    std::optional<RouteData> pathOrganizer;  // none for the own satellite
    bool closePath = false;
    int travelMode = 0;  // 1 wraps, anything else bounces
    float _AnimationTime = 0;
    engine::Ease _Animation = engine::Ease::Linear;
    bool IsForShortPath = true;
    float myLineOffset = 1.28f;
    float targetLineOffset = 1.28f;
    float difference = 0.02f;
};

struct PlayerData {
    int SpeedMultiply = 15;
    float CameraMultiply = 2.5f;
    bool CanDetectForward = false;
    float OffsetCenter = 12;
    float DetectionRadius = 4;
    bool ManuelPercentage = false;
    float percentageMine = 0;
    float percentageVesk = 0.25f;
    // The centre's path generator.
    float offset = 3;
    int waypointCount = 24;
    std::vector<SatelliteData> satellites;

    int OrbitCount() const { return static_cast<int>(satellites.size()); }
    // Radius of the longest idle orbit: the short path, or the long path when a route uses it.
    float OuterOrbitRadius() const;
};

struct TargetZoneData {
    engine::Vec2 position;
    float radius = 1.8f;
    bool DeathEffectEnabled = false;
};

// The scene's effects when an attempt ends.
struct DeathEffectData {
    bool WantDelay = false;
    float delay = 1;
};

// One timed line of a speech group.
struct ScenerioData {
    float delay = 0;
    std::string text;
    float textFadeDelay = 0;
};

// A group of speech lines, spoken at one of the fairy's moves.
struct IdomData {
    bool StopPulling = true;
    std::vector<ScenerioData> list;
};

// A numbered waypoint with its trigger box (size `width` x `height`, turned by `rotation`
// about the waypoint, offset in the box's own axes).
struct FairyWaypointData {
    int Index = 0;
    engine::Vec2 position;
    float width = 1;
    float height = 10;
    float offsetX = 0;
    float offsetY = 0;
    float rotation = 0;
    // Where the fairy's route point for this waypoint lies; the waypoint itself when absent.
    engine::Vec2 m_TargetPosition;
};

struct FairyData {
    engine::Vec2 position;                     // where the fairy waits before its first move
    std::vector<FairyWaypointData> waypoints;  // sorted by Index, 1..N
    std::vector<IdomData> Idoms;
};

// The intro's camera fly-through.
struct DollyPathData {
    std::vector<engine::Vec2> wps;
    float duration = 1;
    float delay = 0;
};

struct CameraData {
    float orthographicSize = 20;  // half the visible height
};

// A camera confinement area.
struct ConfinerData {
    std::string name;
    std::vector<engine::Vec2> points;
};

// A trigger zone that moves the camera's confinement from one area to another.
struct ChangeConfinerData {
    std::vector<engine::Vec2> zone;
    std::string from;
    std::string to;
};

struct TextData {
    std::string text;
    engine::Vec2 position;
    float size = 1;
    float rotation = 0;
    std::string tag;
};

struct DecorationData {
    std::string sprite;
    engine::Vec2 position;
    float scale = 1;
    float rotation = 0;
    std::string layer = "middle";  // back, middle or front background layer
    int shade = 0;
};

// A lava spout: an object spawner with its work and pause cycle.
struct LavaData {
    engine::Vec2 position;
    float direction = 90;  // degrees; where the lava objects fly
    float StartDelay = 0;
    float WorkTime = 5;
    float WaitTime = 5;
    // The spawner's own settings for the first work period.
    float minGap = 0.05f;
    float maxGap = 0.35f;
    float speed = 8;
    float lifetime = 2;
    float scaleMin = 0.6f;
    float scaleMax = 1.2f;
    float spread = 2;  // width of the spout
};

struct BombData {
    engine::Vec2 position;
    float radius = 10;  // the reach is half of it
};

struct BlackHoleData {
    engine::Vec2 position;
    float pullRadius = 10;
    float PowerMultiply = 10;
};

// A rotating trap: obstacles given around its pivot that turn with it.
struct TrapData {
    engine::Vec2 position;
    bool rotationInStart = false;
    float speed_rotation = -5;            // degrees per physics step
    std::vector<ObstacleData> obstacles;  // points relative to the pivot
};

struct LevelData {
    std::string fileName;  // where it was read from, for messages
    std::string scene;     // "Level1" ... "Level13"
    std::string LevelName = "Level 1: Into The Origin";
    int Level = 1;
    int LevelId = 1;  // the painter's level id; 0 paints with fixed indices

    engine::Vec2 playerBornPosition;
    PlayerData player;
    TargetZoneData targetZone;
    DeathEffectData deathEffect;
    std::vector<ObstacleData> obstacles;
    std::optional<FairyData> fairy;
    DollyPathData dollyPath;
    CameraData camera;
    std::vector<ConfinerData> confiners;  // the first is the area at the start
    std::vector<ChangeConfinerData> ChangeConfiner;
    std::vector<TextData> texts;
    std::vector<DecorationData> decorations;
    std::vector<LavaData> lava;
    std::vector<BombData> bombs;
    std::vector<BlackHoleData> blackHoles;
    std::vector<TrapData> traps;

    const ConfinerData* FindConfiner(const std::string& name) const;
};

}  // namespace ProjectNembra
