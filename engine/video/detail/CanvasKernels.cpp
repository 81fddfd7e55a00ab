/*
 * Writes runs of 32-bit pixels into a row: bilinear image samples, a plain colour blended over, or
 * a plain fill. Image channels widen from 8 to 16 bits, pass through sampling, tint, edge coverage
 * and blend in that order, and are packed back to bytes. AlignedSpanAvx2 hands its outlying
 * columns to BilinearSpanAvx2, and BlendSpanAvx2 leaves its last pixels to BlendSpanSse2, so a
 * change to the rounding in one path must be made in the others or seams appear. Fill32 tests the
 * processor itself; callers of the other AVX2 functions must have done so already.
 */
#include "engine/video/detail/CanvasKernels.h"

#if defined(NEMBRA_CANVAS_AVX2)
#include <immintrin.h>
#endif

namespace engine::canvas {
namespace {

#if defined(NEMBRA_CANVAS_AVX2)
// The target attribute allows AVX2 intrinsics here even when the build as a whole aims at a lesser
// processor. A helper forced inline this way can be called only from functions that carry the same
// target.
#define NEMBRA_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Bilinear weights 0..256 from 16.16 positions, repeated over a pixel's 16-bit channels.
NEMBRA_AVX2_INLINE __m256i SpanWeights(__m256i v, __m256i byteMask) {
    // Takes the top eight bits of the fraction, 0..255, then adds the top bit of those so that the
    // range ends at 256: 127 stays 127, 128 becomes 129 and 255 becomes 256. Without that step the
    // right or lower texel could never get the full weight.
    __m256i w = _mm256_and_si256(_mm256_srli_epi32(v, 8), byteMask);
    w = _mm256_add_epi32(w, _mm256_srli_epi32(w, 7));
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// The texel pairs at p[k] + off for eight pixels, split into left and right texels.
NEMBRA_AVX2_INLINE __m128 SpanPairs4(const uint32_t* p0, const uint32_t* p1, const uint32_t* p2, const uint32_t* p3,
                                     size_t off, __m128& right) {
    // Each 8-byte load brings a texel and its right neighbour, so off + 1 must be readable from
    // each pointer. After the loads a holds p0's pair and then p1's, and b holds p2's and p3's.
    // The float types serve only to move bits; no arithmetic touches them.
    __m128 a = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + off)));
    a = _mm_loadh_pi(a, reinterpret_cast<const __m64*>(p1 + off));
    __m128 b = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p2 + off)));
    b = _mm_loadh_pi(b, reinterpret_cast<const __m64*>(p3 + off));
    // Picks the odd elements for the right texels; the return below picks the even ones for the
    // left.
    right = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
}
NEMBRA_AVX2_INLINE void SpanPairs(const uint32_t* p0, const uint32_t* p1, const uint32_t* p2, const uint32_t* p3,
                                  const uint32_t* p4, const uint32_t* p5, const uint32_t* p6, const uint32_t* p7,
                                  size_t off, __m256i& left, __m256i& right) {
    __m128 r0, r1;
    const __m128 l0 = SpanPairs4(p0, p1, p2, p3, off, r0);
    const __m128 l1 = SpanPairs4(p4, p5, p6, p7, off, r1);
    // _mm256_set_m128 takes the high half first, so pixels 0 to 3 end in the low half and 4 to 7
    // in the high half.
    left = _mm256_castps_si256(_mm256_set_m128(l1, l0));
    right = _mm256_castps_si256(_mm256_set_m128(r1, r0));
}

// Four pixels in 16-bit channels: the 2x2 texels (a b / c d) mixed, tinted and, for alpha
// blending, laid over dst16.
NEMBRA_AVX2_INLINE __m256i SpanFinish(__m256i col, __m256i dst16, __m256i tintV, bool plainTint, bool alpha, bool edges,
                                      __m256i cov16);
