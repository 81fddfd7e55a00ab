#include "engine/video/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define NEMBRA_CANVAS_AVX2 1
#endif

#include "engine/platform/Log.h"
#include "engine/video/CpuFeatures.h"
#include "engine/video/Image.h"
#include "engine/video/PixelOps.h"
#include "engine/video/PngWriter.h"

namespace engine {
namespace {

#if defined(NEMBRA_CANVAS_AVX2)
bool HasAvx2() { return CpuHasAvx2(); }

#define NEMBRA_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Bilinear weights 0..256 from 16.16 positions, repeated over a pixel's 16-bit channels.
NEMBRA_AVX2_INLINE __m256i SpanWeights(__m256i v, __m256i byteMask) {
    __m256i w = _mm256_and_si256(_mm256_srli_epi32(v, 8), byteMask);
    w = _mm256_add_epi32(w, _mm256_srli_epi32(w, 7));
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// The texel pairs at p[k] + off for eight pixels, split into left and right texels.
NEMBRA_AVX2_INLINE __m128 SpanPairs4(const uint32_t* p0, const uint32_t* p1, const uint32_t* p2, const uint32_t* p3,
                                     size_t off, __m128& right) {
    __m128 a = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + off)));
    a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(p1 + off));
    __m128 b = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p2 + off)));
    b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(p3 + off));
    right = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
}
NEMBRA_AVX2_INLINE void SpanPairs(const uint32_t* p0, const uint32_t* p1, const uint32_t* p2, const uint32_t* p3,
                                  const uint32_t* p4, const uint32_t* p5, const uint32_t* p6, const uint32_t* p7,
                                  size_t off, __m256i& left, __m256i& right) {
    __m128 r0, r1;
    const __m128 l0 = SpanPairs4(p0, p1, p2, p3, off, r0);
    const __m128 l1 = SpanPairs4(p4, p5, p6, p7, off, r1);
    left = _mm256_castps_si256(_mm256_set_m128(l1, l0));
    right = _mm256_castps_si256(_mm256_set_m128(r1, r0));
}

// Four pixels in 16-bit channels: the 2x2 texels (a b / c d) mixed, tinted and, for alpha
// blending, laid over dst16.
NEMBRA_AVX2_INLINE __m256i SpanHalf(__m256i a, __m256i b, __m256i c, __m256i d, __m256i wxh, __m256i wyh, __m256i dst16,
                                    __m256i tintV, bool plainTint, bool alpha, bool edges, __m256i cov16) {
    const __m256i c256 = _mm256_set1_epi16(256);
    const __m256i iwy = _mm256_sub_epi16(c256, wyh), iwx = _mm256_sub_epi16(c256, wxh);
    const __m256i vl = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iwy), _mm256_mullo_epi16(c, wyh)), 8);
    const __m256i vr = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(b, iwy), _mm256_mullo_epi16(d, wyh)), 8);
    __m256i col = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(vl, iwx), _mm256_mullo_epi16(vr, wxh)), 8);
    if (!plainTint) col = _mm256_srli_epi16(_mm256_mullo_epi16(col, tintV), 8);
    if (edges) col = _mm256_srli_epi16(_mm256_mullo_epi16(col, cov16), 8);  // 256 inside: no change
    if (!alpha) return col;
    const __m256i al =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(col, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i f = _mm256_sub_epi16(c256, _mm256_add_epi16(al, _mm256_srli_epi16(al, 7)));
    return _mm256_add_epi16(col, _mm256_srli_epi16(_mm256_mullo_epi16(dst16, f), 8));
}

// What the one-pixel path needs for the coverage of the columns outside [inS, inE).
struct SpanEdges {
    int inS, inE;
    float ua, uRow, vb, vRow;  // u = ua * (x + 0.5) + uRow, v likewise
    float gu, gv;              // already kept above 1e-12
};

