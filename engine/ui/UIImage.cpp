/*
 * Draws a sprite or a plain colour, optionally blended by a gradient and cut down to a fill
 * amount. LookIn turns the settings into a Look, which Prepare, FrameRows and Draw each compute
 * afresh from their context. Gradients and radial fills on a sprite are baked by Prepare into a
 * cached image, so Prepare has to run before Draw, which only reads that cache. Other sprites are
 * drawn straight from their texture, and without a sprite the shape is filled directly.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UIGradient.h"
#include "engine/video/Image.h"
#include "engine/video/Renderer.h"

namespace engine {
namespace {
// Degrees with 0 to the right and 90 up, matching the atan2 angles in Prepared.
float StartAngle(FillOrigin o) {
    switch (o) {
        case FillOrigin::Bottom: return -90.0f;
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
    }
    return -90.0f;
}

// How far round from the start a direction lies, 0..360, in the sweep's sense.
float Around(float angle, float start, bool clockwise) {
    float d = clockwise ? start - angle : angle - start;
    // fmod keeps the sign of its input, so negative results are lifted by 360. From the bottom
    // (-90) to the right (0) is 90 counterclockwise; clockwise it is -90, which becomes 270.
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The sector of the unit square about its centre, as a polygon in unit coordinates.
std::vector<Vec2> Sector(float start, float sweep, bool clockwise) {
    std::vector<Vec2> points{{0.5f, 0.5f}};
    // About one step per degree: a sweep of 90 gives 91 rim points after the centre.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep)));
    for (int k = 0; k <= steps; ++k) {
        const float a = start + (clockwise ? -1.0f : 1.0f) * sweep * float(k) / float(steps);
        const Vec2 d = Vec2::FromAngleDeg(a);
        // Stretches the direction until it meets the square's edge: at 45 degrees both parts are
        // 0.707, so t = 0.707 and the point lands on the corner (1, 1).
        const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        points.push_back({0.5f + d.x * t, 0.5f + d.y * t});
    }
    return points;
}
}  // namespace

void UIImage::SetFillAmount(float amount) {
    // The finite check comes first because clamp would let a NaN through; such input empties the
    // fill.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

// Needs a sprite with a texture, which Prepare checks. One result is kept, so each new fill amount
// of a radial image rebuilds all its pixels. The image's own colour and fade are left out and
// applied as a tint in Draw, so changing them costs no rebuild.
const Image* UIImage::Prepared(const Rect& source, Color from, Color to, bool gradient, bool vertical, float sweepStart,
                               float sweep) {
    const Image* image = sprite_->Texture().get();
    Cache& c = cache_;
    if (c.result && c.image == image && c.source == source && c.from == from && c.to == to && c.gradient == gradient &&
        c.vertical == vertical && c.sweepStart == sweepStart && c.sweep == sweep)
        return c.result.get();
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    const int w = std::max(1, static_cast<int>(source.width)), h = std::max(1, static_cast<int>(source.height));
    auto out = Image::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unit coordinates with y up, at the pixel's centre.
            const float u = (float(x) + 0.5f) / float(w), v = 1.0f - (float(y) + 0.5f) / float(h);
            if (sweep < 360.0f) {
                const float angle = std::atan2(v - 0.5f, u - 0.5f) * kRad2Deg;
                // Skips pixels at or beyond the sweep. With start -90 and sweep 90
                // counterclockwise, a pixel at -45 lies 45 round and stays, while one at 0 lies 90
                // round and goes.
                if (Around(angle, sweepStart, fillClockwise_) >= sweep) continue;
            }
            Color p = image->GetPixel(x0 + x, y0 + y);
            // v grows upward, so a vertical blend has its first colour at the bottom.
            if (gradient) p = p * Color::Lerp(from, to, vertical ? v : u);
            out->SetPixel(x, y, p);
        }
    out->MarkChanged();
    c = {image, source, from, to, gradient, vertical, sweepStart, sweep, out};
    return c.result.get();
}

// What one draw shows, worked out from the settings and the context; gradient is borrowed from the
// object and may be set while useGradient is false.
struct UIImage::Look {
    Color color, from, to;
    const UIGradient* gradient = nullptr;
    bool useGradient = false, vertical = false, radial = false;
    float sweep = 360, start = 0;
    Rect unit{0, 0, 1, 1};  // the shown part of the unit square, for linear fills
    Rect dest;              // the shown part of the rect
};

// Returns false when nothing would show, and then look is only partly filled, so callers must not
// read on.
bool UIImage::LookIn(const UIDrawContext& ctx, Look& look) const {
    look.color = DrawColor(ctx);
    look.gradient = gameObject().GetComponent<UIGradient>();
    look.useGradient = look.gradient && look.gradient->Enabled();
    look.vertical = look.useGradient && look.gradient->Direction() == UIGradientDirection::Vertical;
    look.from = look.useGradient ? look.gradient->Color1() * look.color : look.color;
    look.to = look.useGradient ? look.gradient->Color2() * look.color : look.color;
    // One visible end is enough to draw, since the blend between them shows too.
    if (look.from.a <= 0 && look.to.a <= 0) return false;

    const float fill = type_ == UIImageType::Filled ? fillAmount_ : 1.0f;
    if (fill <= 0) return false;
    const Rect r = ctx.rect;
    // A full radial fill counts as plain, which spares it the baked image.
    look.radial = type_ == UIImageType::Filled && fillMethod_ == FillMethod::Radial360 && fill < 1.0f;
    look.sweep = look.radial ? fill * 360.0f : 360.0f;
    look.start = StartAngle(fillOrigin_);
    // Fill 0.25 from the right gives the unit rect {0.75, 0, 0.25, 1}. Origins that do not fit the
    // method fall back to filling from the left or from the bottom.
    if (type_ == UIImageType::Filled && fill < 1.0f) {
        if (fillMethod_ == FillMethod::Horizontal)
            look.unit = fillOrigin_ == FillOrigin::Right ? Rect{1 - fill, 0, fill, 1} : Rect{0, 0, fill, 1};
        else if (fillMethod_ == FillMethod::Vertical)
            look.unit = fillOrigin_ == FillOrigin::Top ? Rect{0, 1 - fill, 1, fill} : Rect{0, 0, 1, fill};
    }
    const Rect& unit = look.unit;
    // With r = {10, 0, 200, 50} and that unit rect, dest is {160, 0, 50, 50}.
    look.dest = {r.x + unit.x * r.width, r.y + unit.y * r.height, unit.width * r.width, unit.height * r.height};
    return true;
}

void UIImage::Prepare(const UIDrawContext& ctx) {
    Look look;
    if (!LookIn(ctx, look) || !sprite_ || !sprite_->Texture() || !(look.useGradient || look.radial)) return;
    const Image& image = *sprite_->Texture();
    Rect region = sprite_->TextureRect();
    if (region.Empty()) region = {0, 0, float(image.Width()), float(image.Height())};
    // Passes the gradient's raw colours, not look.from and look.to, which already hold the image's
    // colour and would apply it twice.
    Prepared(region, look.useGradient ? look.gradient->Color1() : Color::White(),
             look.useGradient ? look.gradient->Color2() : Color::White(), look.useGradient, look.vertical, look.start,
             look.sweep);
}

bool UIImage::FrameRows(const UIDrawContext& ctx, int& y0, int& y1) const {
    Look look;
    if (!LookIn(ctx, look)) {
        // An empty range with true tells the caller that no row is touched.
        y0 = y1 = 0;
        return true;
    }
    // Everything drawn lies inside the rect.
    const Rect& r = ctx.rect;
    // All four corners are transformed, as toFrame may turn the rect. The whole rect is used even
    // for a partial fill, which can only make the range too large.
    const Vec2 corners[4] = {ctx.toFrame.Apply(r.Min()), ctx.toFrame.Apply({r.XMax(), r.y}), ctx.toFrame.Apply(r.Max()),
                             ctx.toFrame.Apply({r.x, r.YMax()})};
    return Renderer::RowsAround(corners, y0, y1);
}

void UIImage::Draw(UIDrawContext& ctx) {
    Look look;
    if (!LookIn(ctx, look)) return;
    const Rect r = ctx.rect;
    const Rect& dest = look.dest;
    const Rect& unit = look.unit;
    const Color color = look.color;
    Canvas& canvas = ctx.canvas;

    if (!sprite_ || !sprite_->Texture()) {
        LinearGradient paint;
        // The blend spans the whole rect, not dest, so a fill of 0.25 shows the first quarter of
        // it instead of squeezing both colours in.
        paint.fromPoint = r.Min();
        paint.toPoint = look.vertical ? Vec2{r.x, r.YMax()} : Vec2{r.XMax(), r.y};
        paint.from = look.from;
        paint.to = look.to;
        if (look.radial) {
            std::vector<Vec2> points = Sector(look.start, look.sweep, fillClockwise_);
            // The sector is cut in the unit square and then stretched, so in a wide rect its
            // angles stretch as they do for a baked sprite.
            for (Vec2& p : points) p = {r.x + p.x * r.width, r.y + p.y * r.height};
            if (look.useGradient) canvas.FillPolygon(points, paint);
            else canvas.FillPolygon(points, color);
        } else if (look.useGradient) {
            const Vec2 quad[4] = {dest.Min(), {dest.XMax(), dest.y}, dest.Max(), {dest.x, dest.YMax()}};
            canvas.FillPolygon(quad, paint);
        } else {
            canvas.FillRect(dest, color);
        }
        return;
    }

    const Image& image = *sprite_->Texture();
    Rect region = sprite_->TextureRect();
    if (region.Empty()) region = {0, 0, float(image.Width()), float(image.Height())};
    // The region's part that the unit rect shows (image rows run top down).
    auto crop = [&](const Rect& full) {
        // Flips y: the bottom quarter (unit.y = 0, height 0.25) of a region 100 rows high starts
        // at row 75 and is 25 high.
        return Rect{full.x + unit.x * full.width, full.y + (1.0f - unit.y - unit.height) * full.height,
                    unit.width * full.width, unit.height * full.height};
    };
    ImageDrawOptions options;
    if (look.useGradient || look.radial) {
        // Made by Prepare.
        const Image* prepared = cache_.result.get();
        // Nothing is drawn if no image was baked; building it here would write to the cache during
        // drawing.
        if (!prepared) return;
        // The baked image holds just the sprite's region, so the crop starts from its own corner
        // instead of the region's place in the texture.
        options.source = crop({0, 0, float(prepared->Width()), float(prepared->Height())});
        options.tint = color;
        canvas.DrawImage(*prepared, dest, options);
        return;
    }
    options.source = crop(region);
    options.tint = color;
    canvas.DrawImage(image, dest, options);
}

}  // namespace engine
