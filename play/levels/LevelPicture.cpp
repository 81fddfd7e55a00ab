/*
 * Draws a level as a flat picture of its layout and of what the level check found. Render fits a
 * world box around the walls, the born position, the target and the camera areas, then paints
 * layer after layer through Painter, which turns world units into pixels. Order matters, since
 * later layers cover earlier ones: check cells first, then areas, hazards and obstacles, then
 * route, gates, target and player. Save runs the check, renders with its report and writes a PNG.
 */
#include "play/levels/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "play/levels/LevelGeometry.h"

namespace ProjectNembra {

using engine::Color;
using engine::Vec2;

namespace {

// Keeps a reference to the image, which must outlive it. Positions and radii are in world units,
// line widths and dashes in pixels.
class Painter {
public:
    Painter(engine::Image& img, Vec2 worldMin, float ppu) : img_(img), min_(worldMin), ppu_(ppu) {}

    // World y points up and image rows run down, hence the flip: with min (0,0), ppu 8 and a
    // height of 160, (2,5) lands at (16,120).
    Vec2 ToPixel(Vec2 w) const { return {(w.x - min_.x) * ppu_, img_.Height() - (w.y - min_.y) * ppu_}; }

    // Drops pixels outside the image, so shapes may overshoot its edges. Mixed colours are written
    // with alpha 1, keeping the picture opaque.
    void Blend(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= img_.Width() || y >= img_.Height()) return;
        if (c.a >= 1) {
            img_.SetPixel(x, y, c);
            return;
        }
        const Color d = img_.GetPixel(x, y);
        img_.SetPixel(x, y, Color{d.r + (c.r - d.r) * c.a, d.g + (c.g - d.g) * c.a, d.b + (c.b - d.b) * c.a, 1});
    }

    // Scanline fill: each pixel row gathers where the outline crosses its middle, sorts the
    // crossings and fills between pairs, so concave outlines work. One point that is not finite
    // drops the whole shape.
    void FillPolygon(const std::vector<Vec2>& world, Color c) {
        if (world.size() < 3) return;
        std::vector<Vec2> p;
        for (Vec2 w : world) {
            p.push_back(ToPixel(w));
            if (!std::isfinite(p.back().x) || !std::isfinite(p.back().y)) return;
        }
        float ymin = p[0].y, ymax = p[0].y;
        for (Vec2 q : p) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
        const float rows = static_cast<float>(img_.Height() - 1);
        // Clamping comes before the cast, because a float outside int's range must not be
        // converted, and it keeps the loop to rows of the image.
        const int y0 = static_cast<int>(std::clamp(std::floor(ymin), 0.0f, rows));
        const int y1 = static_cast<int>(std::clamp(std::ceil(ymax), 0.0f, rows));
        std::vector<float> xs;
        for (int y = y0; y <= y1; ++y) {
            const float sy = y + 0.5f;
            xs.clear();
            for (size_t i = 0, n = p.size(); i < n; ++i) {
                const Vec2 a = p[i], b = p[(i + 1) % n];
                // A level edge fails this test, so it never reaches the division.
                if ((a.y > sy) != (b.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            const float lim = static_cast<float>(img_.Width());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Fills pixels whose middle lies between the crossings: 2.3 and 5.6 give columns 2
                // to 5. The limits -1 and width lie just outside the image, where Blend drops
                // them.
                const int xa = static_cast<int>(std::clamp(std::ceil(xs[k] - 0.5f), -1.0f, lim));
                const int xb = static_cast<int>(std::clamp(std::floor(xs[k + 1] - 0.5f), -1.0f, lim));
                for (int x = xa; x <= xb; ++x) Blend(x, y, c);
            }
        }
    }

    // The pixel rows and columns a disc around p covers, kept inside the image.
    bool Span(Vec2 p, float r, int& x0, int& y0, int& x1, int& y1) const {
        // When false, the outputs are not set and the caller must not use them.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) return false;
        x0 = static_cast<int>(std::clamp(p.x - r - 1, -1.0f, static_cast<float>(img_.Width())));
        x1 = static_cast<int>(std::clamp(p.x + r + 1, -1.0f, static_cast<float>(img_.Width())));
        y0 = static_cast<int>(std::clamp(p.y - r - 1, -1.0f, static_cast<float>(img_.Height())));
        y1 = static_cast<int>(std::clamp(p.y + r + 1, -1.0f, static_cast<float>(img_.Height())));
        return true;
    }

    void FillCircle(Vec2 w, float radius, Color c) {
        const Vec2 p = ToPixel(w);
        const float r = radius * ppu_;
        int x0, y0, x1, y1;
        if (!Span(p, r, x0, y0, x1, y1)) return;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
                if (dx * dx + dy * dy <= r * r) Blend(x, y, c);
            }
    }

    void Ring(Vec2 w, float radius, float widthPx, Color c) {
        const Vec2 p = ToPixel(w);
        const float r = radius * ppu_;
        // The width goes inward from the radius; a radius smaller than the width gives a full
        // disc.
        const float inner = std::max(0.0f, r - widthPx);
        int x0, y0, x1, y1;
        if (!Span(p, r, x0, y0, x1, y1)) return;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
                const float d2 = dx * dx + dy * dy;
                if (d2 <= r * r && d2 >= inner * inner) Blend(x, y, c);
            }
    }