// Coverage 0..256 of eight columns from x on, repeated over both 16-bit halves of each
// 32-bit lane: the one-pixel path's sums, lane by lane; 256 inside the inner run.
NEMBRA_AVX2_INLINE __m256i SpanCoverage(int x, const SpanEdges& e) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(x), lane);
    const __m256 pxc = _mm256_add_ps(_mm256_cvtepi32_ps(xs), _mm256_set1_ps(0.5f));
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps();
    const __m256 u = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(e.ua), pxc), _mm256_set1_ps(e.uRow));
    const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(e.vb), pxc), _mm256_set1_ps(e.vRow));
    __m256 cu = _mm256_add_ps(_mm256_div_ps(_mm256_min_ps(u, _mm256_sub_ps(one, u)), _mm256_set1_ps(e.gu)), half);
    __m256 cv = _mm256_add_ps(_mm256_div_ps(_mm256_min_ps(v, _mm256_sub_ps(one, v)), _mm256_set1_ps(e.gv)), half);
    cu = _mm256_min_ps(_mm256_max_ps(cu, zero), one);
    cv = _mm256_min_ps(_mm256_max_ps(cv, zero), one);
    __m256i cov =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(cu, cv), _mm256_set1_ps(256.0f)), half));
    const __m256i inner = _mm256_and_si256(_mm256_cmpgt_epi32(xs, _mm256_set1_epi32(e.inS - 1)),
                                           _mm256_cmpgt_epi32(_mm256_set1_epi32(e.inE), xs));
    cov = _mm256_blendv_epi8(cov, _mm256_set1_epi32(256), inner);
    return _mm256_or_si256(cov, _mm256_slli_epi32(cov, 16));
}