NEMBRA_AVX2_INLINE __m256i SpanHalf(__m256i a, __m256i b, __m256i c, __m256i d, __m256i wxh, __m256i wyh, __m256i dst16,
                                    __m256i tintV, bool plainTint, bool alpha, bool edges, __m256i cov16) {
    const __m256i c256 = _mm256_set1_epi16(256);
    // The two weights of a mix add up to 256, so a sum is at most 255 * 256 = 65280 and fits an
    // unsigned 16-bit lane. That is why the low-half multiply and the logical shift are enough.
    const __m256i iwy = _mm256_sub_epi16(c256, wyh), iwx = _mm256_sub_epi16(c256, wxh);
    // Mixes down the columns first and then across, dropping the fraction after each step. With
    // 100 above 200 and a lower weight of 129: (100 * 127 + 200 * 129) >> 8 = 38500 >> 8 = 150.
    // Swapping the order could round differently from BilinearSpanSse2.
    const __m256i vl = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iwy), _mm256_mullo_epi16(c, wyh)), 8);
    const __m256i vr = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(b, iwy), _mm256_mullo_epi16(d, wyh)), 8);
    const __m256i col =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(vl, iwx), _mm256_mullo_epi16(vr, wxh)), 8);
    return SpanFinish(col, dst16, tintV, plainTint, alpha, edges, cov16);
}

// A sampled colour in 16-bit channels, tinted, covered and, for alpha blending, laid over
// dst16.
NEMBRA_AVX2_INLINE __m256i SpanFinish(__m256i col, __m256i dst16, __m256i tintV, bool plainTint, bool alpha, bool edges,
                                      __m256i cov16) {
    const __m256i c256 = _mm256_set1_epi16(256);
    if (!plainTint) col = _mm256_srli_epi16(_mm256_mullo_epi16(col, tintV), 8);
    if (edges) col = _mm256_srli_epi16(_mm256_mullo_epi16(col, cov16), 8);  // 256 inside: no change
    // For additive drawing the colour goes back unblended; the caller adds it to the frame with
    // saturation once it is packed to bytes.
    if (!alpha) return col;
    // Copies each pixel's alpha, its fourth channel, over all four of its channels. It is read
    // after tint and coverage, so both also weaken how much the frame is covered.
    const __m256i al =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(col, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // The share of the frame that stays, widened like the sampling weights: alpha 0 gives 256 and
    // keeps the frame exactly, alpha 128 gives 127, alpha 255 gives 0. The colour is then added
    // without a multiply by alpha, so its channels must already be scaled by it.
    const __m256i f = _mm256_sub_epi16(c256, _mm256_add_epi16(al, _mm256_srli_epi16(al, 7)));
    return _mm256_add_epi16(col, _mm256_srli_epi16(_mm256_mullo_epi16(dst16, f), 8));
}

// Coverage 0..256 of eight columns from x on, repeated over both 16-bit halves of each
// 32-bit lane: the one-pixel path's sums, lane by lane; 256 inside the inner run.
NEMBRA_AVX2_INLINE __m256i SpanCoverage(int x, const SpanEdges& e) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(x), lane);
    // Coverage is measured at pixel centres, hence the half added to the column.
    const __m256 pxc = _mm256_add_ps(_mm256_cvtepi32_ps(xs), _mm256_set1_ps(0.5f));
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps();
    const __m256 u = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(e.ua), pxc), _mm256_set1_ps(e.uRow));
    const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(e.vb), pxc), _mm256_set1_ps(e.vRow));
    // The smaller of u and 1 - u is the distance to the nearer side, and e.gu scales it before the
    // half is added. On the side itself u is 0 and cu is 0.5; far enough outside it clamps to 0,
    // far enough inside to 1.
    __m256 cu = _mm256_add_ps(_mm256_div_ps(_mm256_min_ps(u, _mm256_sub_ps(one, u)), _mm256_set1_ps(e.gu)), half);
    __m256 cv = _mm256_add_ps(_mm256_div_ps(_mm256_min_ps(v, _mm256_sub_ps(one, v)), _mm256_set1_ps(e.gv)), half);
    cu = _mm256_min_ps(_mm256_max_ps(cu, zero), one);
    cv = _mm256_min_ps(_mm256_max_ps(cv, zero), one);
    // Adding a half before truncation rounds to nearest: cu 0.5 with cv 1 gives 128.5 and so 128.
    __m256i cov =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(cu, cv), _mm256_set1_ps(256.0f)), half));
    // True for inS <= column < inE, written with greater-than because AVX2 has no other ordered
    // integer compare. BilinearSpanSse2 skips coverage in that run, so forcing 256 here keeps the
    // two equal even where the float sum would land lower.
    const __m256i inner = _mm256_and_si256(_mm256_cmpgt_epi32(xs, _mm256_set1_epi32(e.inS - 1)),
                                           _mm256_cmpgt_epi32(_mm256_set1_epi32(e.inE), xs));
    cov = _mm256_blendv_epi8(cov, _mm256_set1_epi32(256), inner);
    return _mm256_or_si256(cov, _mm256_slli_epi32(cov, 16));
}

}  // namespace

