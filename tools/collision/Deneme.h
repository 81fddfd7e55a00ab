#pragma once
// Turns the outline of a level's tile map into one polygon collider. `get` copies the
// outline's closed paths (each also onto a scene object "Tovin_<i>"), and
// `UnitCollisionPolygons` merges them with an even-odd union, grows the result outward by
// 0.0005 units with miter joins, thins out points closer than 0.1 units on both axes and
// writes the polygons into a new object "LevelCollision". The polygon work is done on
// integer coordinates: a scene unit is 10000 steps, taken down to the whole step.
#include <cstdint>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class PolygonCollider2D;
}

namespace ProjectNembra {

class Deneme : public engine::Component {
public:
    using Polygon = std::vector<engine::Vec2>;

    static constexpr float kScale = 10000.0f;
    static constexpr double kOffset = 5.0;  // integer steps: 0.0005 units
    static constexpr float kCloseDistance = 0.1f;

    // The outline to copy: a set of closed paths of 2D points.
    engine::Handle<engine::PolygonCollider2D> tilemapCollider;

    // Appends a copy of every path of the outline to the collected polygons.
    void get();
    // Builds the level collider from the collected polygons; returns its polygons.
    std::vector<Polygon> UnitCollisionPolygons();
    // Thins every polygon in place and returns those left with at least one point.
    static std::vector<Polygon> RemoveClosePointsInPolygons(std::vector<Polygon>& polygons);
    static engine::PolygonCollider2D* CreateLevelCollider(const std::vector<Polygon>& polygons);

    // The merge and offset alone, without thinning or a scene object.
    static std::vector<Polygon> UnionAndOffset(const std::vector<Polygon>& polygons);

    int PreviousPointCount() const { return previousPointCount; }
    const std::vector<Polygon>& Polygons() const { return polygons; }
    void SetPolygons(std::vector<Polygon> p) { polygons = std::move(p); }

private:
    int previousPointCount = 0;
    std::vector<Polygon> polygons;
};

}  // namespace ProjectNembra