// The bilinear image span [x, xe) of one row, eight pixels at a time: the same integer
// arithmetic (and float edge coverage) as the one-pixel path, so both give the same pixels.
// fs and ft are the 16.16 texel position at x.
__attribute__((target("avx2"))) void BilinearSpanAvx2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs,
                                                      int32_t dft, const uint32_t* tex, int texW, int rx0, int rx1,
                                                      int ry0, int ry1, unsigned innerW, unsigned innerH,
                                                      const pixel::Tint& tint, bool plainTint, bool alpha,
                                                      const SpanEdges& edge) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stepS = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(dfs) * 8u));
    const __m256i stepT = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(dft) * 8u));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(fs), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dfs)));
    __m256i vt = _mm256_add_epi32(_mm256_set1_epi32(ft), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dft)));
    const __m256i xLo = _mm256_set1_epi32(rx0), xHi = _mm256_set1_epi32(rx1 - 1);
    const __m256i yLo = _mm256_set1_epi32(ry0), yHi = _mm256_set1_epi32(ry1 - 1);
    const __m256i one = _mm256_set1_epi32(1), byteMask = _mm256_set1_epi32(0xFF);
    const __m256i width = _mm256_set1_epi32(texW);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i innerWLast = _mm256_set1_epi32(static_cast<int>(innerW) - 1);
    const __m256i innerHLast = _mm256_set1_epi32(static_cast<int>(innerH) - 1);
    const __m256i tintV = _mm256_setr_epi16(
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a));
    const int* base = reinterpret_cast<const int*>(tex);
    for (; x < xe; x += 8, vs = _mm256_add_epi32(vs, stepS), vt = _mm256_add_epi32(vt, stepT)) {
        // The last group may be short: its other lanes are worked out but neither read
        // from nor written to the frame.
        const bool whole = xe - x >= 8;
        const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(xe - x), lane);
        const __m256i ix = _mm256_srai_epi32(vs, 16), iy = _mm256_srai_epi32(vt, 16);
        const __m256i dx = _mm256_sub_epi32(ix, xLo), dy = _mm256_sub_epi32(iy, yLo);
        const __m256i outside =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zero, dx), _mm256_cmpgt_epi32(dx, innerWLast)),
                            _mm256_or_si256(_mm256_cmpgt_epi32(zero, dy), _mm256_cmpgt_epi32(dy, innerHLast)));
        __m256i tl, tr, bl, br;
        if (_mm256_testz_si256(outside, outside)) {
            // Every 2x2 neighbourhood lies inside the region: two 8-byte reads a pixel.
            // Offsets fit 32 bits: images have at most kMaxSide^2 = 2^28 pixels.
            alignas(32) int at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(_mm256_mullo_epi32(iy, width), ix));
            const uint32_t* p0 = tex + at[0];
            const uint32_t* p1 = tex + at[1];
            const uint32_t* p2 = tex + at[2];
            const uint32_t* p3 = tex + at[3];
            const uint32_t* p4 = tex + at[4];
            const uint32_t* p5 = tex + at[5];
            const uint32_t* p6 = tex + at[6];
            const uint32_t* p7 = tex + at[7];
            const size_t down = size_t(texW);
            __m256i left, right;
            SpanPairs(p0, p1, p2, p3, p4, p5, p6, p7, 0, left, right);
            tl = left;
            tr = right;
            SpanPairs(p0, p1, p2, p3, p4, p5, p6, p7, down, left, right);
            bl = left;
            br = right;
        } else {
            const __m256i xA = _mm256_min_epi32(_mm256_max_epi32(ix, xLo), xHi);
            const __m256i xB = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(ix, one), xLo), xHi);
            const __m256i rowA = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(iy, yLo), yHi), width);
            const __m256i rowB =
                _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(iy, one), yLo), yHi), width);
            tl = _mm256_i32gather_epi32(base, _mm256_add_epi32(rowA, xA), 4);
            tr = _mm256_i32gather_epi32(base, _mm256_add_epi32(rowA, xB), 4);
            bl = _mm256_i32gather_epi32(base, _mm256_add_epi32(rowB, xA), 4);
            br = _mm256_i32gather_epi32(base, _mm256_add_epi32(rowB, xB), 4);
        }
        const __m256i any = _mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br));
        if (_mm256_testz_si256(any, any)) continue;  // clear texels change nothing
        const __m256i wx = SpanWeights(vs, byteMask), wy = SpanWeights(vt, byteMask);
        const bool edges = x < edge.inS || x + 8 > edge.inE;
        const __m256i cov = edges ? SpanCoverage(x, edge) : zero;
        __m256i* out = reinterpret_cast<__m256i*>(row + x);
        const __m256i dst =
            whole ? _mm256_loadu_si256(out) : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), keep);
        const __m256i lo =
            SpanHalf(_mm256_unpacklo_epi8(tl, zero), _mm256_unpacklo_epi8(tr, zero), _mm256_unpacklo_epi8(bl, zero),
                     _mm256_unpacklo_epi8(br, zero), _mm256_unpacklo_epi32(wx, wx), _mm256_unpacklo_epi32(wy, wy),
                     _mm256_unpacklo_epi8(dst, zero), tintV, plainTint, alpha, edges, _mm256_unpacklo_epi32(cov, cov));
        const __m256i hi =
            SpanHalf(_mm256_unpackhi_epi8(tl, zero), _mm256_unpackhi_epi8(tr, zero), _mm256_unpackhi_epi8(bl, zero),
                     _mm256_unpackhi_epi8(br, zero), _mm256_unpackhi_epi32(wx, wx), _mm256_unpackhi_epi32(wy, wy),
                     _mm256_unpackhi_epi8(dst, zero), tintV, plainTint, alpha, edges, _mm256_unpackhi_epi32(cov, cov));
        const __m256i packed = _mm256_packus_epi16(lo, hi);
        const __m256i result = alpha ? packed : _mm256_adds_epu8(packed, dst);
        if (whole) _mm256_storeu_si256(out, result);
        else _mm256_maskstore_epi32(reinterpret_cast<int*>(out), keep, result);
    }
}
#endif

}  // namespace

struct CanvasEdge {
    float x0, y0, x1, y1;  // y0 < y1
    float dxdy;
    float dir;  // +1 when the edge goes up, -1 when it goes down
};

