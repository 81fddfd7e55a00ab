#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UIGradient.h"
#include "engine/video/Image.h"

namespace engine {
namespace {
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
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The sector of the unit square about its centre, as a polygon in unit coordinates.
std::vector<Vec2> Sector(float start, float sweep, bool clockwise) {
    std::vector<Vec2> points{{0.5f, 0.5f}};
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep)));
    for (int k = 0; k <= steps; ++k) {
        const float a = start + (clockwise ? -1.0f : 1.0f) * sweep * float(k) / float(steps);
        const Vec2 d = Vec2::FromAngleDeg(a);
        const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        points.push_back({0.5f + d.x * t, 0.5f + d.y * t});
    }
    return points;
}
}  // namespace

void UIImage::SetFillAmount(float amount) {
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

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
                if (Around(angle, sweepStart, fillClockwise_) >= sweep) continue;
            }
            Color p = image->GetPixel(x0 + x, y0 + y);
            if (gradient) p = p * Color::Lerp(from, to, vertical ? v : u);
            out->SetPixel(x, y, p);
        }
    out->MarkChanged();
    c = {image, source, from, to, gradient, vertical, sweepStart, sweep, out};
    return c.result.get();
}

void UIImage::Draw(UIDrawContext& ctx) {
    const Color color = DrawColor(ctx);
    const UIGradient* gradient = gameObject().GetComponent<UIGradient>();
    const bool useGradient = gradient && gradient->Enabled();
    const bool vertical = useGradient && gradient->Direction() == UIGradientDirection::Vertical;
    const Color from = useGradient ? gradient->Color1() * color : color;
    const Color to = useGradient ? gradient->Color2() * color : color;
    if (from.a <= 0 && to.a <= 0) return;

    const float fill = type_ == UIImageType::Filled ? fillAmount_ : 1.0f;
    if (fill <= 0) return;
    const Rect r = ctx.rect;
    const bool radial = type_ == UIImageType::Filled && fillMethod_ == FillMethod::Radial360 && fill < 1.0f;
    const float sweep = radial ? fill * 360.0f : 360.0f;
    const float start = StartAngle(fillOrigin_);

    // The shown part of the rect, and of the unit square, for linear fills.
    Rect unit{0, 0, 1, 1};
    if (type_ == UIImageType::Filled && fill < 1.0f) {
        if (fillMethod_ == FillMethod::Horizontal)
            unit = fillOrigin_ == FillOrigin::Right ? Rect{1 - fill, 0, fill, 1} : Rect{0, 0, fill, 1};
        else if (fillMethod_ == FillMethod::Vertical)
            unit = fillOrigin_ == FillOrigin::Top ? Rect{0, 1 - fill, 1, fill} : Rect{0, 0, 1, fill};
    }
    const Rect dest{r.x + unit.x * r.width, r.y + unit.y * r.height, unit.width * r.width, unit.height * r.height};
    Canvas& canvas = ctx.canvas;

    if (!sprite_ || !sprite_->Texture()) {
        LinearGradient paint;
        paint.fromPoint = r.Min();
        paint.toPoint = vertical ? Vec2{r.x, r.YMax()} : Vec2{r.XMax(), r.y};
        paint.from = from;
        paint.to = to;
        if (radial) {
            std::vector<Vec2> points = Sector(start, sweep, fillClockwise_);
            for (Vec2& p : points) p = {r.x + p.x * r.width, r.y + p.y * r.height};
            if (useGradient) canvas.FillPolygon(points, paint);
            else canvas.FillPolygon(points, color);
        } else if (useGradient) {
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
        return Rect{full.x + unit.x * full.width, full.y + (1.0f - unit.y - unit.height) * full.height,
                    unit.width * full.width, unit.height * full.height};
    };
    ImageDrawOptions options;
    if (useGradient || radial) {
        const Image* prepared =
            Prepared(region, useGradient ? gradient->Color1() : Color::White(),
                     useGradient ? gradient->Color2() : Color::White(), useGradient, vertical, start, sweep);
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