// The bilinear image span [x, xe) of one row, eight pixels at a time: the same integer
// arithmetic (and float edge coverage) as the one-pixel path, so both give the same pixels.
// fs and ft are the 16.16 texel position at x.
__attribute__((target("avx2"))) void BilinearSpanAvx2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs,
                                                      int32_t dft, const uint32_t* tex, int texW, int rx0, int rx1,
                                                      int ry0, int ry1, unsigned innerW, unsigned innerH,
                                                      const pixel::Tint& tint, bool plainTint, bool alpha,
                                                      const SpanEdges& edge) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Multiplied as unsigned, so that a large step wraps around instead of overflowing a signed
    // int, which C++ leaves undefined.
    const __m256i stepS = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(dfs) * 8u));
    const __m256i stepT = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(dft) * 8u));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(fs), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dfs)));
    __m256i vt = _mm256_add_epi32(_mm256_set1_epi32(ft), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dft)));
    const __m256i xLo = _mm256_set1_epi32(rx0), xHi = _mm256_set1_epi32(rx1 - 1);
    const __m256i yLo = _mm256_set1_epi32(ry0), yHi = _mm256_set1_epi32(ry1 - 1);
    const __m256i one = _mm256_set1_epi32(1), byteMask = _mm256_set1_epi32(0xFF);
    const __m256i width = _mm256_set1_epi32(texW);
    const __m256i zero = _mm256_setzero_si256();
    // A left column is inside when its offset from rx0 lies in 0..innerW - 1. With innerW 0 the
    // last offset is -1, so every lane counts as outside and the direct reads are never taken.
    const __m256i innerWLast = _mm256_set1_epi32(static_cast<int>(innerW) - 1);
    const __m256i innerHLast = _mm256_set1_epi32(static_cast<int>(innerH) - 1);
    // Blue first, the order in which a pixel's bytes lie once they are widened.
    const __m256i tintV = _mm256_setr_epi16(
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a));
    const int* base = reinterpret_cast<const int*>(tex);
    // Regions at least two texels each way read pairs at their edges too (see below).
    const bool pairsAtEdges = rx1 - rx0 >= 2 && ry1 - ry0 >= 2;
    // The last column and row at which a pair can start and still end inside the region.
    const __m256i xPairHi = _mm256_set1_epi32(rx1 - 2), yPairHi = _mm256_set1_epi32(ry1 - 2);
    const __m256i full = _mm256_set1_epi32(256 | (256 << 16));
    // The positions advance in the loop header, so the continue for clear texels still moves them
    // on.
    for (; x < xe; x += 8, vs = _mm256_add_epi32(vs, stepS), vt = _mm256_add_epi32(vt, stepT)) {
        // The last group may be short: its other lanes are worked out but neither read
        // from nor written to the frame.
        const bool whole = xe - x >= 8;
        // Lane k is kept while k < xe - x: with three pixels left, lanes 0, 1 and 2 are set and
        // the other five are clear.
        const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(xe - x), lane);
        // The arithmetic shift rounds down for negative positions too: -0.25 gives texel -1 with a
        // fraction of 0.75, not texel 0.
        const __m256i ix = _mm256_srai_epi32(vs, 16), iy = _mm256_srai_epi32(vt, 16);
        const __m256i dx = _mm256_sub_epi32(ix, xLo), dy = _mm256_sub_epi32(iy, yLo);
        const __m256i outside =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zero, dx), _mm256_cmpgt_epi32(dx, innerWLast)),
                            _mm256_or_si256(_mm256_cmpgt_epi32(zero, dy), _mm256_cmpgt_epi32(dy, innerHLast)));
        __m256i tl, tr, bl, br;
        __m256i lowX, highX, lowY, highY;
        bool clamped = false;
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
        } else if (pairsAtEdges) {
            // Some neighbourhoods reach past the region, where the clamped texels repeat the
            // edge: read the pair inside the region nearest to each and weigh it all on the
            // texel the clamp would give twice. Mixing a texel with itself gives it back
            // exactly, as weights 0 and 256 do, so the pixels are those of clamped reads.
            const __m256i xP = _mm256_min_epi32(_mm256_max_epi32(ix, xLo), xPairHi);
            // For columns 0..9 (rx0 0, rx1 10), ix -1 reads the pair 0, 1 and will be weighted
            // wholly on 0; ix 9 reads the pair 8, 9 and will be weighted wholly on 9. Rows work
            // the same way.
            const __m256i yP = _mm256_min_epi32(_mm256_max_epi32(iy, yLo), yPairHi);
            lowX = _mm256_cmpgt_epi32(xLo, ix);
            highX = _mm256_cmpgt_epi32(ix, xPairHi);
            lowY = _mm256_cmpgt_epi32(yLo, iy);
            highY = _mm256_cmpgt_epi32(iy, yPairHi);
            alignas(32) int at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(_mm256_mullo_epi32(yP, width), xP));
            const size_t down = size_t(texW);
            __m256i left, right;
            SpanPairs(tex + at[0], tex + at[1], tex + at[2], tex + at[3], tex + at[4], tex + at[5], tex + at[6],
                      tex + at[7], 0, left, right);
            tl = left;
            tr = right;
            SpanPairs(tex + at[0], tex + at[1], tex + at[2], tex + at[3], tex + at[4], tex + at[5], tex + at[6],
                      tex + at[7], down, left, right);
            bl = left;
            br = right;
            clamped = true;
        } else {
            // A region one texel wide or high holds no pair to read, so each of the four corners
            // is clamped and gathered on its own.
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
        // Zero texels stay zero through mixing, tint and coverage; their alpha of 0 then keeps the
        // frame whole, and adding them changes nothing either. Skipping the group therefore gives
        // the same pixels and spares the frame access.
        const __m256i any = _mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br));
        if (_mm256_testz_si256(any, any)) continue;  // clear texels change nothing
        __m256i wx = SpanWeights(vs, byteMask), wy = SpanWeights(vt, byteMask);
        if (clamped) {
            // Clears the weight where the position lies before the region, leaving the left texel,
            // and sets it to 256 where it lies past the last pair, leaving the right one. The
            // fraction must go, or the pair's other texel would bleed in.
            wx = _mm256_blendv_epi8(_mm256_andnot_si256(lowX, wx), full, highX);
            wy = _mm256_blendv_epi8(_mm256_andnot_si256(lowY, wy), full, highY);
        }
        // True as soon as one of the eight columns may fall outside inS..inE. With inS 10, the
        // group from 8 needs coverage for columns 8 and 9, and SpanCoverage gives the others 256.
        const bool edges = x < edge.inS || x + 8 > edge.inE;
        const __m256i cov = edges ? SpanCoverage(x, edge) : zero;
        __m256i* out = reinterpret_cast<__m256i*>(row + x);
        // The masked load leaves memory past xe untouched, which matters when the span ends at the
        // end of the buffer.
        const __m256i dst =
            whole ? _mm256_loadu_si256(out) : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), keep);
        // Unpacking works within each 128-bit half, so lo holds pixels 0 1 4 5 and hi holds 2 3 6
        // 7. The weights and coverage are unpacked alike to stay with their pixels, each value
        // filling four channels.
        const __m256i lo =
            SpanHalf(_mm256_unpacklo_epi8(tl, zero), _mm256_unpacklo_epi8(tr, zero), _mm256_unpacklo_epi8(bl, zero),
                     _mm256_unpacklo_epi8(br, zero), _mm256_unpacklo_epi32(wx, wx), _mm256_unpacklo_epi32(wy, wy),
                     _mm256_unpacklo_epi8(dst, zero), tintV, plainTint, alpha, edges, _mm256_unpacklo_epi32(cov, cov));
        const __m256i hi =
            SpanHalf(_mm256_unpackhi_epi8(tl, zero), _mm256_unpackhi_epi8(tr, zero), _mm256_unpackhi_epi8(bl, zero),
                     _mm256_unpackhi_epi8(br, zero), _mm256_unpackhi_epi32(wx, wx), _mm256_unpackhi_epi32(wy, wy),
                     _mm256_unpackhi_epi8(dst, zero), tintV, plainTint, alpha, edges, _mm256_unpackhi_epi32(cov, cov));
        // Packing also works within each half, which undoes the split and puts the pixels back in
        // order 0 to 7.
        const __m256i packed = _mm256_packus_epi16(lo, hi);
        // The additive sum stops at 255 in each channel: 200 + 100 gives 255 rather than wrapping
        // to 44.
        const __m256i result = alpha ? packed : _mm256_adds_epu8(packed, dst);
        if (whole) _mm256_storeu_si256(out, result);
        else _mm256_maskstore_epi32(reinterpret_cast<int*>(out), keep, result);
    }
}