namespace {
using Edge = CanvasEdge;

// Coverage of a closed outline, row by row: each edge adds its signed area to the cells of
// the row it crosses (a cell's value is the change of coverage from the cell to its left),
// and a running sum along the row gives each pixel's covered fraction.
void AccumulateRow(std::vector<float>& acc, const Edge& e, float rowY, float originX, int& minI, int& maxI) {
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
        return;
    }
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

#if defined(NEMBRA_CANVAS_AVX2)
__attribute__((target("avx2"))) void Fill32Avx2(uint32_t* p, size_t n, uint32_t v) {
    const __m256i vv = _mm256_set1_epi32(static_cast<int>(v));
    for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 31) != 0; --n) *p++ = v;
    for (; n >= 32; n -= 32, p += 32) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(p), vv);
        _mm256_store_si256(reinterpret_cast<__m256i*>(p + 8), vv);
        _mm256_store_si256(reinterpret_cast<__m256i*>(p + 16), vv);
        _mm256_store_si256(reinterpret_cast<__m256i*>(p + 24), vv);
    }
    for (; n >= 8; n -= 8, p += 8) _mm256_store_si256(reinterpret_cast<__m256i*>(p), vv);
    for (; n > 0; --n) *p++ = v;
}
#endif

// n copies of v from p on.
void Fill32(uint32_t* p, size_t n, uint32_t v) {
#if defined(NEMBRA_CANVAS_AVX2)
    if (n >= 64 && HasAvx2()) {
        Fill32Avx2(p, n, v);
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi32(static_cast<int>(v));
    for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 15) != 0; --n) *p++ = v;
    for (; n >= 16; n -= 16, p += 16) {
        _mm_store_si128(reinterpret_cast<__m128i*>(p), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 4), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 8), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 12), vv);
    }
    for (; n >= 4; n -= 4, p += 4) _mm_store_si128(reinterpret_cast<__m128i*>(p), vv);
#endif
    for (; n > 0; --n) *p++ = v;
}

// The first index in [j, limit) whose cell is not zero, or limit.
int SkipZeros(const float* acc, int j, int limit) {
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps();
    for (; j + 16 <= limit; j += 16) {
        const __m128 any = _mm_or_ps(_mm_or_ps(_mm_loadu_ps(acc + j), _mm_loadu_ps(acc + j + 4)),
                                     _mm_or_ps(_mm_loadu_ps(acc + j + 8), _mm_loadu_ps(acc + j + 12)));
        // -0.0 counts as zero too: clear the sign bits before the test.
        const __m128i bits = _mm_slli_epi32(_mm_castps_si128(any), 1);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, _mm_setzero_si128())) != 0xFFFF) break;
    }
    for (; j + 4 <= limit; j += 4) {
        const int mask = _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(acc + j), zero));
        if (mask != 0xF) return j + __builtin_ctz(~mask & 0xF);
    }
#endif
    while (j < limit && acc[j] == 0.0f) ++j;
    return j;
}

uint32_t Premul(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return (byte(a) << 24) | (byte(c.r * a) << 16) | (byte(c.g * a) << 8) | byte(c.b * a);
}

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
    nextTable = (nextTable + 1) % 8;
    t.used = true;
    t.from = from;
    t.to = to;
    std::memcpy(t.lut, lut, sizeof t.lut);
}

// Floor and ceiling as ints, safe for any float (NaN reads as 0).
int FloorInt(float v) {
    return v > -1e8f ? (v < 1e8f ? static_cast<int>(std::floor(v)) : 100000000) : (v == v ? -100000000 : 0);
}
int CeilInt(float v) {
    return v > -1e8f ? (v < 1e8f ? static_cast<int>(std::ceil(v)) : 100000000) : (v == v ? -100000000 : 0);
}

int CircleSegments(float radiusPixels) {
    if (!(radiusPixels > 1.0f)) return 8;
    const float step = std::acos(std::max(-1.0f, 1.0f - 0.12f / radiusPixels));
    return std::clamp(step > 0 ? CeilInt(2.0f * kPi / step) : 720, 8, 720);
}

