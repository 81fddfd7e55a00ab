#pragma once
// Arithmetic on premultiplied ARGB pixels, two channels at a time in one 32-bit word.
#include <cstdint>

namespace engine::pixel {

// Every channel times f / 256, f in 0..256.
inline uint32_t Mul(uint32_t p, uint32_t f) {
    const uint32_t rb = (((p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// 0..255 to 0..256 so that 255 means "all".
inline uint32_t Factor(uint32_t v255) { return v255 + (v255 >> 7); }

// Source over destination, both premultiplied.
inline uint32_t Over(uint32_t dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    return src + Mul(dst, 256 - Factor(sa));
}

// Channel-wise saturating sum.
inline uint32_t AddSaturate(uint32_t dst, uint32_t src) {
    uint32_t rb = (dst & 0x00FF00FFu) + (src & 0x00FF00FFu);
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) + ((src >> 8) & 0x00FF00FFu);
    rb = (rb | (0x01000100u - ((rb >> 8) & 0x00010001u))) & 0x00FF00FFu;
    ag = (ag | (0x01000100u - ((ag >> 8) & 0x00010001u))) & 0x00FF00FFu;
    return rb | (ag << 8);
}

// a + (b - a) * f / 256 per channel, f in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

// Per-channel factors in 0..256 (alpha, red, green, blue).
struct Tint {
    uint32_t a = 256, r = 256, g = 256, b = 256;
    bool IsIdentity() const { return a == 256 && r == 256 && g == 256 && b == 256; }
};
inline uint32_t Apply(uint32_t p, const Tint& t) {
    const uint32_t a = (((p >> 24) & 0xFF) * t.a) >> 8;
    const uint32_t r = (((p >> 16) & 0xFF) * t.r) >> 8;
    const uint32_t g = (((p >> 8) & 0xFF) * t.g) >> 8;
    const uint32_t b = ((p & 0xFF) * t.b) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace engine::pixel