// The bilinear span of an image drawn one texel to a pixel with the texel centres on the
// pixel centres (the step one texel across, none down, no fraction): every weight is zero,
// so each pixel takes its own texel, read eight at a time from the texel row, and the same
// tint, coverage and blend. Columns whose texel lies outside the region take the general
// path, which clamps.
__attribute__((target("avx2"))) void AlignedSpanAvx2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft,
                                                     const uint32_t* tex, int texW, int rx0, int rx1, int ry0, int ry1,
                                                     unsigned innerW, unsigned innerH, const pixel::Tint& tint,
                                                     bool plainTint, bool alpha, const SpanEdges& edge) {
    const int ix = fs >> 16;  // texel column of pixel x; pixel x + k takes ix + k
    // Pixels a up to b are those whose texel column lies in the region. With x 100, xe 200, ix -3
    // and columns 0..49 (rx1 50), a is 103 and b is 153. Clamping b from a upward keeps the three
    // parts in order even when the span misses the region.
    const int a = std::clamp(x + (rx0 - ix), x, xe), b = std::clamp(x + (rx1 - ix), a, xe);
    constexpr int32_t kStep = 0x10000;
    if (x < a)
        BilinearSpanAvx2(row, x, a, fs, ft, kStep, 0, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint,
                         alpha, edge);
    // The right part starts b - x pixels on, so its position moves by as many whole texels; the
    // product is unsigned so that it may wrap.
    if (b < xe)
        BilinearSpanAvx2(row, b, xe, StepFixed(fs, static_cast<int32_t>(static_cast<uint32_t>(b - x) * 0x10000u)), ft,
                         kStep, 0, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint, alpha, edge);
    if (a >= b) return;
    // The row is fixed for the whole span, so it is clamped once. Adding ix - x lets the frame
    // column index the texels directly: texRow + px is the texel of pixel px, valid for px from a
    // up to b.
    const uint32_t* texRow = tex + size_t(std::clamp(ft >> 16, ry0, ry1 - 1)) * texW + (ix - x);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tintV = _mm256_setr_epi16(
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
        static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a));
    for (int px = a; px < b; px += 8) {
        const bool whole = b - px >= 8;
        const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(b - px), lane);
        // A short last group reads only the texels before b, since the image's memory may end
        // there.
        const __m256i texels = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texRow + px))
                                     : _mm256_maskload_epi32(reinterpret_cast<const int*>(texRow + px), keep);
        if (_mm256_testz_si256(texels, texels)) continue;  // clear texels change nothing
        const bool edges = px < edge.inS || px + 8 > edge.inE;
        const __m256i cov = edges ? SpanCoverage(px, edge) : zero;
        __m256i* out = reinterpret_cast<__m256i*>(row + px);
        const __m256i dst =
            whole ? _mm256_loadu_si256(out) : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), keep);
        // Goes straight to SpanFinish: with zero weights the mix would compute (texel * 256) >> 8,
        // which is the texel itself.
        const __m256i lo = SpanFinish(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(dst, zero), tintV,
                                      plainTint, alpha, edges, _mm256_unpacklo_epi32(cov, cov));
        const __m256i hi = SpanFinish(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(dst, zero), tintV,
                                      plainTint, alpha, edges, _mm256_unpackhi_epi32(cov, cov));
        const __m256i packed = _mm256_packus_epi16(lo, hi);
        const __m256i result = alpha ? packed : _mm256_adds_epu8(packed, dst);
        if (whole) _mm256_storeu_si256(out, result);
        else _mm256_maskstore_epi32(reinterpret_cast<int*>(out), keep, result);
    }
}

