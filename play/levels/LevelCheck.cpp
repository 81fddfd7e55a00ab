/*
 * Decides whether a level can be flown through by laying a grid over its obstacles and walking it
 * from the born position. Run first turns traps into discs, blocks every cell whose centre is too
 * close to an obstacle, then spreads walk lengths over the free cells. The target, the order of
 * the fairy's waypoints and the joins between them are judged from those lengths, and a second
 * flood per waypoint tests its trigger box. Problems are collected as text in the report; a level
 * with an unusable extent or a blocked born position ends the run early, since the later steps
 * need the grid and its start.
 */
#include "play/levels/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <sstream>

#include "play/levels/LevelGeometry.h"

namespace ProjectNembra {

using engine::Vec2;

namespace {

// A level that was not read from a file has no file name, so its scene name stands in for it in
// the messages.
std::string Name(const LevelData& l) { return l.fileName.empty() ? l.scene : l.fileName; }

std::string Pt(Vec2 p) {
    std::ostringstream o;
    o << '(' << p.x << ", " << p.y << ')';
    return o.str();
}

}  // namespace

std::string LevelCheck::Report::Text() const {
    std::ostringstream o;
    for (const std::string& p : problems) o << p << '\n';
    return o.str();
}

// Floor rather than a plain cast keeps points just outside from landing in cell 0: with the origin
// at 0 and cells of 0.5, x = -0.2 gives -0.4, which floors to -1 but would truncate to 0. The cell
// size must be above 0; Run sets it before its first return.
bool LevelCheck::Report::InGrid(Vec2 p) const {
    const int x = static_cast<int>(std::floor((p.x - origin.x) / cell));
    const int y = static_cast<int>(std::floor((p.y - origin.y) / cell));
    return x >= 0 && y >= 0 && x < width && y < height;
}

uint8_t LevelCheck::Report::At(Vec2 p) const {
    // A default report has a cell size of 0, so this answers before the division.
    if (cell <= 0) return Blocked;
    const int x = static_cast<int>(std::floor((p.x - origin.x) / cell));
    const int y = static_cast<int>(std::floor((p.y - origin.y) / cell));
    if (x < 0 || y < 0 || x >= width || y >= height) return Blocked;
    return cells[static_cast<size_t>(y) * width + x];
}

// With a path offset of 3, a satellite on the long path, and the default options, this is 4.5 + 1
// + 1 = 6.5 units; with short paths alone it is 5.
float LevelCheck::NeededClearance(const LevelData& level, const Options& options) {
    return level.player.OuterOrbitRadius() + options.satelliteRadius + options.margin;
}

// The static obstacles come first, unchanged; each trap adds one disc about its pivot, so the
// result holds for every angle the trap can turn to.
std::vector<ObstacleData> LevelCheck::Blockers(const LevelData& level) {
    std::vector<ObstacleData> out = level.obstacles;
    for (const TrapData& t : level.traps) {
        float reach = 0;
        for (const ObstacleData& o : t.obstacles) {
            if (o.shape == ObstacleData::Shape::Circle) {
                // The trap's points are relative to its pivot, so the length of the centre is its
                // distance from the pivot. A circle at (3, 4) with radius 1 reaches 5 + 1 = 6.
                reach = std::max(reach, o.center.Length() + o.radius);
            } else {
                // The point of a polygon farthest from the pivot is one of its corners, so the
                // edges need no test.
                for (Vec2 p : o.points) reach = std::max(reach, p.Length());
            }
        }
        ObstacleData disc;
        disc.name = "trap sweep";
        disc.shape = ObstacleData::Shape::Circle;
        disc.center = t.position;
        disc.radius = reach;
        out.push_back(disc);
    }
    return out;
}

LevelCheck::Report LevelCheck::Run(const LevelData& level, const Options& options) {
    Report r;
    const std::string name = Name(level);
    // The same clearance is used for the grid and for the straight lines, so both tests judge the
    // player by one size.
    const float R = NeededClearance(level, options);
    r.clearance = R;
    // The lower limit keeps a zero or tiny option from dividing by zero or making the grid
    // explode.
    r.cell = std::max(0.05f, options.cellSize);
    const std::vector<ObstacleData> blockers = Blockers(level);

    // The grid spans the obstacles; everything outside them counts as blocked, so a level
    // must be walled in for the walk to stay inside it.
    Vec2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    // Starting from an inverted, infinite box lets the first call of grow set all four sides.
    Vec2 hi = -lo;
    auto grow = [&](Vec2 a, Vec2 b) {
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    };
    for (const ObstacleData& o : blockers) {
        Vec2 a, b;
        LevelGeometry::Bounds(o, a, b);
        grow(a, b);
    }
    // Without obstacles there is nothing to take bounds from, so the grid covers the born position
    // and the target with twice the clearance around each.
    if (blockers.empty()) {
        grow(level.playerBornPosition - Vec2{2 * R, 2 * R}, level.playerBornPosition + Vec2{2 * R, 2 * R});
        grow(level.targetZone.position - Vec2{2 * R, 2 * R}, level.targetZone.position + Vec2{2 * R, 2 * R});
    }
    // This must come before the casts to int below. An extent of 1e5 units over the smallest cell
    // of 0.05 gives about 2 million cells a side, which still fits an int.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y) ||
        hi.x - lo.x > 1e5f || hi.y - lo.y > 1e5f || !std::isfinite(R)) {
        r.problems.push_back(name + ": the level's extent is not a usable size");
        return r;
    }
    r.origin = lo;
    r.width = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / r.cell)));
    r.height = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / r.cell)));
    // The product is taken in 64 bits: two sides of 2 million cells would overflow an int before
    // the limit could be tested.
    const long long total = static_cast<long long>(r.width) * r.height;
    if (total > 8'000'000LL) {
        r.problems.push_back(name + ": the level spans " + std::to_string(r.width) + " x " + std::to_string(r.height) +
                             " cells; too large to check");
        return r;
    }
    r.cells.assign(static_cast<size_t>(total), Free);
    // Cells are judged by their centres, hence the half cell: cell 0 of size 0.5 has its centre
    // 0.25 from the origin.
    auto centre = [&](int x, int y) { return Vec2{lo.x + (x + 0.5f) * r.cell, lo.y + (y + 0.5f) * r.cell}; };
    auto index = [&](int x, int y) { return static_cast<size_t>(y) * r.width + x; };
    for (const ObstacleData& o : blockers) {
        Vec2 a, b;
        LevelGeometry::Bounds(o, a, b);
        // A cell closer than R to the obstacle must lie in its bounds grown by R, so the distance
        // test can skip the rest of the grid. The clamps keep the window inside the array.
        const int x0 = std::max(0, static_cast<int>(std::floor((a.x - R - lo.x) / r.cell)));
        const int y0 = std::max(0, static_cast<int>(std::floor((a.y - R - lo.y) / r.cell)));
        const int x1 = std::min(r.width - 1, static_cast<int>(std::ceil((b.x + R - lo.x) / r.cell)));
        const int y1 = std::min(r.height - 1, static_cast<int>(std::ceil((b.y + R - lo.y) / r.cell)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                uint8_t& c = r.cells[index(x, y)];
                // Cells already blocked by an earlier obstacle skip the distance test. A centre at
                // exactly R stays free.
                if (c == Free && LevelGeometry::DistanceToObstacle(o, centre(x, y)) < R) c = Blocked;
            }
    }

    // The coordinates are written even when the point lies outside the grid; the target search
    // depends on that and clamps them itself.
    auto cellOf = [&](Vec2 p, int& x, int& y) {
        x = static_cast<int>(std::floor((p.x - lo.x) / r.cell));
        y = static_cast<int>(std::floor((p.y - lo.y) / r.cell));
        return x >= 0 && y >= 0 && x < r.width && y < r.height;
    };

    // Walk from the born position (8 neighbours), keeping the walk length of every cell.
    std::vector<float> dist(r.cells.size(), std::numeric_limits<float>::infinity());
    int bx = 0, by = 0;
    // The grid test comes first, so the index is formed only from coordinates inside the array.
    if (!cellOf(level.playerBornPosition, bx, by) || r.cells[index(bx, by)] != Free) {
        r.problems.push_back(name + ": the born position " + Pt(level.playerBornPosition) + " has less than " +
                             std::to_string(R) + " units of room");
        return r;
    }
    {
        // Label-correcting sweep: a cell goes back on the queue whenever a shorter walk to it
        // turns up, so the lengths settle at the shortest 8-neighbour walk.
        std::deque<std::pair<int, int>> queue;
        dist[index(bx, by)] = 0;
        r.cells[index(bx, by)] = Reached;
        queue.emplace_back(bx, by);
        // With cells of 0.5 a diagonal step costs about 0.707, so going three cells right and two
        // up over open ground costs 2 * 0.707 + 0.5, about 1.91 units.
        const float diag = r.cell * std::sqrt(2.0f);
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            const float d = dist[index(x, y)];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy) continue;
                    const int nx = x + dx, ny = y + dy;
                    // Once both nx and ny are in range, so are the two side cells (nx, y) and (x,
                    // ny) that the corner test reads. One blocked side cell is enough to refuse
                    // the diagonal step.
                    if (nx < 0 || ny < 0 || nx >= r.width || ny >= r.height) continue;
                    const size_t ni = index(nx, ny);
                    if (r.cells[ni] == Blocked) continue;
                    // No corner cutting between two blocked cells.
                    if (dx && dy && (r.cells[index(x + dx, y)] == Blocked || r.cells[index(x, y + dy)] == Blocked))
                        continue;
                    const float nd = d + (dx && dy ? diag : r.cell);
                    // The small tolerance keeps gains of rounding size from putting cells back on
                    // the queue over and over.
                    if (nd + 1e-4f < dist[ni]) {
                        dist[ni] = nd;
                        r.cells[ni] = Reached;
                        queue.emplace_back(nx, ny);
                    }
                }
        }
    }

    // The target: the nearest reached cell inside the zone.
    float targetDist = std::numeric_limits<float>::infinity();
    {
        const Vec2 t = level.targetZone.position;
        const float tr = level.targetZone.radius;
        int tx0, ty0, tx1, ty1;
        // The results are ignored on purpose: a zone may stick out of the grid, and the loops
        // clamp its corners. Cells in the zone that the walk did not reach hold infinity and so
        // cannot win the minimum.
        cellOf(t - Vec2{tr, tr}, tx0, ty0);
        cellOf(t + Vec2{tr, tr}, tx1, ty1);
        for (int y = std::max(0, ty0); y <= std::min(r.height - 1, ty1); ++y)
            for (int x = std::max(0, tx0); x <= std::min(r.width - 1, tx1); ++x)
                if (Vec2::Distance(centre(x, y), t) <= tr) targetDist = std::min(targetDist, dist[index(x, y)]);
    }
    if (!std::isfinite(targetDist)) {
        r.problems.push_back(name + ": no way with " + std::to_string(R) +
                             " units of room leads from the born position " + Pt(level.playerBornPosition) +
                             " to the target zone " + Pt(level.targetZone.position));
    } else {
        r.pathLength = targetDist;
    }

    // Samples the line every half cell or closer and measures against the obstacles themselves,
    // not the grid. A line of 3 units with cells of 0.5 takes 12 steps, 13 samples; for two equal
    // points the minimum of one step avoids dividing by zero.
    auto clearLine = [&](Vec2 a, Vec2 b) {
        const float len = Vec2::Distance(a, b);
        const int steps = std::max(1, static_cast<int>(std::ceil(len / (r.cell * 0.5f))));
        for (int i = 0; i <= steps; ++i) {
            const Vec2 p = Vec2::Lerp(a, b, static_cast<float>(i) / steps);
            for (const ObstacleData& o : blockers)
                if (LevelGeometry::DistanceToObstacle(o, p) < R) return false;
        }
        return true;
    };
    // Infinity stands for outside the grid, blocked and unreached alike, so callers need just one
    // test.
    auto walk = [&](Vec2 p) {
        int x, y;
        if (!cellOf(p, x, y)) return std::numeric_limits<float>::infinity();
        return dist[index(x, y)];
    };

    if (level.fairy) {
        // The chain follows the stored order of the waypoints, so they must already be sorted by
        // Index, as LevelFile::Read leaves them.
        std::vector<std::pair<std::string, Vec2>> chain;
        chain.emplace_back("the born position", level.playerBornPosition);
        for (const FairyWaypointData& w : level.fairy->waypoints)
            chain.emplace_back("waypoint " + std::to_string(w.Index), w.position);
        chain.emplace_back("the target zone", level.targetZone.position);
        // Below zero, so that a first waypoint in the born cell, at walk length 0, still counts as
        // farther along.
        float last = -1;
        for (size_t i = 1; i + 1 < chain.size(); ++i) {
            const float d = walk(chain[i].second);
            if (!std::isfinite(d)) {
                r.problems.push_back(name + ": " + chain[i].first + " at " + Pt(chain[i].second) +
                                     " does not lie in free space reachable from the born position");
                // An unreachable waypoint leaves the last length alone, so the next one is
                // compared with the last that was reached.
                continue;
            }
            if (d <= last)
                r.problems.push_back(name + ": " + chain[i].first +
                                     " is not farther along the way than the one before it");
            // Stored even after a problem, so each waypoint is measured against its predecessor:
            // lengths 10, 6, 8 report the second one and accept the third.
            last = d;
        }
        if (std::isfinite(targetDist) && last >= targetDist)
            r.problems.push_back(name + ": the last waypoint is not before the target zone along the way");
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            const Vec2 a = chain[i].second, b = chain[i + 1].second;
            if (clearLine(a, b)) continue;
            // Two points that the walk from the born position both reached are joined through it.
            // For the last pair the target's own length is used, because the zone can be reached
            // at its rim while its centre is not.
            if (std::isfinite(walk(a)) && (i + 2 == chain.size() ? std::isfinite(targetDist) : std::isfinite(walk(b))))
                continue;
            r.problems.push_back(name + ": " + chain[i].first + " and " + chain[i + 1].first +
                                 " are joined neither by a clear line nor by free cells");
        }
    }

    // Every gate must span the way: with the cells inside a waypoint's trigger box taken
    // out, the target must be out of reach, or the centre could fly past that waypoint and
    // the fairy would wait there for good.
    if (level.fairy && std::isfinite(targetDist)) {
        const Vec2 t = level.targetZone.position;
        const float tr = level.targetZone.radius;
        std::vector<uint8_t> seen;
        std::vector<std::pair<int, int>> stack;
        for (const FairyWaypointData& w : level.fairy->waypoints) {
            // Turns the point into the box's own axes before taking off the offset, since the
            // offset is given in those axes. A box of 1 by 10 then holds local x from -0.5 to 0.5
            // and y from -5 to 5, edges included.
            auto inGate = [&](Vec2 p) {
                const Vec2 local = (p - w.position).Rotated(-w.rotation) - Vec2{w.offsetX, w.offsetY};
                return std::fabs(local.x) <= w.width * 0.5f && std::fabs(local.y) <= w.height * 0.5f;
            };
            // Each waypoint gets a fresh flood, with its own box alone closed; the other boxes
            // stay open. Lengths do not matter here, so a stack and a seen mark suffice.
            seen.assign(r.cells.size(), 0);
            stack.clear();
            stack.emplace_back(bx, by);
            // The born cell is entered without the box test, so a flood starts even when the born
            // position lies inside the box.
            seen[index(bx, by)] = 1;
            bool passed = false;
            while (!stack.empty() && !passed) {
                auto [x, y] = stack.back();
                stack.pop_back();
                if (Vec2::Distance(centre(x, y), t) <= tr) passed = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= r.width || ny >= r.height) continue;
                        const size_t ni = index(nx, ny);
                        if (seen[ni] || r.cells[ni] == Blocked || inGate(centre(nx, ny))) continue;
                        if (dx && dy && (r.cells[index(x + dx, y)] == Blocked || r.cells[index(x, y + dy)] == Blocked))
                            continue;
                        seen[ni] = 1;
                        stack.emplace_back(nx, ny);
                    }
            }
            if (passed)
                r.problems.push_back(name + ": waypoint " + std::to_string(w.Index) +
                                     "'s trigger box does not span the way; the centre can fly past it");
        }
    }

    // Every problem counts against the level, including those of the waypoints when the target
    // itself is reachable.
    r.ok = r.problems.empty();
    return r;
}

}  // namespace ProjectNembra
