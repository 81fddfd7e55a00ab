// Rectangles, gradients, polygons, discs, rings and lines: each becomes contours in frame
// pixels and a paint for FillPath.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/video/detail/CanvasRaster.h"

namespace engine {
using namespace canvas;

namespace {

// Entry i holds the colour at i / 255, premultiplied, so 0 is exactly `from` and 255 is `to`. A
// table is found again only when both colours compare equal. The tables are thread_local, so bands
// drawn on different threads need no lock.
void FillLut(uint32_t* lut, Color from, Color to) {
    // The same few gradients come back in every band of every frame: keep the last tables
    // of each thread.
    struct Table {
        bool used = false;
        Color from, to;
        uint32_t lut[256];
    };
    thread_local Table tables[8];
    thread_local int nextTable = 0;
    for (const Table& t : tables)
        if (t.used && t.from == from && t.to == to) {
            std::memcpy(lut, t.lut, sizeof t.lut);
            return;
        }
    for (int i = 0; i < 256; ++i) lut[i] = Premul(Color::Lerp(from, to, i / 255.0f));
    Table& t = tables[nextTable];
    // Slots are replaced in turn, however recently one was used: a ninth pair of colours
    // overwrites the first.
    nextTable = (nextTable + 1) % 8;
    t.used = true;
    t.from = from;
    t.to = to;
    std::memcpy(t.lut, lut, sizeof t.lut);
}

// Segments for a circle of this radius in pixels, chosen so that the chords stay about 0.03 pixel
// from the true arc. For a radius of 100, acos(1 - 0.0012) is about 0.049 radians, which gives 129
// segments. A radius up to 1, or one that is not a number, gets 8.
int CircleSegments(float radiusPixels) {
    if (!(radiusPixels > 1.0f)) return 8;
    const float step = std::acos(std::max(-1.0f, 1.0f - 0.12f / radiusPixels));
    // For a huge radius the quotient is lost in float rounding and step becomes 0; the test avoids
    // dividing by it.
    return std::clamp(step > 0 ? CeilInt(2.0f * kPi / step) : 720, 8, 720);
}

// Shoelace sum, with j trailing one point behind i and starting at the last point to close the
// outline. The unit square (0,0), (1,0), (1,1), (0,1) gives +1, and the reverse order gives -1.
float SignedArea(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return 0.5f * a;
}

// Needs at least one point, since points[0] seeds both corners.
void Bounds(std::span<const Vec2> points, Vec2& mn, Vec2& mx) {
    mn = mx = points[0];
    for (Vec2 p : points) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
}

}  // namespace

void Canvas::FillRect(const Rect& r, Color c) {
    if (r.Empty()) return;
    // The corners go through FillPolygon, which transforms each one, so a rotated rectangle stays
    // a true quad.
    const Vec2 p[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    FillPolygon(p, c);
}

void Canvas::FillGradient(const Rect& r, Color from, Color to, GradientDirection direction) {
    if (r.Empty()) return;
    LinearGradient g;
    g.from = from;
    g.to = to;
    // Only the axis of the gradient matters: t is a projection onto it, so both points can sit on
    // the same side of the rectangle.
    if (direction == GradientDirection::Vertical) {
        g.fromPoint = {r.x, r.y};
        g.toPoint = {r.x, r.YMax()};
    } else {
        g.fromPoint = {r.x, r.y};
        g.toPoint = {r.XMax(), r.y};
    }
    const Vec2 p[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    FillPolygon(p, g);
}

void Canvas::FillRoundedRect(const Rect& r, float radius, Color c) {
    if (r.Empty()) return;
    // At half the shorter side two neighbouring corner arcs meet and that side has no straight
    // part left.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    if (radius <= 0) {
        FillRect(r, c);
        return;
    }
    const int quarter = std::max(2, CircleSegments(radius * PixelScale()) / 4);
    std::vector<Vec2> p;
    p.reserve(size_t(quarter + 1) * 4);
    // Corner centres in the order the angles below sweep: k = 0 covers -90 to 0 degrees, k = 1
    // covers 0 to 90, and so on. Each arc's last point joins the next arc's first, which draws the
    // straight sides. Changing the order of one without the other would cross the outline.
    const Vec2 centres[4] = {{r.XMax() - radius, r.y + radius},
                             {r.XMax() - radius, r.YMax() - radius},
                             {r.x + radius, r.YMax() - radius},
                             {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= quarter; ++i) {
            const float ang = (-90.0f + 90.0f * k + 90.0f * i / quarter) * kDeg2Rad;
            p.push_back(centres[k] + Vec2{std::cos(ang), std::sin(ang)} * radius);
        }
    FillPolygon(p, c);
}

void Canvas::FillPolygon(std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    Vec2 mn, mx;
    Bounds(points, mn, mx);
    // The bounds are tested before any point is transformed, so shapes that miss the canvas cost
    // little.
    if (!Touches(mn, mx)) return;
    Paint paint;
    paint.solid = Premul(c);
    // scratchPoints_ is a member reused by the fills, so its contents last only until the next
    // shape is drawn.
    scratchPoints_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) scratchPoints_[i] = transform_.Apply(points[i]);
    const int end = static_cast<int>(points.size());
    FillPath(scratchPoints_, std::span<const int>(&end, 1), paint);
}

void Canvas::FillPolygon(std::span<const Vec2> points, const LinearGradient& g) {
    if (points.size() < 3) return;
    Vec2 mn, mx;
    Bounds(points, mn, mx);
    if (!Touches(mn, mx)) return;
    Paint paint;
    paint.gradient = true;
    FillLut(paint.lut, g.from, g.to);
    // t(q) = dot(q - from, dir) / |dir|^2 in user space, q = inverse(p) for a frame point p.
    const Vec2 dir = g.toPoint - g.fromPoint;
    const float len2 = dir.SqrLength();
    if (len2 > 1e-12f) {
        const Affine2 inv = transform_.Inverse();
        const float k = 1.0f / len2;
        // FillPath evaluates t = ta * x + tb * y + tc at frame points, so the inverse transform is
        // folded into the three factors. With no transform and a gradient from (10, 0) to (30, 0),
        // k is 1/400, ta is 0.05 and tc is -0.5, so x = 20 gives t = 0.5.
        paint.ta = (dir.x * inv.a + dir.y * inv.b) * k;
        paint.tb = (dir.x * inv.c + dir.y * inv.d) * k;
        paint.tc = (dir.x * (inv.tx - g.fromPoint.x) + dir.y * (inv.ty - g.fromPoint.y)) * k;
    }
    scratchPoints_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) scratchPoints_[i] = transform_.Apply(points[i]);
    const int end = static_cast<int>(points.size());
    FillPath(scratchPoints_, std::span<const int>(&end, 1), paint);
}

void Canvas::FillDisc(Vec2 centre, float radius, Color c) {
    // Written as a negated test so that a radius that is not a number is refused too.
    if (!(radius > 0) || !Touches(centre - Vec2{radius, radius}, centre + Vec2{radius, radius})) return;
    const int n = CircleSegments(radius * PixelScale());
    scratchPoints_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const float ang = 2.0f * kPi * i / n;
        scratchPoints_[i] = transform_.Apply(centre + Vec2{std::cos(ang), std::sin(ang)} * radius);
    }
    Paint paint;
    paint.solid = Premul(c);
    FillPath(scratchPoints_, std::span<const int>(&n, 1), paint);
}