float SignedArea(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return 0.5f * a;
}

}  // namespace

// False when a user-space box, mapped to the frame, misses the clip rectangle.
bool Canvas::Touches(Vec2 mn, Vec2 mx) const {
    if (clip_.Empty()) return false;
    const Vec2 c[4] = {transform_.Apply(mn), transform_.Apply({mx.x, mn.y}), transform_.Apply(mx),
                       transform_.Apply({mn.x, mx.y})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // NaN coordinates fail every comparison and count as missing.
    return x1 >= clip_.x && x0 <= clip_.XMax() && y1 >= clip_.y && y0 <= clip_.YMax();
}

struct Canvas::Paint {
    bool gradient = false;
    uint32_t solid = 0;
    // t = ta * x + tb * y + tc for the pixel centre (x, y) in frame pixels; colour = lut[t * 255]
    float ta = 0, tb = 0, tc = 0;
    uint32_t lut[256];
};

Canvas::Canvas() : Canvas(1, 1) {}
Canvas::Canvas(int width, int height) { Resize(width, height); }

Canvas::~Canvas() = default;

Canvas::Canvas(uint32_t* pixels, int width, int height) {
    if (!pixels) {
        Resize(width, height);
        return;
    }
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    data_ = pixels;
    clip_ = {0, 0, width_, height_};
}

void Canvas::Resize(int width, int height) {
    width_ = std::clamp(width, 1, Image::kMaxSide);
    height_ = std::clamp(height, 1, Image::kMaxSide);
    own_.assign(size_t(width_) * height_, 0u);
    data_ = own_.data();
    transform_ = {};
    clip_ = {0, 0, width_, height_};
    blend_ = BlendMode::Alpha;
}

Color Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return Image::UnpackPremultiplied(data_[size_t(height_ - 1 - y) * width_ + x]);
}

std::shared_ptr<Image> Canvas::ToImage() const {
    auto image = Image::Create(width_, height_);
    std::memcpy(image->Pixels(), data_, size_t(width_) * height_ * 4);
    image->MarkChanged();
    return image;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
    return PngWriter::Write(file, data_, width_, height_, width_);
}

void Canvas::SetClip(RectInt clip) { clip_ = clip.Intersect({0, 0, width_, height_}); }
void Canvas::ResetClip() { clip_ = {0, 0, width_, height_}; }