// A plain colour over eight pixels at a time: the blend of SpanHalf with nothing sampled.
__attribute__((target("avx2"))) void BlendSpanAvx2(uint32_t* p, size_t n, uint32_t c, bool alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(c));
    // One unpacked half is enough, because all eight pixels carry the same colour.
    const __m256i col16 = _mm256_unpacklo_epi8(colour, zero);
    const uint32_t a = c >> 24;
    // The frame's share, as in SpanFinish, worked out once because alpha is the same along the
    // span: 256 for alpha 0, 127 for 128, 0 for 255.
    const __m256i f = _mm256_set1_epi16(static_cast<short>(256 - (a + (a >> 7))));
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* out = reinterpret_cast<__m256i*>(p + i);
        const __m256i dst = _mm256_loadu_si256(out);
        if (!alpha) {
            _mm256_storeu_si256(out, _mm256_adds_epu8(colour, dst));
            continue;
        }
        const __m256i lo =
            _mm256_add_epi16(col16, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), f), 8));
        const __m256i hi =
            _mm256_add_epi16(col16, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), f), 8));
        _mm256_storeu_si256(out, _mm256_packus_epi16(lo, hi));
    }
    // Fewer than eight pixels are left, and BlendSpanSse2 rounds the same way, so the join does
    // not show.
    if (i < n) BlendSpanSse2(p + i, n - i, c, alpha);
}

