// Images drawn onto parallelograms: mip level, texel mapping, tint, edge coverage and blend.
#include <algorithm>
#include <cmath>

#include "engine/video/Image.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PixelOps.h"
#include "engine/video/detail/CanvasKernels.h"
#include "engine/video/detail/CanvasRaster.h"

namespace engine {
using namespace canvas;

namespace {

// Pixels from which an image drawn outside a parallel run spreads over the threads: below,
// waking them costs more than it saves.
constexpr size_t kRowsApartPixels = 16 * 1024;

// The one colour of every texel in [x0, x1] x [y0, y1] of a level, if they share one.
bool PlainTexels(const Image::Level& lv, int x0, int x1, int y0, int y1, uint32_t& colour) {
    colour = lv.pixels[size_t(y0) * lv.width + x0];
    for (int y = y0; y <= y1; ++y) {
        const uint32_t* row = lv.pixels + size_t(y) * lv.width;
        for (int x = x0; x <= x1; ++x)
            if (row[x] != colour) return false;
    }
    return true;
}

}  // namespace

void Canvas::DrawImage(const Image& image, const Rect& destination, const ImageDrawOptions& options) {
    if (destination.Empty()) return;
    DrawImage(image, Affine2{destination.width, 0, 0, destination.height, destination.x, destination.y}, options);
}

void Canvas::DrawImage(const Image& image, const Affine2& quad, const ImageDrawOptions& options) {
    if (clip_.Empty()) return;
    const Affine2 m = transform_ * quad;  // unit square -> frame pixels
    // A quad without area draws nothing; neither does one that is not a number or beyond
    // the float range.
    const float det = m.Determinant();
    if (!(std::fabs(det) >= 1e-8f) || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
    // Rows covered by the parallelogram.
    const Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Filtered images get anti-aliased edges, which reach half a pixel beyond the quad.
    const bool smoothEdges = options.filter == ImageFilter::Bilinear;
    const int grow = smoothEdges ? 1 : 0;
    const int y0 = std::max(clip_.y, FloorInt(minY) - grow);
    const int y1 = std::min(clip_.YMax(), CeilInt(maxY) + grow);
    const int cx0 = std::max(clip_.x, FloorInt(minX) - grow);
    const int cx1 = std::min(clip_.XMax(), CeilInt(maxX) + grow);
    if (y0 >= y1 || cx0 >= cx1) return;

    Rect src = options.source;
    if (!std::isfinite(src.x) || !std::isfinite(src.y) || !std::isfinite(src.width) || !std::isfinite(src.height))
        return;
    if (src.Empty()) src = {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    src.x = std::clamp(src.x, 0.0f, static_cast<float>(image.Width()));
    src.y = std::clamp(src.y, 0.0f, static_cast<float>(image.Height()));
    src.width = std::min(src.width, image.Width() - src.x);
    src.height = std::min(src.height, image.Height() - src.y);
    if (src.Empty()) return;

    // Tint factors on premultiplied pixels.
    const Color t = options.tint;
    const float ta = Unit(t.a);
    pixel::Tint tint;
    tint.a = static_cast<uint32_t>(ta * 256.0f + 0.5f);
    tint.r = static_cast<uint32_t>(Unit(t.r) * ta * 256.0f + 0.5f);
    tint.g = static_cast<uint32_t>(Unit(t.g) * ta * 256.0f + 0.5f);
    tint.b = static_cast<uint32_t>(Unit(t.b) * ta * 256.0f + 0.5f);
    if (tint.a == 0) return;
    const bool plainTint = tint.IsIdentity();

    // Sample from the level whose texels are about one frame pixel across.
    const float pxU = std::sqrt(m.a * m.a + m.b * m.b), pxV = std::sqrt(m.c * m.c + m.d * m.d);
    const float texelsPerPixel = std::max(src.width / std::max(pxU, 1e-6f), src.height / std::max(pxV, 1e-6f));
    int level = 0;
    if (texelsPerPixel >= 2.0f)
        level = std::min(image.LevelCount() - 1, static_cast<int>(std::floor(std::log2(texelsPerPixel))));
    const Image::Level lv = image.GetLevel(level);
    const float scale = 1.0f / static_cast<float>(1 << level);
    const int rx0 = std::clamp(static_cast<int>(std::floor(src.x * scale)), 0, lv.width - 1);
    const int ry0 = std::clamp(static_cast<int>(std::floor(src.y * scale)), 0, lv.height - 1);
    const int rx1 = std::clamp(static_cast<int>(std::ceil(src.XMax() * scale)), rx0 + 1, lv.width);
    const int ry1 = std::clamp(static_cast<int>(std::ceil(src.YMax() * scale)), ry0 + 1, lv.height);
    const float sx = src.x * scale, sy = src.y * scale, sw = src.width * scale, sh = src.height * scale;

    // Frame point -> (u, v) in the unit square -> texel coordinates (s, t), top-left origin.
    const Affine2 inv = m.Inverse();
    const float fu = options.flipX ? -1.0f : 1.0f, fv = options.flipY ? 1.0f : -1.0f;
    const float su = sx + (options.flipX ? sw : 0.0f), tv = sy + (options.flipY ? 0.0f : sh);
    // s = su + fu*sw*u, t = tv + fv*sh*v
    const float dsdx = fu * sw * inv.a, dsdy = fu * sw * inv.c, s0 = su + fu * sw * inv.tx;
    const float dtdx = fv * sh * inv.b, dtdy = fv * sh * inv.d, t0 = tv + fv * sh * inv.ty;

    const bool bilinear = options.filter == ImageFilter::Bilinear;
    const bool alpha = blend_ == BlendMode::Alpha;
    const uint32_t* tex = lv.pixels;
    const int texW = lv.width;
    constexpr float kFix = 65536.0f;
    // Texel positions whose 2x2 neighbourhood lies inside the region need no clamping.
    const unsigned innerW = static_cast<unsigned>(std::max(0, rx1 - rx0 - 1));
    const unsigned innerH = static_cast<unsigned>(std::max(0, ry1 - ry0 - 1));
    // Half a pixel in unit-square terms across u and across v, for the edge coverage.
    const float gu = std::sqrt(inv.a * inv.a + inv.c * inv.c), gv = std::sqrt(inv.b * inv.b + inv.d * inv.d);
    const float eu = smoothEdges ? 0.5f * gu : 0.0f, ev = smoothEdges ? 0.5f * gv : 0.0f;

    // When every texel the drawn pixels can sample is one colour (a plain square stretched
    // over the screen), the bilinear mix gives exactly that colour: the fully covered
    // columns take it tinted, as one constant, and only the anti-aliased edges are sampled.
    // The texel box comes from the corner pixels of the drawn rows and columns, a texel
    // wider on every side than the fixed-point steps can stray.
    bool plain = false;
    uint32_t plainColour = 0;
    if (bilinear) {
        float sMin = 1e30f, sMax = -1e30f, tMin = 1e30f, tMax = -1e30f;
        for (const float px : {cx0 + 0.5f, cx1 - 0.5f})
            for (const float py : {y0 + 0.5f, y1 - 0.5f}) {
                const float s = s0 + dsdx * px + dsdy * py - 0.5f, tt = t0 + dtdx * px + dtdy * py - 0.5f;
                sMin = std::min(sMin, s);
                sMax = std::max(sMax, s);
                tMin = std::min(tMin, tt);
                tMax = std::max(tMax, tt);
            }
        constexpr float kNear = 20000.0f;
        if (sMin > -kNear && sMax < kNear && tMin > -kNear && tMax < kNear) {
            const int bx0 = std::clamp(FloorInt(sMin) - 1, rx0, rx1 - 1),
                      bx1 = std::clamp(FloorInt(sMax) + 2, rx0, rx1 - 1);
            const int by0 = std::clamp(FloorInt(tMin) - 1, ry0, ry1 - 1),
                      by1 = std::clamp(FloorInt(tMax) + 2, ry0, ry1 - 1);
            uint32_t texel = 0;
            if (PlainTexels(lv, bx0, bx1, by0, by1, texel)) {
                plain = true;
                plainColour = plainTint ? texel : pixel::Apply(texel, tint);
            }
        }
    }
    // A clear colour (a cover faded out) leaves every pixel as it was, edges included.
    if (plain && plainColour == 0) return;

    // Whether u and v both change along a row (the quad is not edge-on), so that the
    // rows can find their columns four quotients a step.
    [[maybe_unused]] const bool stepsAcross = std::fabs(inv.a) >= 1e-12f && std::fabs(inv.b) >= 1e-12f;
    auto drawRow = [&](int y) {
        const float py = y + 0.5f;
        const float uRow = inv.c * py + inv.tx, vRow = inv.d * py + inv.ty;
        // The columns touched (edges grown by half a pixel) and the columns fully inside.
        auto columns = [&](float grownU, float grownV, int& from, int& to) {
#if defined(__SSE2__)
            if (stepsAcross) {
                RowColumnsSse2(inv.a, inv.b, uRow, vRow, grownU, grownV, cx0, cx1, from, to);
                return;
            }
#endif
            RowColumns(inv.a, inv.b, uRow, vRow, grownU, grownV, cx0, cx1, from, to);
        };
        int xs, xe, inS = 0, inE = 0;
        columns(eu, ev, xs, xe);
        if (xs >= xe) return;
        if (smoothEdges) columns(-eu, -ev, inS, inE);
        else inS = xs, inE = xe;
        // What the coverage of a column outside the inner run is made from.
        const SpanEdges spanEdges{inS, inE, inv.a, uRow, inv.b, vRow, std::max(gu, 1e-12f), std::max(gv, 1e-12f)};
        uint32_t* row = data_ + size_t(height_ - 1 - y) * width_;
        const float px = xs + 0.5f;
        float s = s0 + dsdx * px + dsdy * py;
        float tt = t0 + dtdx * px + dtdy * py;
        if (bilinear) {
            s -= 0.5f;
            tt -= 0.5f;
        }
        // Texel coordinates stay within the region for pixels inside the quad; the clamps
        // only guard the fixed-point conversion.
        constexpr float kLimit = 30000.0f;
        int32_t fs = static_cast<int32_t>(std::clamp(s, -kLimit, kLimit) * kFix);
        int32_t ft = static_cast<int32_t>(std::clamp(tt, -kLimit, kLimit) * kFix);
        const int32_t dfs = static_cast<int32_t>(std::clamp(dsdx, -kLimit, kLimit) * kFix);
        const int32_t dft = static_cast<int32_t>(std::clamp(dtdx, -kLimit, kLimit) * kFix);
#if defined(__SSE2__)
        if (bilinear && plain) {
            const int a = std::clamp(inS, xs, xe), b = std::clamp(inE, a, xe);
            if (xs < a)
                BilinearSpan(row, xs, a, fs, ft, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint,
                             plainTint, alpha, spanEdges);
            BlendSpan(row + a, size_t(b - a), plainColour, alpha);
            if (b < xe) {
                // The position b - xs columns on, wrapping as the steps do.
                const uint32_t k = static_cast<uint32_t>(b - xs);
                const int32_t fsB = static_cast<int32_t>(static_cast<uint32_t>(fs) + k * static_cast<uint32_t>(dfs));
                const int32_t ftB = static_cast<int32_t>(static_cast<uint32_t>(ft) + k * static_cast<uint32_t>(dft));
                BilinearSpan(row, b, xe, fsB, ftB, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint,
                             plainTint, alpha, spanEdges);
            }
            return;
        }
        if (bilinear) {
            BilinearSpan(row, xs, xe, fs, ft, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint,
                         alpha, spanEdges);
            return;
        }
#endif
        for (int x = xs; x < xe; ++x, fs = StepFixed(fs, dfs), ft = StepFixed(ft, dft)) {
            uint32_t c;
            if (bilinear) {
                const int ix = fs >> 16, iy = ft >> 16;
                const uint32_t wx = static_cast<uint32_t>((fs >> 8) & 0xFF),
                               wy = static_cast<uint32_t>((ft >> 8) & 0xFF);
                uint32_t p00, p01, p10, p11;
                if (static_cast<unsigned>(ix - rx0) < innerW && static_cast<unsigned>(iy - ry0) < innerH) {
                    const uint32_t* rA = tex + size_t(iy) * texW + ix;
                    p00 = rA[0];
                    p01 = rA[1];
                    p10 = rA[texW];
                    p11 = rA[texW + 1];
                } else {
                    const int xA = std::clamp(ix, rx0, rx1 - 1), xB = std::clamp(ix + 1, rx0, rx1 - 1);
                    const int yA = std::clamp(iy, ry0, ry1 - 1), yB = std::clamp(iy + 1, ry0, ry1 - 1);
                    const uint32_t* rA = tex + size_t(yA) * texW;
                    const uint32_t* rB = tex + size_t(yB) * texW;
                    p00 = rA[xA];
                    p01 = rA[xB];
                    p10 = rB[xA];
                    p11 = rB[xB];
                }
                if ((p00 | p01 | p10 | p11) == 0) continue;
                const uint32_t fx = wx + (wx >> 7);
                c = pixel::Lerp(pixel::Lerp(p00, p01, fx), pixel::Lerp(p10, p11, fx), wy + (wy >> 7));
            } else {
                const int ix = std::clamp(fs >> 16, rx0, rx1 - 1), iy = std::clamp(ft >> 16, ry0, ry1 - 1);
                c = tex[size_t(iy) * texW + ix];
            }
            if (c == 0) continue;
            if (!plainTint) c = pixel::Apply(c, tint);
            if (x < inS || x >= inE) {
                const uint32_t cov = EdgeCoverage(x, spanEdges);
                if (cov == 0) continue;
                c = pixel::Mul(c, cov);
            }
            row[x] = alpha ? pixel::Over(row[x], c) : pixel::AddSaturate(row[x], c);
        }
    };
    // A large image drawn on the whole frame (text, a panel) spreads its rows over the
    // drawing threads; each row is drawn exactly as on one thread.
    const int rows = y1 - y0;
    if (size_t(rows) * size_t(cx1 - cx0) >= kRowsApartPixels && rows >= 16 && ParallelFor::ThreadCount() > 1 &&
        !ParallelFor::InsideRun()) {
        const int pieces = std::min(rows / 8, 2 * ParallelFor::ThreadCount());
        ParallelFor::Run(pieces, [&](int k) {
            for (int y = y0 + rows * k / pieces, ye = y0 + rows * (k + 1) / pieces; y < ye; ++y) drawRow(y);
        });
        return;
    }
    for (int y = y0; y < y1; ++y) drawRow(y);
}

}  // namespace engine