    void Line(Vec2 wa, Vec2 wb, float widthPx, Color c, float dashPx = 0) {
        const Vec2 a = ToPixel(wa), b = ToPixel(wb);
        const float len = Vec2::Distance(a, b);
        if (!std::isfinite(len)) return;
        // One stamp about every pixel of length, so no gaps show; at least one step keeps the
        // division below valid, and the cap bounds the work.
        const int steps = std::clamp(static_cast<int>(len), 1, 40000);
        const float h = std::min(widthPx, 64.0f) * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            // With dashPx 6, steps 0 to 5 are drawn and 6 to 11 skipped; each call starts with a
            // dash.
            if (dashPx > 0 && static_cast<int>(i / dashPx) % 2 == 1) continue;
            const Vec2 q = Vec2::Lerp(a, b, static_cast<float>(i) / steps);
            for (int y = static_cast<int>(q.y - h); y <= static_cast<int>(q.y + h); ++y)
                for (int x = static_cast<int>(q.x - h); x <= static_cast<int>(q.x + h); ++x) Blend(x, y, c);
        }
    }

    void Outline(const std::vector<Vec2>& w, float widthPx, Color c, float dashPx = 0) {
        for (size_t i = 0, n = w.size(); i < n; ++i) Line(w[i], w[(i + 1) % n], widthPx, c, dashPx);
    }

private:
    engine::Image& img_;
    Vec2 min_;
    float ppu_;
};

// Four obstacle shades from dark to light, and deadly red.
const Color kShades[4] = {{0.30f, 0.33f, 0.45f}, {0.42f, 0.46f, 0.60f}, {0.55f, 0.60f, 0.74f}, {0.70f, 0.75f, 0.86f}};
const Color kDeadly{0.85f, 0.18f, 0.20f};

void DrawObstacle(Painter& p, const ObstacleData& o) {
    // Deadly wins over shade, and the clamp keeps the index inside the four shades whatever the
    // data holds.
    const Color c = o.deadly ? kDeadly : kShades[std::clamp(o.shade, 0, 3)];
    if (o.shape == ObstacleData::Shape::Circle) {
        p.FillCircle(o.center, o.radius, c);
    } else {
        p.FillPolygon(o.points, c);
        p.Outline(o.points, 1, c * 0.7f + Color{0, 0, 0, 0.3f});
    }
}

std::vector<Vec2> GateBox(const FairyWaypointData& w) {
    const float hw = w.width * 0.5f, hh = w.height * 0.5f;
    std::vector<Vec2> box = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    // The offset is added before the turn, so it swings with the gate: offset (3,0) at 180 degrees
    // puts the box's middle 3 units left of position.
    for (Vec2& q : box) q = w.position + (q + Vec2{w.offsetX, w.offsetY}).Rotated(w.rotation);
    return box;
}

}  // namespace

