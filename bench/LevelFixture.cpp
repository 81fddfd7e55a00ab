/*
 * Builds a repeatable scene in the engine's world, runs it without a window and flattens its
 * sorted renderers into a plain list of draws in frame pixels. The capture empties the world
 * before and after, so no object of the caller's survives it, while the returned draws stand on
 * their own through copied values and shared images. Triangulate and LineSegments then break
 * polygon and line draws into triangles and quads for libraries that lack those shapes, and
 * KeepPeerFrame stores a finished picture on request.
 */
#include "bench/LevelFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/video/Image.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "engine/video/VideoSystem.h"

namespace bench {
using namespace engine;

void BuildLevelFixture() {
    // The fixed seed makes each build draw the same random values. They are taken in sequence, so
    // a Random call added or moved below changes everything placed after it.
    Random::InitState(7);
    Object* cam = Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(9);
    auto* fx = cam->AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.7f);
    fx->SetBloomSoftness(0.2f);

    Object* bg = Object::Create("Background");
    bg->transform().SetLocalScale({12, 20, 1});
    auto* sky = bg->AddComponent<SpriteRenderer>();
    sky->SetSprite(Sprite::Square(100));
    auto mat = Material::Create();
    mat->SetColor("_ColorFrom", {0.1f, 0.1f, 0.25f, 1});
    mat->SetColor("_ColorTo", {0.45f, 0.2f, 0.4f, 1});
    sky->SetSharedMaterial(mat);
    // Lower than the 0 to 4 the sprites get, which keeps the background behind them.
    sky->SetSortingOrder(-10);

