// World drawing's peer in a 2D compositing library: pixman, on one thread, drawing the
// level fixture's world (bench/LevelFixture.h) into a 1080×1920 premultiplied ARGB frame.
// Each sprite and particle is one composite of a solid source in its colour through its
// image as the mask, transformed onto its quad with bilinear filtering (OVER for sprites,
// ADD for particles): exact for the fixture's white sprite images, the tint a colour
// multiply would give. The background is a linear gradient composited over the frame; the
// shapes are anti-aliased triangles of one colour; each line segment is two anti-aliased
// triangles in the colour at its middle. Differences from the project's frame: no bloom
// (compare with BM_RenderWorld); images are never drawn from smaller copies of themselves;
// lines have no joins and their colour steps per segment instead of running smoothly.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "bench/LevelFixture.h"
#include "engine/video/Image.h"

namespace {
using bench::LevelDraw;
using engine::Color;
using engine::Vec2;

// 16 bits a channel; solid fills take premultiplied colours, gradient stops straight ones.
pixman_color_t ToPixman(Color c, bool premultiplied = true) {
    auto ch = [](float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    const float a = std::clamp(c.a, 0.0f, 1.0f), k = premultiplied ? a : 1.0f;
    return {ch(c.r * k), ch(c.g * k), ch(c.b * k), ch(a)};
}

pixman_point_fixed_t Fixed(Vec2 p) { return {pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)}; }

pixman_triangle_t Triangle(Vec2 a, Vec2 b, Vec2 c) { return {Fixed(a), Fixed(b), Fixed(c)}; }

// One composite of the frame, all made before the frame is drawn.
struct Composite {
    pixman_op_t op = PIXMAN_OP_OVER;
    pixman_image_t* source = nullptr;  // owned
    pixman_image_t* mask = nullptr;    // a sprite image (shared), or null
    pixman_transform_t transform{};    // frame pixels to mask pixels
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<pixman_triangle_t> triangles;  // when not empty: triangles of the source's colour
};

class PixmanPeer {
public:
    explicit PixmanPeer(const bench::LevelScene& scene)
        : width_(scene.width), height_(scene.height), pixels_(size_t(scene.width) * scene.height) {
        frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixels_.data(), width_ * 4);
        clear_ = ToPixman(scene.clear);
        for (const LevelDraw& d : scene.draws) {
            const pixman_op_t op = d.blend == engine::BlendMode::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
            switch (d.kind) {
                case LevelDraw::Kind::Gradient: {
                    const Vec2 from = (d.corners[0] + d.corners[1]) * 0.5f, to = (d.corners[2] + d.corners[3]) * 0.5f;
                    const pixman_point_fixed_t p1 = Fixed(from), p2 = Fixed(to);
                    const pixman_gradient_stop_t stops[2] = {{0, ToPixman(d.from, false)},
                                                             {pixman_int_to_fixed(1), ToPixman(d.to, false)}};
                    Composite c = Covering(d.corners, op);
                    c.source = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
                    composites_.push_back(std::move(c));
                    break;
                }
                case LevelDraw::Kind::Image: {
                    Composite c = Covering(d.corners, op);
                    if (c.width <= 0 || c.height <= 0) break;
                    const pixman_color_t colour = ToPixman(d.tint);
                    c.source = pixman_image_create_solid_fill(&colour);
                    c.mask = MaskOf(*d.image);
                    // Frame pixels to the unit square (the inverse of the quad's map), then
                    // to the image region (its row 0 is the region's top).
                    const auto& q = d.corners;
                    const double ax = q[1].x - q[0].x, ay = q[1].y - q[0].y, bx = q[3].x - q[0].x, by = q[3].y - q[0].y;
                    pixman_f_transform_t quad = {{{ax, bx, q[0].x}, {ay, by, q[0].y}, {0, 0, 1}}}, unit{};
                    pixman_f_transform_invert(&unit, &quad);
                    const pixman_f_transform_t region = {{{d.source.width, 0, d.source.x},
                                                          {0, -d.source.height, d.source.y + d.source.height},
                                                          {0, 0, 1}}};
                    pixman_f_transform_t toMask{};
                    pixman_f_transform_multiply(&toMask, &region, &unit);
                    pixman_transform_from_pixman_f_transform(&c.transform, &toMask);
                    composites_.push_back(std::move(c));
                    break;
                }
                case LevelDraw::Kind::Polygon: {
                    Composite c;
                    c.op = op;
                    const pixman_color_t colour = ToPixman(d.from);
                    c.source = pixman_image_create_solid_fill(&colour);
                    const auto points = bench::Triangulate(d.points);
                    for (size_t i = 0; i + 2 < points.size(); i += 3)
                        c.triangles.push_back(Triangle(points[i], points[i + 1], points[i + 2]));
                    composites_.push_back(std::move(c));
                    break;
                }
                case LevelDraw::Kind::Line:
                    for (const bench::LineSegment& s : bench::LineSegments(d)) {
                        Composite c;
                        c.op = op;
                        const pixman_color_t colour = ToPixman(Color::Lerp(s.start, s.end, 0.5f));
                        c.source = pixman_image_create_solid_fill(&colour);
                        c.triangles = {Triangle(s.quad[0], s.quad[1], s.quad[2]),
                                       Triangle(s.quad[0], s.quad[2], s.quad[3])};
                        composites_.push_back(std::move(c));
                    }
                    break;
            }
        }
    }
    ~PixmanPeer() {
        for (Composite& c : composites_) pixman_image_unref(c.source);
        for (auto& [image, mask] : masks_) pixman_image_unref(mask);
        pixman_image_unref(frame_);
    }
    PixmanPeer(const PixmanPeer&) = delete;
    PixmanPeer& operator=(const PixmanPeer&) = delete;