std::shared_ptr<engine::Image> LevelPicture::Render(const LevelData& level, const LevelCheck::Report* check,
                                                    float pixelsPerUnit) {
    Vec2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vec2 hi = -lo;
    auto grow = [&](Vec2 a) {
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, a.x), std::max(hi.y, a.y)};
    };
    for (const ObstacleData& o : LevelCheck::Blockers(level)) {
        Vec2 a, b;
        LevelGeometry::Bounds(o, a, b);
        grow(a);
        grow(b);
    }
    // Even a level with no walls gets at least 12 by 12 units around the born position, 20 by 20
    // with the margin below, which is 160 pixels at 8 per unit.
    grow(level.playerBornPosition - Vec2{6, 6});
    grow(level.playerBornPosition + Vec2{6, 6});
    grow(level.targetZone.position);
    for (const ConfinerData& c : level.confiners)
        for (Vec2 q : c.points) grow(q);
    lo -= Vec2{4, 4};
    hi += Vec2{4, 4};
    const float ppu = std::clamp(pixelsPerUnit, 0.5f, 64.0f);
    // Past 8192 pixels the scale is kept, so right and top are cut off: 64 pixels per unit shows
    // at most 128 units.
    const int w = std::clamp(static_cast<int>((hi.x - lo.x) * ppu), 16, 8192);
    const int h = std::clamp(static_cast<int>((hi.y - lo.y) * ppu), 16, 8192);
    auto img = engine::Image::Create(w, h);
    img->Fill({0.07f, 0.07f, 0.10f, 1});
    Painter p(*img, lo, ppu);

    // Room where the player fits, and the part of it the check walked.
    // Free cells the walk did not reach are shown only inside the first camera area, so the
    // open world around the walls stays dark.
    const std::vector<Vec2>* area = level.confiners.empty() ? nullptr : &level.confiners.front().points;
    if (check && check->cell > 0) {
        for (int y = 0; y < check->height; ++y)
            for (int x = 0; x < check->width; ++x) {
                const uint8_t c = check->cells[static_cast<size_t>(y) * check->width + x];
                if (c == LevelCheck::Blocked) continue;
                const Vec2 a = check->origin + Vec2{x * check->cell, y * check->cell};
                // Reached cells show everywhere; with no camera area, no unreached cell is drawn.
                if (c == LevelCheck::Free && (!area || !LevelGeometry::PointInPolygon(*area, a))) continue;
                const Vec2 b = a + Vec2{check->cell, check->cell};
                p.FillPolygon({a, {b.x, a.y}, b, {a.x, b.y}},
                              c == LevelCheck::Reached ? Color{0.12f, 0.22f, 0.16f, 1} : Color{0.20f, 0.14f, 0.10f, 1});
            }
    }
    for (const ConfinerData& c : level.confiners) p.Outline(c.points, 2, {0.35f, 0.55f, 0.95f, 0.8f}, 6);
    for (const ChangeConfinerData& c : level.ChangeConfiner) p.FillPolygon(c.zone, {0.35f, 0.55f, 0.95f, 0.25f});
    for (const DecorationData& d : level.decorations)
        p.FillCircle(d.position, 0.6f * d.scale, kShades[d.shade] * 0.6f + Color{0, 0, 0, 0.4f});

    for (const BlackHoleData& b : level.blackHoles) {
        p.FillCircle(b.position, b.pullRadius, {0.45f, 0.20f, 0.60f, 0.25f});
        p.FillCircle(b.position, 1.2f, {0.02f, 0.0f, 0.05f, 1});
        p.Ring(b.position, b.pullRadius, 2, {0.65f, 0.35f, 0.85f, 1});
    }
    for (const BombData& b : level.bombs) {
        p.FillCircle(b.position, b.radius * 0.5f, {0.95f, 0.55f, 0.10f, 0.22f});
        p.Ring(b.position, b.radius * 0.5f, 2, {0.95f, 0.55f, 0.10f, 1});
        p.FillCircle(b.position, 0.9f, {0.95f, 0.55f, 0.10f, 1});
    }
    for (const ObstacleData& o : level.obstacles) DrawObstacle(p, o);
    for (const TrapData& t : level.traps) {
        for (const ObstacleData& o : t.obstacles) DrawObstacle(p, LevelGeometry::Placed(o, t.position, 0));
        // The farthest any part gets from the trap's position, so the ring holds its parts at
        // every angle: a circle at (3,4) with radius 2 gives 7.
        float reach = 0;
        for (const ObstacleData& o : t.obstacles) {
            reach = std::max(reach, o.center.Length() + o.radius);
            for (Vec2 q : o.points) reach = std::max(reach, q.Length());
        }
        p.Ring(t.position, reach, 1, {0.85f, 0.18f, 0.20f, 0.7f});
    }
    for (const LavaData& l : level.lava) {
        const Vec2 dir = Vec2::FromAngleDeg(l.direction);
        // As long as speed times lifetime: 5 and 2 give 10 units. Line takes its width in pixels,
        // hence spread times ppu.
        p.Line(l.position, l.position + dir * (l.speed * l.lifetime), l.spread * ppu, {1.0f, 0.35f, 0.05f, 0.3f});
        p.FillCircle(l.position, l.spread * 0.5f, {1.0f, 0.35f, 0.05f, 1});
    }

    // The fly-through, the fairy's route, the gates.
    for (size_t i = 0; i + 1 < level.dollyPath.wps.size(); ++i)
        p.Line(level.dollyPath.wps[i], level.dollyPath.wps[i + 1], 1, {0.6f, 0.6f, 0.7f, 0.6f}, 4);
    if (level.fairy) {
        Vec2 prev = level.fairy->position;
        for (const FairyWaypointData& wp : level.fairy->waypoints) {
            p.Line(prev, wp.m_TargetPosition, 2, {1.0f, 0.85f, 0.30f, 0.8f}, 5);
            prev = wp.m_TargetPosition;
        }
        // A second pass, so gates lie over the whole route. Ticks run ten to a row: Index 12 gives
        // a row of ten and two above it.
        for (const FairyWaypointData& wp : level.fairy->waypoints) {
            p.FillPolygon(GateBox(wp), {1.0f, 0.85f, 0.30f, 0.30f});
            p.FillCircle(wp.position, 0.7f, {1.0f, 0.85f, 0.30f, 1});
            // The waypoint's number as that many ticks beside it.
            for (int k = 0; k < wp.Index; ++k)
                p.FillCircle(wp.position + Vec2{1.4f + 0.7f * (k % 10), 0.8f * (k / 10)}, 0.25f, {1, 1, 1, 1});
        }
    }

    // Target zone, born position with the orbits and the needed room.
    p.FillCircle(level.targetZone.position, level.targetZone.radius, {0.25f, 0.90f, 0.45f, 1});
    p.Ring(level.targetZone.position, level.targetZone.radius + 1.5f, 2, {0.25f, 0.90f, 0.45f, 0.8f});
    const Vec2 born = level.playerBornPosition;
    p.FillCircle(born, 1.0f, {0.95f, 0.95f, 1.0f, 1});
    p.Ring(born, level.player.offset, 1, {0.95f, 0.95f, 1.0f, 0.9f});
    if (check) p.Ring(born, check->clearance, 1, {0.95f, 0.95f, 1.0f, 0.4f});
    // At least one, so the angle's division is valid. Orbits are spaced evenly from 90 degrees,
    // three at 90, 210 and 330, and the first has its own colour.
    const int n = std::max(1, level.player.OrbitCount());
    for (int i = 0; i < n; ++i)
        p.FillCircle(born + Vec2::FromAngleDeg(90.0f + 360.0f * i / n) * level.player.offset, 0.8f,
                     i == 0 ? Color{1.0f, 0.85f, 0.30f, 1} : Color{0.40f, 0.80f, 1.0f, 1});
    // Text is shown as a bar, not letters, half of size long per character: size 2 with 10
    // characters gives 10 units.
    for (const TextData& t : level.texts)
        p.Line(t.position - Vec2{t.size * t.text.size() * 0.25f, 0},
               t.position + Vec2{t.size * t.text.size() * 0.25f, 0}, std::max(1.0f, t.size * ppu * 0.5f),
               {0.9f, 0.9f, 0.95f, 0.35f});
    img->MarkChanged();
    return img;
}

// Runs the check afresh on each call; a failed write is logged and returns false.
bool LevelPicture::Save(const LevelData& level, const std::filesystem::path& file, float pixelsPerUnit) {
    const LevelCheck::Report check = LevelCheck::Run(level);
    auto img = Render(level, &check, pixelsPerUnit);
    if (!img || !img->SavePng(file)) {
        engine::Log::Error(level.fileName, ": cannot write the picture ", file.string());
        return false;
    }
    return true;
}

}  // namespace ProjectNembra