namespace {
#endif

#if defined(NEMBRA_CANVAS_AVX2)
__attribute__((target("avx2"))) void Fill32Avx2(uint32_t* p, size_t n, uint32_t v) {
    const __m256i vv = _mm256_set1_epi32(static_cast<int>(v));
    // The stores below need a 32-byte boundary and fault without it, so single pixels lead up to
    // one, at most seven of them.
    for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 31) != 0; --n) *p++ = v;
    // For example, 100 pixels starting 8 bytes past a boundary take 6 single writes, two rounds of
    // 32, three stores of 8 and 6 more single writes.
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

}  // namespace

#if defined(__SSE2__)
// The same bilinear sample, tint and blend with 16-bit lanes, one pixel at a time.
void BilinearSpanSse2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs, int32_t dft,
                      const uint32_t* tex, int texW, int rx0, int rx1, int ry0, int ry1, unsigned innerW,
                      unsigned innerH, const pixel::Tint& tint, bool plainTint, bool alpha, const SpanEdges& edge) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c256 = _mm_set1_epi16(256);
    // _mm_set_epi16 lists the highest lane first, so blue ends up lowest, matching the widened
    // pixel.
    const __m128i tintV = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(tint.a), static_cast<short>(tint.r),
                                        static_cast<short>(tint.g), static_cast<short>(tint.b));
    // Stepping in the loop header keeps the position right after each continue in the body.
    for (; x < xe; ++x, fs = StepFixed(fs, dfs), ft = StepFixed(ft, dft)) {
        const int ix = fs >> 16, iy = ft >> 16;
        __m128i top, bottom;
        // As unsigned, a negative offset becomes a huge number, so one comparison per axis rejects
        // both sides.
        if (static_cast<unsigned>(ix - rx0) < innerW && static_cast<unsigned>(iy - ry0) < innerH) {
            const uint32_t* rA = tex + size_t(iy) * texW + ix;
            top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rA));
            bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rA + texW));
        } else {
            // Past an edge both columns or both rows settle on the same texel: at ix = rx1 - 1, xA
            // and xB are equal, and the edge colour is repeated.
            const int xA = std::clamp(ix, rx0, rx1 - 1), xB = std::clamp(ix + 1, rx0, rx1 - 1);
            const int yA = std::clamp(iy, ry0, ry1 - 1), yB = std::clamp(iy + 1, ry0, ry1 - 1);
            const uint32_t* rA = tex + size_t(yA) * texW;
            const uint32_t* rB = tex + size_t(yB) * texW;
            top = _mm_set_epi32(0, 0, static_cast<int>(rA[xB]), static_cast<int>(rA[xA]));
            bottom = _mm_set_epi32(0, 0, static_cast<int>(rB[xB]), static_cast<int>(rB[xA]));
        }
        // The two texels of each row fill the low eight bytes, so 0xFF means that all four are
        // clear and the pixel stays as it is.
        if ((_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(top, bottom), zero)) & 0xFF) == 0xFF) continue;
        const int wyRaw = (ft >> 8) & 0xFF, wxRaw = (fs >> 8) & 0xFF;
        // The same widening to 0..256 as in SpanWeights.
        const short wy = static_cast<short>(wyRaw + (wyRaw >> 7)), wx = static_cast<short>(wxRaw + (wxRaw >> 7));
        const __m128i t16 = _mm_unpacklo_epi8(top, zero), b16 = _mm_unpacklo_epi8(bottom, zero);
        const __m128i v =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                         _mm_mullo_epi16(b16, _mm_set1_epi16(wy))),
                           8);
        const short iwx = static_cast<short>(256 - wx);
        // The left texel sits in the low four lanes and the right one in the high four, so one
        // multiply weights both. Shifting by eight bytes and adding then sums them in the low
        // half; what remains in the high half is never stored.
        const __m128i m = _mm_mullo_epi16(v, _mm_set_epi16(wx, wx, wx, wx, iwx, iwx, iwx, iwx));
        __m128i c = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
        if (!plainTint) c = _mm_srli_epi16(_mm_mullo_epi16(c, tintV), 8);
        if (x < edge.inS || x >= edge.inE) {
            const uint32_t cov = EdgeCoverage(x, edge);
            // Zero coverage would leave the frame unchanged in either blend, so the pixel is
            // skipped.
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
            dst = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_adds_epu8(s8, _mm_cvtsi32_si128(static_cast<int>(dst)))));
        }
    }
}
#endif