    void Draw() {
        const pixman_box32_t all{0, 0, width_, height_};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_, &clear_, 1, &all);
        for (const Composite& c : composites_) {
            if (!c.triangles.empty()) {
                pixman_composite_triangles(c.op, c.source, frame_, PIXMAN_a8, 0, 0, 0, 0, int(c.triangles.size()),
                                           c.triangles.data());
                continue;
            }
            if (c.mask) pixman_image_set_transform(c.mask, &c.transform);
            pixman_image_composite32(c.op, c.source, c.mask, frame_, c.x, c.y, c.x, c.y, c.x, c.y, c.width, c.height);
        }
    }
    const uint32_t* Pixels() const { return pixels_.data(); }

private:
    // The frame pixels under a quad.
    Composite Covering(const std::array<Vec2, 4>& q, pixman_op_t op) const {
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const Vec2& p : q) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Composite c;
        c.op = op;
        c.x = std::max(0, int(std::floor(x0)));
        c.y = std::max(0, int(std::floor(y0)));
        c.width = std::min(width_, int(std::ceil(x1))) - c.x;
        c.height = std::min(height_, int(std::ceil(y1))) - c.y;
        return c;
    }
    pixman_image_t* MaskOf(const engine::Image& image) {
        pixman_image_t*& m = masks_[&image];
        if (!m) {
            m = pixman_image_create_bits(PIXMAN_a8r8g8b8, image.Width(), image.Height(),
                                         const_cast<uint32_t*>(image.Pixels()), image.Width() * 4);
            pixman_image_set_filter(m, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(m, PIXMAN_REPEAT_NONE);
        }
        return m;
    }

    int width_, height_;
    std::vector<uint32_t> pixels_;
    pixman_image_t* frame_ = nullptr;
    pixman_color_t clear_{};
    std::vector<Composite> composites_;
    std::map<const engine::Image*, pixman_image_t*> masks_;
};

void BM_PeerPixmanWorld(benchmark::State& state) {
    const bench::LevelScene scene = bench::CaptureLevelFixture();
    PixmanPeer peer(scene);
    for (auto _ : state) {
        peer.Draw();
        benchmark::DoNotOptimize(peer.Pixels()[0]);
        benchmark::ClobberMemory();
    }
    state.SetLabel("pixman, 1 thread");
    state.counters["draws"] = double(scene.draws.size());
    bench::KeepPeerFrame(peer.Pixels(), scene.width, scene.height, "peer-pixman");
}
BENCHMARK(BM_PeerPixmanWorld)->Unit(benchmark::kMillisecond);

}  // namespace
