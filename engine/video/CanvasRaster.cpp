// FillPath: the rasteriser every fill goes through.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/video/PixelOps.h"
#include "engine/video/detail/CanvasKernels.h"
#include "engine/video/detail/CanvasRaster.h"

namespace engine {
using namespace canvas;

namespace {
using Edge = CanvasEdge;

// Coverage of a closed outline, row by row: each edge adds its signed area to the cells of
// the row it crosses (a cell's value is the change of coverage from the cell to its left),
// and a running sum along the row gives each pixel's covered fraction.
void AccumulateRow(std::vector<float>& acc, const Edge& e, float rowY, float originX, int& minI, int& maxI,
                   std::vector<std::pair<int, int>>& touched) {
    const float ya = std::max(e.y0, rowY), yb = std::min(e.y1, rowY + 1.0f);
    if (!(yb > ya)) return;
    const float limit = static_cast<float>(acc.size() - 2);
    const float xa = std::clamp(e.x0 + (ya - e.y0) * e.dxdy - originX, 0.0f, limit);
    const float xb = std::clamp(e.x0 + (yb - e.y0) * e.dxdy - originX, 0.0f, limit);
    const float d = (yb - ya) * e.dir;
    const float x0 = std::min(xa, xb), x1 = std::max(xa, xb);
    const float x0floor = std::floor(x0);
    const int x0i = static_cast<int>(x0floor);
    const float x1ceil = std::ceil(x1);
    const int x1i = static_cast<int>(x1ceil);
    minI = std::min(minI, x0i);
    if (x1i <= x0i + 1) {
        const float xmf = 0.5f * (xa + xb) - x0floor;
        acc[x0i] += d - d * xmf;
        acc[x0i + 1] += d * xmf;
        maxI = std::max(maxI, x0i + 1);
        touched.emplace_back(x0i, x0i + 1);
        return;
    }
    touched.emplace_back(x0i, x1i);
    const float s = 1.0f / (x1 - x0);
    const float x0f = x0 - x0floor;
    const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
    const float x1f = x1 - x1ceil + 1.0f;
    const float am = 0.5f * s * x1f * x1f;
    acc[x0i] += d * a0;
    if (x1i == x0i + 2) {
        acc[x0i + 1] += d * (1.0f - a0 - am);
    } else {
        const float a1 = s * (1.5f - x0f);
        acc[x0i + 1] += d * (a1 - a0);
        for (int xi = x0i + 2; xi < x1i - 1; ++xi) acc[xi] += d * s;
        const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
        acc[x1i - 1] += d * (1.0f - a2 - am);
    }
    acc[x1i] += d * am;
    maxI = std::max(maxI, x1i);
}

// Adds the edge a->b, clipped to the columns [left, right]: parts beyond a side run along
// that side instead, which leaves the coverage inside unchanged.
void AddClippedEdge(std::vector<Edge>& edges, Vec2 a, Vec2 b, float left, float right) {
    auto push = [&](Vec2 p, Vec2 q) {
        if (p.y == q.y) return;
        p.x = std::clamp(p.x, left, right);
        q.x = std::clamp(q.x, left, right);
        Edge e;
        if (p.y < q.y) e = {p.x, p.y, q.x, q.y, 0, 1.0f};
        else e = {q.x, q.y, p.x, p.y, 0, -1.0f};
        e.dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
        // An edge too flat for its slope to be a number covers nothing.
        if (!std::isfinite(e.dxdy)) return;
        edges.push_back(e);
    };
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) return;
    Vec2 pts[4] = {a, {}, {}, b};
    int n = 1;
    float cuts[2];
    int cutCount = 0;
    for (float side : {left, right})
        if ((a.x - side) * (b.x - side) < 0) cuts[cutCount++] = (side - a.x) / (b.x - a.x);
    if (cutCount == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
    for (int i = 0; i < cutCount; ++i) pts[n++] = Vec2::Lerp(a, b, cuts[i]);
    pts[n++] = b;
    for (int i = 0; i + 1 < n; ++i) push(pts[i], pts[i + 1]);
}

}  // namespace

void Canvas::FillPath(std::span<const Vec2> pts, std::span<const int> contourEnds, const Paint& paint) {
    if (clip_.Empty() || pts.size() < 3) return;
    if (!paint.gradient && paint.solid == 0) return;
    const float left = static_cast<float>(clip_.x), right = static_cast<float>(clip_.XMax());
    std::vector<Edge>& edges = edges_;
    edges.clear();
    float minY = 1e30f, maxY = -1e30f;
    size_t start = 0;
    for (int end : contourEnds) {
        const size_t e = std::min(static_cast<size_t>(end), pts.size());
        const float top = static_cast<float>(clip_.YMax()), bottom = static_cast<float>(clip_.y);
        for (size_t i = start; i < e; ++i) {
            const Vec2 a = pts[i], b = pts[i + 1 < e ? i + 1 : start];
            // Only edges that cross the clip's rows change the coverage of those rows.
            if ((a.y <= bottom && b.y <= bottom) || (a.y >= top && b.y >= top)) continue;
            AddClippedEdge(edges, a, b, left, right);
            minY = std::min(minY, std::min(a.y, b.y));
            maxY = std::max(maxY, std::max(a.y, b.y));
        }
        start = e;
    }
    if (edges.empty()) return;
    const int rowStart = std::max(clip_.y, FloorInt(minY));
    const int rowEnd = std::min(clip_.YMax(), CeilInt(maxY));
    if (rowStart >= rowEnd) return;

    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<float>& acc = coverage_;
    // Every row below hands back the cells it used cleared, so the buffer stays all zero
    // between calls and is only made anew when the clip's width changes.
    if (acc.size() != size_t(clip_.width) + 3) acc.assign(size_t(clip_.width) + 3, 0.0f);
    std::vector<const Edge*>& active = active_;
    std::vector<std::pair<int, int>>& touched = touched_;
    active.clear();
    size_t next = 0;
    const bool alpha = blend_ == BlendMode::Alpha;
    for (int y = rowStart; y < rowEnd; ++y) {
        const float rowY = static_cast<float>(y);
        while (next < edges.size() && edges[next].y0 < rowY + 1.0f) active.push_back(&edges[next++]);
        int minI = 1 << 30, maxI = -1;
        size_t keep = 0;
        touched.clear();
        for (const Edge* e : active) {
            if (e->y1 <= rowY) continue;
            active[keep++] = e;
            AccumulateRow(acc, *e, rowY, left, minI, maxI, touched);
        }
        // The end of a run of untouched cells from `from` on: the first cell an edge of the
        // row touched (it may hold a zero, and a run goes on from there), or limit. With
        // many edges the cells themselves are searched.
        auto runEnd = [&](int from, int limit) {
            if (touched.size() > 16) return SkipZeros(acc.data(), from, limit);
            int j = limit;
            for (const auto& [lo, hi] : touched)
                if (hi >= from) j = std::min(j, std::max(lo, from));
            return j;
        };
        active.resize(keep);
        if (maxI < 0) continue;
        uint32_t* row = data_ + size_t(height_ - 1 - y) * width_ + clip_.x;
        float sum = 0;
        uint32_t solid = paint.solid;
        bool perPixel = paint.gradient;
        float t0 = 0, dt = 0;
        if (paint.gradient) {
            t0 = paint.ta * (left + minI + 0.5f) + paint.tb * (rowY + 0.5f) + paint.tc;
            dt = paint.ta;
            if (std::fabs(dt) * clip_.width < 1.0f / 512.0f) {
                perPixel = false;
                solid = paint.lut[LutIndex(t0)];
            }
        }
        const bool opaque = alpha && !perPixel && (solid >> 24) == 255;
        const int limit = std::min(maxI + 1, clip_.width);
        for (int i = minI; i <= maxI; ++i) {
            sum += acc[i];
            acc[i] = 0;
            if (i >= clip_.width) continue;
            const float a = std::fabs(sum);
            if (a < 1.0f / 512.0f) continue;
            if (a >= 0.999f && perPixel) {
                // Full coverage (255) along a run of untouched cells, the colour per pixel.
                const int j = runEnd(i + 1, limit);
                for (int k = i; k < j; ++k) {
                    const float t = t0 + dt * static_cast<float>(k - minI);
                    const uint32_t src = paint.lut[LutIndex(t)];
                    if (alpha) row[k] = (src >> 24) == 255 ? src : pixel::Over(row[k], src);
                    else row[k] = pixel::AddSaturate(row[k], src);
                }
                i = j - 1;
                continue;
            }
            if (a >= 0.999f) {
                // A run of full coverage lasts while no edge touches the cells.
                const int j = runEnd(i + 1, limit);
                if (opaque) Fill32(row + i, size_t(j - i), solid);
                else if (alpha)
                    for (int k = i; k < j; ++k) row[k] = pixel::Over(row[k], solid);
                else
                    for (int k = i; k < j; ++k) row[k] = pixel::AddSaturate(row[k], solid);
                i = j - 1;
                continue;
            }
            const uint32_t cov = a >= 1.0f ? 255u : static_cast<uint32_t>(a * 255.0f + 0.5f);
            uint32_t src = solid;
            if (perPixel) {
                const float t = t0 + dt * static_cast<float>(i - minI);
                src = paint.lut[LutIndex(t)];
            }
            if (cov == 255 && alpha && (src >> 24) == 255) {
                row[i] = src;
                continue;
            }
            if (cov != 255) src = pixel::Mul(src, pixel::Factor(cov));
            row[i] = alpha ? pixel::Over(row[i], src) : pixel::AddSaturate(row[i], src);
        }
    }
}

}  // namespace engine