// A plain colour over the pixels, four at a time and then one by one, with the blend of
// BilinearSpanSse2.
void BlendSpanSse2(uint32_t* p, size_t n, uint32_t c, bool alpha) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(static_cast<int>(c));
    const __m128i col16 = _mm_unpacklo_epi8(colour, zero);
    const uint32_t a = c >> 24;
    const __m128i f = _mm_set1_epi16(static_cast<short>(256 - (a + (a >> 7))));
    // Serves both the groups of four and the single pixels, so the tail blends exactly as the
    // rest.
    auto over = [&](__m128i d16) { return _mm_add_epi16(col16, _mm_srli_epi16(_mm_mullo_epi16(d16, f), 8)); };
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(p + i);
        const __m128i dst = _mm_loadu_si128(out);
        if (alpha)
            _mm_storeu_si128(out,
                             _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)), over(_mm_unpackhi_epi8(dst, zero))));
        else _mm_storeu_si128(out, _mm_adds_epu8(colour, dst));
    }
    // Up to three pixels remain; each goes through the low lane alone, and only that lane is
    // written back.
    for (; i < n; ++i) {
        const __m128i dst = _mm_cvtsi32_si128(static_cast<int>(p[i]));
        const __m128i r =
            alpha ? _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)), zero) : _mm_adds_epu8(colour, dst);
        p[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(r));
    }
#else
    for (size_t i = 0; i < n; ++i) p[i] = alpha ? pixel::Over(p[i], c) : pixel::AddSaturate(p[i], c);
#endif
}

// n copies of v from p on.
void Fill32(uint32_t* p, size_t n, uint32_t v) {
#if defined(NEMBRA_CANVAS_AVX2)
    // Short fills stay with the SSE2 loop below. The processor test must come before the call, as
    // Fill32Avx2 would stop on an illegal instruction without AVX2.
    if (n >= 64 && CpuHasAvx2()) {
        Fill32Avx2(p, n, v);
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi32(static_cast<int>(v));
    // Single writes up to a 16-byte boundary, which _mm_store_si128 requires.
    for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 15) != 0; --n) *p++ = v;
    for (; n >= 16; n -= 16, p += 16) {
        _mm_store_si128(reinterpret_cast<__m128i*>(p), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 4), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 8), vv);
        _mm_store_si128(reinterpret_cast<__m128i*>(p + 12), vv);
    }
    for (; n >= 4; n -= 4, p += 4) _mm_store_si128(reinterpret_cast<__m128i*>(p), vv);
#endif
    // Finishes the last few pixels, or does the whole fill in a build without SSE2; with n 0
    // nothing is written.
    for (; n > 0; --n) *p++ = v;
}

}  // namespace engine::canvas