void Canvas::FillRing(Vec2 centre, float innerRadius, float outerRadius, Color c) {
    innerRadius = std::max(0.0f, innerRadius);
    if (!(outerRadius > innerRadius)) return;
    if (!Touches(centre - Vec2{outerRadius, outerRadius}, centre + Vec2{outerRadius, outerRadius})) return;
    if (innerRadius <= 0) {
        FillDisc(centre, outerRadius, c);
        return;
    }
    const int n = CircleSegments(outerRadius * PixelScale());
    // Both outlines use the outer radius's segment count and share one loop: the outer one fills
    // the first half forwards, the inner one the second half backwards. With n = 8, i = 0 writes
    // slots 0 and 15, and i = 7 writes 7 and 8.
    scratchPoints_.resize(size_t(2 * n));
    for (int i = 0; i < n; ++i) {
        const float ang = 2.0f * kPi * i / n;
        const Vec2 u{std::cos(ang), std::sin(ang)};
        scratchPoints_[i] = transform_.Apply(centre + u * outerRadius);
        // The inner outline runs the other way round, so the hole has no winding.
        scratchPoints_[2 * n - 1 - i] = transform_.Apply(centre + u * innerRadius);
    }
    // Contour ends are running totals into the point list, not lengths.
    const int ends[2] = {n, 2 * n};
    Paint paint;
    paint.solid = Premul(c);
    FillPath(scratchPoints_, ends, paint);
}

