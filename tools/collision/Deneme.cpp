/*
 * Builds level collision in stages that start from the polygons list. First get or SetPolygons
 * fills it, then UnitCollisionPolygons converts to whole steps, merges and offsets with Clipper,
 * converts back, thins and creates the collider. The stages from merging on leave the list itself
 * unchanged.
 */
#include "tools/collision/Deneme.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <string>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {
using engine::Vec2;
namespace {

// Clipper refuses coordinates beyond its range; the largest scaled value kept is far
// inside it and far outside any level.
constexpr double kLargestCoordinate = 1e15;

// Rounds toward minus infinity, so 1.23456 gives 12345 and -1.23456 gives -12346. The finite test
// comes before the casts because converting NaN or infinity to an integer is undefined; it also
// catches a product that overflowed.
bool ToIntPoint(Vec2 p, ClipperLib::IntPoint& out) {
    const float x = std::floor(p.x * Deneme::kScale);
    const float y = std::floor(p.y * Deneme::kScale);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out.X = static_cast<ClipperLib::cInt>(std::clamp<double>(x, -kLargestCoordinate, kLargestCoordinate));
    out.Y = static_cast<ClipperLib::cInt>(std::clamp<double>(y, -kLargestCoordinate, kLargestCoordinate));
    return true;
}

Vec2 FromIntPoint(const ClipperLib::IntPoint& p) {
    return {static_cast<float>(p.X) / Deneme::kScale, static_cast<float>(p.Y) / Deneme::kScale};
}

// Two points closer than this (squared) are one and the same point.
constexpr float kSamePointSqr = 9.99999944e-11f;

bool Same(Vec2 a, Vec2 b) { return (a - b).SqrLength() < kSamePointSqr; }

}  // namespace

void Deneme::get() {
    engine::PolygonCollider2D* source = tilemapCollider.Get();
    if (!source) {
        engine::Log::Error("Level collision: no tile-map outline to copy");
        return;
    }
    previousPointCount = 0;
    for (int i = 0; i < source->PathCount(); ++i) previousPointCount += static_cast<int>(source->GetPath(i).size());
    for (int i = 0; i < source->PathCount(); ++i) {
        const Polygon points = source->GetPath(i);
        engine::Object* copy = engine::Object::Create("Tovin_" + std::to_string(i), gameObject().GetScene());
        auto* collider = copy->AddComponent<engine::PolygonCollider2D>(points);
        polygons.push_back(collider->Points());
    }
}

std::vector<Deneme::Polygon> Deneme::UnionAndOffset(const std::vector<Polygon>& input) {
    ClipperLib::Clipper clipper(0);
    int dropped = 0;
    for (const Polygon& polygon : input) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        for (Vec2 p : polygon) {
            ClipperLib::IntPoint ip;
            if (ToIntPoint(p, ip)) path.push_back(ip);
            else ++dropped;
        }
        // The clamp in ToIntPoint matters here: AddPath throws on coordinates out of range, and
        // this call stands outside the try block.
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    if (dropped > 0) engine::Log::Error("Level collision: ", dropped, " points that are not finite were left out");
    ClipperLib::Paths solution;
    try {
        // Even-odd filling makes a path inside another a hole, and an area covered twice empty.
        clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPaths(solution, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        // The miter limit of 2 lets a corner move at most 10 steps, 0.001 units, before it is
        // squared off. AddPaths has copied the input, so solution can take the output.
        offset.Execute(solution, kOffset);
    } catch (const ClipperLib::clipperException& e) {
        engine::Log::Error("Level collision: the outline could not be merged: ", e.what());
        return {};
    }
    std::vector<Polygon> result;
    result.reserve(solution.size());
    for (const ClipperLib::Path& path : solution) {
        Polygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path) polygon.push_back(FromIntPoint(p));
        result.push_back(std::move(polygon));
    }
    return result;
}

// A failed or empty merge still creates a collider object, with no paths. Each call creates a
// further one.
std::vector<Deneme::Polygon> Deneme::UnitCollisionPolygons() {
    std::vector<Polygon> merged = UnionAndOffset(polygons);
    std::vector<Polygon> thinned = RemoveClosePointsInPolygons(merged);
    CreateLevelCollider(thinned);
    return thinned;
}

// A point is dropped when another point still standing is near it on both axes, so the later one
// of a pair survives: at equal y, x values 0, 0.05 and 0.12 leave just 0.12, since 0.05 has a
// neighbour 0.07 away.
std::vector<Deneme::Polygon> Deneme::RemoveClosePointsInPolygons(std::vector<Polygon>& input) {
    std::vector<Polygon> kept;
    for (Polygon& polygon : input) {
        std::vector<Vec2> removal;
        const auto removed = [&removal](Vec2 q) {
            return std::find(removal.begin(), removal.end(), q) != removal.end();
        };
        for (Vec2 p : polygon) {
            for (Vec2 q : polygon) {
                if (Same(q, p) || removed(q)) continue;
                if (std::fabs(q.x - p.x) < kCloseDistance && std::fabs(q.y - p.y) < kCloseDistance) {
                    removal.push_back(p);
                    break;
                }
            }
        }
        // Erasing waits until both loops are done, since it would invalidate their iterators.
        std::erase_if(polygon, removed);
        if (!polygon.empty()) kept.push_back(polygon);
    }
    return kept;
}

engine::PolygonCollider2D* Deneme::CreateLevelCollider(const std::vector<Polygon>& polygons) {
    engine::Object* o = engine::Object::Create("LevelCollision");
    auto* collider = o->AddComponent<engine::PolygonCollider2D>();
    // Set before the paths, so that each index lies below the count.
    collider->SetPathCount(static_cast<int>(polygons.size()));
    for (size_t i = 0; i < polygons.size(); ++i) collider->SetPath(static_cast<int>(i), polygons[i]);
    return collider;
}

}  // namespace ProjectNembra