    auto circle = Sprite::Circle(128, 128), glow = Sprite::Glow(128, 0.2f, 64), diamond = Sprite::Diamond(64, 64, 64);
    for (int i = 0; i < 100; ++i) {
        Object* o = Object::Create("Sprite");
        o->transform().SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
        o->transform().SetLocalRotation(Random::Range(0.0f, 360.0f));
        const float s = Random::Range(0.4f, 1.2f);
        o->transform().SetLocalScale({s, s, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        // The picture follows i % 3 and the sorting order i % 5, so kinds mix within a layer: in
        // layer 0, sprites 0, 5 and 10 are a glow, a diamond and a circle.
        r->SetSprite(i % 3 == 0 ? glow : i % 3 == 1 ? circle : diamond);
        // Braces evaluate their values left to right, so the four random draws land in the same
        // channels with any compiler; plain call arguments would not promise that.
        r->SetColor({Random::Value(), Random::Value(), Random::Value(), Random::Range(0.5f, 1.0f)});
        r->SetSortingOrder(i % 5);
    }
    for (int l = 0; l < 5; ++l) {
        auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
        line->SetLoop(l % 2 == 0);
        line->SetPositionCount(48);
        // 48 points 7.5 degrees apart end at 352.5, so the looped lines close the circle with
        // their last segment and the others leave a gap. The radii run from 1.5 to 5.5.
        for (int i = 0; i < 48; ++i) line->SetPosition(i, Vec2::FromAngleDeg(i * 7.5f) * (1.5f + l));
        line->SetStartWidth(0.05f + 0.02f * l);
        line->SetEndWidth(0.05f);
        line->SetStartColor({1, 1, 1, 0.4f});
        line->SetEndColor({0.6f, 0.8f, 1, l % 2 ? 0.1f : 0.4f});
    }
    for (int k = 0; k < 3; ++k) {
        Object* o = Object::Create("Shape");
        o->transform().SetPosition({-3.0f + 3.0f * k, -6.0f});
        auto* shape = o->AddComponent<SpriteShapeRenderer>();
        shape->SetPoints({{-1.2f, -0.8f}, {1.4f, -1.0f}, {0.8f, 0.3f}, {1.2f, 1.1f}, {-0.9f, 0.9f}, {-0.2f, 0.1f}});
        shape->SetColor({0.2f, 0.15f, 0.3f, 1});
    }
    auto* ps = Object::Create("Particles")->AddComponent<ParticleSystem>();
    ps->SetMaxParticles(200);
    ps->SetRateOverTime(400);
    // 400 particles a second reach the cap of 200 in half a second, and a lifetime of 100 outlasts
    // the one-second capture, so the count stays at 200.
    ps->SetStartLifetime({100.0f});
    ps->SetStartSpeed({0.0f, 0.2f});
    ps->SetShapeRadius(4);
    ps->SetStartSize({0.1f, 0.4f});
    ps->SetBlendMode(BlendMode::Additive);
}

namespace {

// The material's colour, or white, which changes nothing when multiplied; callers can therefore
// apply it without asking whether a material exists.
Color TintOf(const Renderer& r) {
    const auto& m = r.SharedMaterial();
    return m && m->HasColor("_Color") ? m->GetColor("_Color") : Color::White();
}

// The engine's particle picture when a system has none of its own.
const std::shared_ptr<Sprite>& ParticleSprite(const ParticleSystem& ps) {
    static const std::shared_ptr<Sprite> fallback = Sprite::Glow(64, 0.55f, 64.0f);
    return ps.GetSprite() ? ps.GetSprite() : fallback;
}

}  // namespace

int LevelScene::Count(LevelDraw::Kind kind) const {
    int n = 0;
    for (const LevelDraw& d : draws) n += d.kind == kind;
    return n;
}

LevelScene CaptureLevelFixture() {
    // Clears whatever an earlier benchmark left, since the fixture expects an empty world. The
    // video system is made next and, as a local, outlives the second Shutdown below.
    Engine::Shutdown();
    HeadlessVideoSystem video;
    BuildLevelFixture();
    Engine::RunFrames(60);  // as the render benchmarks do: everything awake, the particles out

    LevelScene scene;
    const Canvas& frame = video.Frame();
    scene.width = frame.Width();
    scene.height = frame.Height();
    const Camera& camera = *Camera::Main();
    scene.clear = camera.BackgroundColor().WithAlpha(1.0f);
    // World to frame pixels, then the frame's y-up rows to the peers' y-down rows.
    const Affine2 toFrame = Affine2{1, 0, 0, -1, 0, float(scene.height)} * RenderSystem::WorldToFrame(camera, frame);
    // Widths are plain numbers that cannot go through the transform, so they are multiplied by its
    // average scale instead.
    const float pixelScale = toFrame.MeanScale();
    auto quadCorners = [&](const Affine2& m) {
        return std::array<Vec2, 4>{m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
    };

    // Draws are appended in sorted order, which is the order a peer has to paint them in. A
    // renderer that matches none of the four casts adds nothing.
    for (Renderer* r : RenderSystem::SortedRenderers()) {
        LevelDraw d;
        d.blend = r->GetBlendMode();
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
            const auto& sprite = s->GetSprite();
            if (!sprite || !sprite->Texture()) continue;
            // Read from right to left: the unit square becomes the sprite's local rectangle, then
            // goes to the world, then to frame pixels.
            const Affine2 quad = toFrame * s->LocalToWorld() * sprite->LocalQuad();
            d.corners = quadCorners(quad);
            // Both colours must be present for a gradient; with just one of them the sprite is
            // captured as an ordinary image.
            if (const auto& m = s->SharedMaterial(); m && m->HasColor("_ColorFrom") && m->HasColor("_ColorTo")) {
                d.kind = LevelDraw::Kind::Gradient;
                d.from = m->GetColor("_ColorFrom") * s->GetColor();
                d.to = m->GetColor("_ColorTo") * s->GetColor();
            } else {
                d.kind = LevelDraw::Kind::Image;
                d.image = sprite->Texture();
                d.source = sprite->TextureRect();
                d.tint = s->GetColor() * TintOf(*s);
            }
            scene.draws.push_back(std::move(d));
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
            const auto& sprite = ParticleSprite(*ps);
            const bool local = ps->SimulationSpace() == ParticleSimulationSpace::Local;
            // Particles simulated in world space already hold world positions, so the object's
            // transform and scale must not be applied a second time.
            const Affine2 m = local ? ps->LocalToWorld() : Affine2{};
            const float sizeScale = local ? m.MeanScale() : 1.0f;
            for (const ParticleSystem::Particle& p : ps->Particles()) {
                // Share of the life used up, from 0 at birth: a particle aged 1 with a lifetime of
                // 100 is at 0.01 of its colour and size curves.
                const float t = p.age / p.lifetime;
                Color c = p.color * TintOf(*ps);
                if (ps->ColorOverLifetimeEnabled()) c = c * ps->ColorOverLifetime().Evaluate(t);
                const float size = p.size * sizeScale * mathf::Lerp(ps->SizeAtStart(), ps->SizeAtEnd(), t);
                // An alpha of 0.002 is about half of one 8-bit step (1/255 is 0.0039), so such a
                // particle would not show.
                if (c.a <= 0.002f || size <= 0) continue;
                Affine2 quad = Affine2::Translate(local ? m.Apply(p.position) : p.position);
                if (p.rotation != 0) quad = quad * Affine2::Rotate(p.rotation);
                // Scales the unit square and centres it on the origin: size 0.4 spans -0.2 to 0.2.
                // As this applies before the rotation, the particle spins about its middle.
                quad = quad * Affine2{size, 0, 0, size, -0.5f * size, -0.5f * size};
                // Each particle becomes a draw of its own; the copy carries over the blend mode
                // set at the top of the loop.
                LevelDraw one = d;
                one.kind = LevelDraw::Kind::Image;
                one.corners = quadCorners(toFrame * quad);
                one.image = sprite->Texture();
                one.source = sprite->TextureRect();
                one.tint = c;
                scene.draws.push_back(std::move(one));
            }
        } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            // LineSegments relies on this check: for an open line without points its n - 1 would
            // wrap round to a huge count.
            if (line->PositionCount() < 2) continue;
            d.kind = LevelDraw::Kind::Line;
            d.from = line->StartColor() * TintOf(*line);
            d.to = line->EndColor() * TintOf(*line);
            // Unlike for sprites, each gradient colour counts by itself here and tints its own end
            // of the line.
            if (const auto& m = line->SharedMaterial()) {
                if (m->HasColor("_ColorFrom")) d.from = d.from * m->GetColor("_ColorFrom");
                if (m->HasColor("_ColorTo")) d.to = d.to * m->GetColor("_ColorTo");
            }
            const Affine2 m = line->UseWorldSpace() ? Affine2{} : line->LocalToWorld();
            // A world-space line ignores its object's scale. With a multiplier of 1 and 50 pixels
            // a unit, a width of 0.05 becomes 2.5 pixels.
            const float widthScale = line->WidthMultiplier() * (line->UseWorldSpace() ? 1.0f : m.MeanScale());
            for (const Vec3& p : line->Positions()) d.points.push_back(toFrame.Apply(m.Apply(p.xy())));
            d.loop = line->Loop();
            d.startWidth = line->StartWidth() * widthScale * pixelScale;
            d.endWidth = line->EndWidth() * widthScale * pixelScale;
            scene.draws.push_back(std::move(d));
        } else if (auto* shape = dynamic_cast<SpriteShapeRenderer*>(r)) {
            if (shape->Points().size() < 3) continue;
            d.kind = LevelDraw::Kind::Polygon;
            d.from = shape->GetColor() * TintOf(*shape);
            const Affine2 m = toFrame * shape->LocalToWorld();
            for (const Vec2& p : shape->Points()) d.points.push_back(m.Apply(p));
            scene.draws.push_back(std::move(d));
        }
    }
    // The renderer pointers and particle references used above end here; the scene holds no
    // pointer into the world.
    Engine::Shutdown();
    return scene;
}

// Accepts either winding and gives n - 2 triangles for a simple polygon of n corners, so the
// fixture's six-point shapes yield 4 triangles, or 12 points. Fewer than three points give an
// empty list.
std::vector<Vec2> Triangulate(const std::vector<Vec2>& polygon) {
    // Ear clipping: fine for the few points of a level's shapes.
    std::vector<Vec2> out;
    std::vector<Vec2> p = polygon;
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    float area = 0;
    // The sum is twice the signed area; its sign tells the winding, and multiplying by turn lets
    // the tests below treat both directions alike.
    for (size_t i = 0; i < p.size(); ++i) area += cross({0, 0}, p[i], p[(i + 1) % p.size()]);
    const float turn = area > 0 ? 1.0f : -1.0f;
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (turn * cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool inside = false;
            for (const Vec2& q : p) {
                // The neighbours are matched by coordinates, not by index, so a repeated point
                // lying on a or c does not block the ear.
                if (&q == &p[i] || (q.x == a.x && q.y == a.y) || (q.x == c.x && q.y == c.y)) continue;
                if (turn * cross(a, b, q) >= 0 && turn * cross(b, c, q) >= 0 && turn * cross(c, a, q) >= 0)
                    inside = true;
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            // Erasing shifts the indices, so the scan starts over from the first corner. The
            // corners a, b and c are copies and stay valid.
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: draw what is left as a fan
    }
    // Normally three points remain and this adds the last triangle.
    for (size_t i = 1; i + 1 < p.size(); ++i) out.insert(out.end(), {p[0], p[i], p[i + 1]});
    return out;
}

std::vector<LineSegment> LineSegments(const LevelDraw& line) {
    std::vector<LineSegment> out;
    const size_t n = line.points.size();
    const size_t segments = line.loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vec2 a = line.points[i], b = line.points[(i + 1) % n];
        // Progress goes by segment number, not by length. In a loop the closing segment ends at 1,
        // so the end width and colour meet the start ones at the first point.
        const float t0 = float(i) / float(segments), t1 = float(i + 1) / float(segments);
        const float w0 = mathf::Lerp(line.startWidth, line.endWidth, t0) * 0.5f;
        const float w1 = mathf::Lerp(line.startWidth, line.endWidth, t1) * 0.5f;
        const Vec2 d = b - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Two equal points have no direction and would divide by zero below; the segment is
        // dropped but still counts in the progress of the others.
        if (len <= 0) continue;
        // The direction turned a quarter: a segment along (10, 0) has the normal (0, 1), so with a
        // width of 4 its corners lie 2 pixels to either side.
        const Vec2 normal{-d.y / len, d.x / len};
        out.push_back({{a + normal * w0, a - normal * w0, b - normal * w1, b + normal * w1},
                       Color::Lerp(line.from, line.to, t0),
                       Color::Lerp(line.from, line.to, t1)});
    }
    return out;
}

void KeepPeerFrame(const uint32_t* argb, int width, int height, const char* name) {
    const char* prefix = std::getenv("NEMBRA_BENCH_FRAME");
    if (!prefix) return;
    auto image = Image::Create(width, height);
    // Expects rows without padding between them. The size_t cast comes before the multiplication,
    // so the pixel count is not computed in int.
    std::copy(argb, argb + size_t(width) * height, image->Pixels());
    image->SavePng(std::string(prefix) + "-" + name + ".png");
}

}  // namespace bench