void Canvas::DrawLine(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 p[2] = {a, b};
    DrawPolyline(p, false, width, width, c, c);
}

// Builds one quad per segment, with a mitred or round joint between neighbours. A line of one
// colour collects all its contours into a single fill, so a translucent line does not darken where
// they overlap. With two colours each segment is filled by itself, because a paint holds just one
// linear gradient.
void Canvas::DrawPolyline(std::span<const Vec2> points, bool loop, float startWidth, float endWidth, Color startColor,
                          Color endColor) {
    // Drop repeated points; a line needs two distinct ones.
    std::vector<Vec2> p;
    p.reserve(points.size() + 1);
    for (Vec2 q : points)
        if (p.empty() || (q - p.back()).SqrLength() > 1e-12f) p.push_back(q);
    // A loop given with its first point repeated at the end loses the copy here, so that the
    // closing point is added exactly once below.
    if (loop && p.size() > 2 && (p.front() - p.back()).SqrLength() <= 1e-12f) p.pop_back();
    if (p.size() < 2) return;
    {
        // Mitres are refused below cosHalf 0.5, so one reaches at most a full line width from its
        // point; this pad is twice the larger width.
        const float pad = 0.5f * std::max(startWidth, endWidth) * 4.0f;  // room for mitres
        Vec2 mn = p[0], mx = p[0];
        for (Vec2 q : p) {
            mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
            mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
        }
        if (!Touches(mn - Vec2{pad, pad}, mx + Vec2{pad, pad})) return;
    }
    // From here a closed loop holds its first point twice, at 0 and n - 1. A loop of only two
    // distinct points is drawn as an open line.
    if (loop && p.size() > 2) p.push_back(p.front());
    const size_t n = p.size();
    const bool closed = loop && n > 3;

    // Distance along the line at each point, for widths and colours.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec2::Distance(p[i - 1], p[i]);
    const float total = along.back() > 0 ? along.back() : 1.0f;
    auto widthAt = [&](size_t i) { return std::max(0.0f, mathf::Lerp(startWidth, endWidth, along[i] / total)); };

    // Offset of each point's left side: a miter between its two segments, limited so that a
    // sharp turn does not throw a spike; the limited joints get a round patch.
    std::vector<Vec2> offset(n);
    std::vector<bool> roundJoint(n, false);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
        // In a closed loop the ends are the same point, so the neighbours skip the copy: p[n - 2]
        // comes before the first and p[1] after the last. At the ends of an open line these values
        // are not used.
        const Vec2 prev = i > 0 ? p[i - 1] : p[n - 2];
        const Vec2 next = i + 1 < n ? p[i + 1] : p[1];
        const Vec2 dIn = hasPrev ? (p[i] - prev).Normalized() : (next - p[i]).Normalized();
        const Vec2 dOut = hasNext ? (next - p[i]).Normalized() : dIn;
        const Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        const float half = 0.5f * widthAt(i);
        Vec2 m = (nIn + nOut).Normalized();
        // Cosine of half the turning angle. Dividing by it keeps both sides at distance `half`
        // from their segments: a right-angle turn with half = 5 has cosHalf 0.707 and a mitre 7.07
        // long.
        const float cosHalf = Vec2::Dot(m, nOut);
        const Vec2 mitre = cosHalf > 1e-3f ? m * (half / cosHalf) : Vec2{};
        // A mitre reaching further along the line than half a neighbouring segment would
        // fold that segment's outline over itself.
        const float reach = std::fabs(Vec2::Dot(mitre, dOut));
        const float lenIn = hasPrev ? Vec2::Distance(p[i], prev) : 1e30f,
                    lenOut = hasNext ? Vec2::Distance(p[i], next) : 1e30f;
        // cosHalf below 0.5 is a turn of more than 120 degrees. A line doubling back on itself has
        // opposite normals that cancel, so m has no usable direction.
        if (m.SqrLength() < 0.5f || cosHalf < 0.5f || reach > 0.5f * std::min(lenIn, lenOut)) {
            offset[i] = nOut * half;  // turn too sharp for a mitre
            roundJoint[i] = true;
        } else {
            offset[i] = mitre;
        }
    }

    const bool oneColour = startColor == endColor;
    // One colour table for the whole line; each segment maps its stretch of it.
    Paint linePaint;
    if (!oneColour) {
        linePaint.gradient = true;
        FillLut(linePaint.lut, startColor, endColor);
    }
    std::vector<Vec2> quads;
    std::vector<int> ends;
    // Does nothing when no contours are waiting, as at the end of a two-colour line, whose
    // segments have already been filled.
    auto flushQuads = [&](Color c) {
        if (ends.empty()) return;
        Paint paint;
        paint.solid = Premul(c);
        FillPath(quads, ends, paint);
        quads.clear();
        ends.clear();
    };
    auto addContour = [&](std::span<const Vec2> user) {
        // Every contour in one fill must wind the same way for their union to fill once.
        const size_t base = quads.size();
        // Points are transformed before the winding is measured, since a mirroring transform
        // reverses it. FillPath adds signed coverage, so overlapping contours of opposite winding
        // would cancel into a hole.
        for (Vec2 q : user) quads.push_back(transform_.Apply(q));
        if (SignedArea(std::span<const Vec2>(quads.data() + base, user.size())) < 0)
            std::reverse(quads.begin() + static_cast<std::ptrdiff_t>(base), quads.end());
        ends.push_back(static_cast<int>(quads.size()));
    };
    auto addJoint = [&](size_t i) {
        const float r = 0.5f * widthAt(i);
        const int segs = std::max(8, CircleSegments(r * PixelScale()) / 2);
        std::vector<Vec2> disc(static_cast<size_t>(segs));
        for (int k = 0; k < segs; ++k) {
            const float ang = 2.0f * kPi * k / segs;
            disc[k] = p[i] + Vec2{std::cos(ang), std::sin(ang)} * r;
        }
        addContour(disc);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec2 seg = (p[i + 1] - p[i]).Normalized();
        const Vec2 segN{-seg.y, seg.x};
        // A limited joint uses this segment's own normal at that end.
        const Vec2 o0 = roundJoint[i] ? segN * (0.5f * widthAt(i)) : offset[i];
        const Vec2 o1 = roundJoint[i + 1] ? segN * (0.5f * widthAt(i + 1)) : offset[i + 1];
        // Left side forwards, then right side back. At a mitred joint both quads use the same
        // offset, so they share that edge without a gap.
        const Vec2 quad[4] = {p[i] + o0, p[i + 1] + o1, p[i + 1] - o1, p[i] - o0};
        addContour(quad);
        // The patch belongs to the end of a segment. In a closed loop the last segment patches the
        // shared first point, so that joint is drawn once.
        if (roundJoint[i + 1] && (i + 2 < n || closed)) addJoint(i + 1);
        if (!oneColour) {
            // Along this segment the line's colour parameter runs from along[i] to
            // along[i + 1] (over total): linear in the frame point's projection.
            const Vec2 f0 = transform_.Apply(p[i]), f1 = transform_.Apply(p[i + 1]);
            const Vec2 dir = f1 - f0;
            const float len2 = dir.SqrLength();
            const float span = (along[i + 1] - along[i]) / total, base = along[i] / total;
            if (len2 > 1e-12f) {
                linePaint.ta = dir.x / len2 * span;
                linePaint.tb = dir.y / len2 * span;
                linePaint.tc = base - (dir.x * f0.x + dir.y * f0.y) / len2 * span;
                FillPath(quads, ends, linePaint);
            }
            quads.clear();
            ends.clear();
        }
    }
    flushQuads(startColor);
}

}  // namespace engine