void Canvas::Clear(Color c) { Fill32(data_, size_t(width_) * height_, Premul(c)); }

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
    active.clear();
    size_t next = 0;
    const bool alpha = blend_ == BlendMode::Alpha;
    for (int y = rowStart; y < rowEnd; ++y) {
        const float rowY = static_cast<float>(y);
        while (next < edges.size() && edges[next].y0 < rowY + 1.0f) active.push_back(&edges[next++]);
        int minI = 1 << 30, maxI = -1;
        size_t keep = 0;
        for (const Edge* e : active) {
            if (e->y1 <= rowY) continue;
            active[keep++] = e;
            AccumulateRow(acc, *e, rowY, left, minI, maxI);
        }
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
                solid = paint.lut[std::clamp(static_cast<int>(t0 * 255.0f + 0.5f), 0, 255)];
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
                const int j = SkipZeros(acc.data(), i + 1, limit);
                for (int k = i; k < j; ++k) {
                    const float t = t0 + dt * static_cast<float>(k - minI);
                    const uint32_t src = paint.lut[std::clamp(static_cast<int>(t * 255.0f + 0.5f), 0, 255)];
                    if (alpha) row[k] = (src >> 24) == 255 ? src : pixel::Over(row[k], src);
                    else row[k] = pixel::AddSaturate(row[k], src);
                }
                i = j - 1;
                continue;
            }
            if (a >= 0.999f) {
                // A run of full coverage lasts while no edge touches the cells.
                const int j = SkipZeros(acc.data(), i + 1, limit);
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
                src = paint.lut[std::clamp(static_cast<int>(t * 255.0f + 0.5f), 0, 255)];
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

void Canvas::FillRect(const Rect& r, Color c) {
    if (r.Empty()) return;
    const Vec2 p[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    FillPolygon(p, c);
}

void Canvas::FillGradient(const Rect& r, Color from, Color to, GradientDirection direction) {
    if (r.Empty()) return;
    LinearGradient g;
    g.from = from;
    g.to = to;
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
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    if (radius <= 0) {
        FillRect(r, c);
        return;
    }
    const int quarter = std::max(2, CircleSegments(radius * PixelScale()) / 4);
    std::vector<Vec2> p;
    p.reserve(size_t(quarter + 1) * 4);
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

namespace {
void Bounds(std::span<const Vec2> points, Vec2& mn, Vec2& mx) {
    mn = mx = points[0];
    for (Vec2 p : points) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
}
}  // namespace

void Canvas::FillPolygon(std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    Vec2 mn, mx;
    Bounds(points, mn, mx);
    if (!Touches(mn, mx)) return;
    Paint paint;
    paint.solid = Premul(c);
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
    scratchPoints_.resize(size_t(2 * n));
    for (int i = 0; i < n; ++i) {
        const float ang = 2.0f * kPi * i / n;
        const Vec2 u{std::cos(ang), std::sin(ang)};
        scratchPoints_[i] = transform_.Apply(centre + u * outerRadius);
        // The inner outline runs the other way round, so the hole has no winding.
        scratchPoints_[2 * n - 1 - i] = transform_.Apply(centre + u * innerRadius);
    }
    const int ends[2] = {n, 2 * n};
    Paint paint;
    paint.solid = Premul(c);
    FillPath(scratchPoints_, ends, paint);
}

void Canvas::DrawLine(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 p[2] = {a, b};
    DrawPolyline(p, false, width, width, c, c);
}

void Canvas::DrawPolyline(std::span<const Vec2> points, bool loop, float startWidth, float endWidth, Color startColor,
                          Color endColor) {
    // Drop repeated points; a line needs two distinct ones.
    std::vector<Vec2> p;
    p.reserve(points.size() + 1);
    for (Vec2 q : points)
        if (p.empty() || (q - p.back()).SqrLength() > 1e-12f) p.push_back(q);
    if (loop && p.size() > 2 && (p.front() - p.back()).SqrLength() <= 1e-12f) p.pop_back();
    if (p.size() < 2) return;
    {
        const float pad = 0.5f * std::max(startWidth, endWidth) * 4.0f;  // room for mitres
        Vec2 mn = p[0], mx = p[0];
        for (Vec2 q : p) {
            mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
            mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
        }
        if (!Touches(mn - Vec2{pad, pad}, mx + Vec2{pad, pad})) return;
    }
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
        const Vec2 prev = i > 0 ? p[i - 1] : p[n - 2];
        const Vec2 next = i + 1 < n ? p[i + 1] : p[1];
        const Vec2 dIn = hasPrev ? (p[i] - prev).Normalized() : (next - p[i]).Normalized();
        const Vec2 dOut = hasNext ? (next - p[i]).Normalized() : dIn;
        const Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        const float half = 0.5f * widthAt(i);
        Vec2 m = (nIn + nOut).Normalized();
        const float cosHalf = Vec2::Dot(m, nOut);
        const Vec2 mitre = cosHalf > 1e-3f ? m * (half / cosHalf) : Vec2{};
        // A mitre reaching further along the line than half a neighbouring segment would
        // fold that segment's outline over itself.
        const float reach = std::fabs(Vec2::Dot(mitre, dOut));
        const float lenIn = hasPrev ? Vec2::Distance(p[i], prev) : 1e30f,
                    lenOut = hasNext ? Vec2::Distance(p[i], next) : 1e30f;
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
        const Vec2 quad[4] = {p[i] + o0, p[i + 1] + o1, p[i + 1] - o1, p[i] - o0};
        addContour(quad);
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

void Canvas::DrawImage(const Image& image, const Rect& destination, const ImageDrawOptions& options) {
    if (destination.Empty()) return;
    DrawImage(image, Affine2{destination.width, 0, 0, destination.height, destination.x, destination.y}, options);
}

void Canvas::DrawImage(const Image& image, const Affine2& quad, const ImageDrawOptions& options) {
    if (clip_.Empty()) return;
    const Affine2 m = transform_ * quad;  // unit square -> frame pixels
    if (std::fabs(m.Determinant()) < 1e-8f) return;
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
    if (src.Empty()) src = {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    src.x = std::clamp(src.x, 0.0f, static_cast<float>(image.Width()));
    src.y = std::clamp(src.y, 0.0f, static_cast<float>(image.Height()));
    src.width = std::min(src.width, image.Width() - src.x);
    src.height = std::min(src.height, image.Height() - src.y);
    if (src.Empty()) return;

    // Tint factors on premultiplied pixels.
    const Color t = options.tint;
    const float ta = mathf::Clamp01(t.a);
    pixel::Tint tint;
    tint.a = static_cast<uint32_t>(ta * 256.0f + 0.5f);
    tint.r = static_cast<uint32_t>(mathf::Clamp01(t.r) * ta * 256.0f + 0.5f);
    tint.g = static_cast<uint32_t>(mathf::Clamp01(t.g) * ta * 256.0f + 0.5f);
    tint.b = static_cast<uint32_t>(mathf::Clamp01(t.b) * ta * 256.0f + 0.5f);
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
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        const float uRow = inv.c * py + inv.tx, vRow = inv.d * py + inv.ty;
        // Columns whose centre gives lo <= value < hi for both u and v (linear in x): the
        // columns touched (edges grown by half a pixel) and the columns fully inside.
        auto range = [&](float grownU, float grownV, int& xs, int& xe) {
            float lo = static_cast<float>(cx0), hi = static_cast<float>(cx1);
            auto limit = [&](float k, float c0, float vlo, float vhi) {
                if (std::fabs(k) < 1e-12f) {
                    if (c0 < vlo || c0 >= vhi) hi = lo - 1;
                    return;
                }
                float a = (vlo - c0) / k, b = (vhi - c0) / k;
                if (a > b) std::swap(a, b);
                lo = std::max(lo, a);
                hi = std::min(hi, b);
            };
            limit(inv.a, uRow, -grownU, 1.0f + grownU);
            limit(inv.b, vRow, -grownV, 1.0f + grownV);
            xs = std::max(cx0, CeilInt(lo - 0.5f));
            xe = std::min(cx1, CeilInt(hi - 0.5f));
        };
        int xs, xe, inS = 0, inE = 0;
        range(eu, ev, xs, xe);
        if (xs >= xe) continue;
        if (smoothEdges) range(-eu, -ev, inS, inE);
        else inS = xs, inE = xe;
        // Coverage (0..256) of a column outside the inner run.
        auto edgeCoverage = [&](int x) -> uint32_t {
            const float pxc = x + 0.5f;
            const float u = inv.a * pxc + uRow, v = inv.b * pxc + vRow;
            const float cu = std::clamp(std::min(u, 1.0f - u) / std::max(gu, 1e-12f) + 0.5f, 0.0f, 1.0f);
            const float cv = std::clamp(std::min(v, 1.0f - v) / std::max(gv, 1e-12f) + 0.5f, 0.0f, 1.0f);
            return static_cast<uint32_t>(cu * cv * 256.0f + 0.5f);
        };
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
        if (bilinear) {
            // The same bilinear sample, tint and blend with 16-bit lanes, one pixel at a time.
            const __m128i zero = _mm_setzero_si128();
            const __m128i c256 = _mm_set1_epi16(256);
            const __m128i tintV = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(tint.a), static_cast<short>(tint.r),
                                                static_cast<short>(tint.g), static_cast<short>(tint.b));
#if defined(NEMBRA_CANVAS_AVX2)
            if (HasAvx2() && xe - xs >= 4) {
                const SpanEdges spanEdges{
                    inS, inE, inv.a, uRow, inv.b, vRow, std::max(gu, 1e-12f), std::max(gv, 1e-12f)};
                BilinearSpanAvx2(row, xs, xe, fs, ft, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint,
                                 plainTint, alpha, spanEdges);
                continue;
            }
#endif
            for (int x = xs; x < xe; ++x, fs += dfs, ft += dft) {
                const int ix = fs >> 16, iy = ft >> 16;
                __m128i top, bottom;
                if (static_cast<unsigned>(ix - rx0) < innerW && static_cast<unsigned>(iy - ry0) < innerH) {
                    const uint32_t* rA = tex + size_t(iy) * texW + ix;
                    top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rA));
                    bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rA + texW));
                } else {
                    const int xA = std::clamp(ix, rx0, rx1 - 1), xB = std::clamp(ix + 1, rx0, rx1 - 1);
                    const int yA = std::clamp(iy, ry0, ry1 - 1), yB = std::clamp(iy + 1, ry0, ry1 - 1);
                    const uint32_t* rA = tex + size_t(yA) * texW;
                    const uint32_t* rB = tex + size_t(yB) * texW;
                    top = _mm_set_epi32(0, 0, static_cast<int>(rA[xB]), static_cast<int>(rA[xA]));
                    bottom = _mm_set_epi32(0, 0, static_cast<int>(rB[xB]), static_cast<int>(rB[xA]));
                }
                if ((_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(top, bottom), zero)) & 0xFF) == 0xFF) continue;
                const int wyRaw = (ft >> 8) & 0xFF, wxRaw = (fs >> 8) & 0xFF;
                const short wy = static_cast<short>(wyRaw + (wyRaw >> 7)),
                            wx = static_cast<short>(wxRaw + (wxRaw >> 7));
                const __m128i t16 = _mm_unpacklo_epi8(top, zero), b16 = _mm_unpacklo_epi8(bottom, zero);
                const __m128i v =
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                                 _mm_mullo_epi16(b16, _mm_set1_epi16(wy))),
                                   8);
                const short iwx = static_cast<short>(256 - wx);
                const __m128i m = _mm_mullo_epi16(v, _mm_set_epi16(wx, wx, wx, wx, iwx, iwx, iwx, iwx));
                __m128i c = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
                if (!plainTint) c = _mm_srli_epi16(_mm_mullo_epi16(c, tintV), 8);
                if (x < inS || x >= inE) {
                    const uint32_t cov = edgeCoverage(x);
                    if (cov == 0) continue;
                    c = _mm_srli_epi16(_mm_mullo_epi16(c, _mm_set1_epi16(static_cast<short>(cov))), 8);
                }
                uint32_t& dst = row[x];
                if (alpha) {
                    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst)), zero);
                    const __m128i a = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
                    const __m128i f = _mm_sub_epi16(c256, _mm_add_epi16(a, _mm_srli_epi16(a, 7)));
                    const __m128i r = _mm_add_epi16(c, _mm_srli_epi16(_mm_mullo_epi16(d, f), 8));
                    dst = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(r, zero)));
                } else {
                    const __m128i s8 = _mm_packus_epi16(c, zero);
                    dst = static_cast<uint32_t>(
                        _mm_cvtsi128_si32(_mm_adds_epu8(s8, _mm_cvtsi32_si128(static_cast<int>(dst)))));
                }
            }
            continue;
        }
#endif
        for (int x = xs; x < xe; ++x, fs += dfs, ft += dft) {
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
                const uint32_t cov = edgeCoverage(x);
                if (cov == 0) continue;
                c = pixel::Mul(c, cov);
            }
            row[x] = alpha ? pixel::Over(row[x], c) : pixel::AddSaturate(row[x], c);
        }
    }
}

}  // namespace engine
