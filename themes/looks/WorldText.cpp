#include "themes/looks/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/video/Image.h"
#include "engine/video/Material.h"

namespace ProjectNembra {

void WorldText::Draw(engine::Canvas& canvas) {
    if (text_.empty() || color_.a <= 0) return;
    const engine::Affine2 toWorld = LocalToWorld();
    const float pixelsPerUnit = canvas.PixelScale() * toWorld.MeanScale();
    // Glyph sizes go in steps of 8 pixels, so a camera zoom redraws them now and then
    // rather than every frame.
    const int pixels = std::clamp((int(std::ceil(size_ * pixelsPerUnit)) + 7) / 8 * 8, 8, 512);
    if (!engine::Font::Get(engine::FontStyle::Normal, pixels)) {
        if (!fontMissingLogged_)
            engine::Log::Error("WorldText \"", gameObject().Name(), "\": no font; the text is not drawn");
        fontMissingLogged_ = true;
        return;
    }

    const engine::Material* m = SharedMaterial().get();
    const bool outlineOn = m && m->IsKeywordEnabled(kOutlineKeyword);
    const bool underlayOn = m && m->IsKeywordEnabled(kUnderlayKeyword);
    engine::TextOutline outline;
    engine::TextUnderlay underlay;
    if (outlineOn) {
        outline.width = std::max(0.0f, m->GetFloat("_OutlineWidth")) * float(pixels) * 0.25f;
        outline.color = m->GetColor("_OutlineColor");
    }
    if (underlayOn) {
        underlay.enabled = true;
        underlay.color = m->GetColor("_UnderlayColor");
        underlay.offset = {m->GetFloat("_UnderlayOffsetX") * float(pixels),
                           m->GetFloat("_UnderlayOffsetY") * float(pixels)};
        underlay.softness =
            (std::max(0.0f, m->GetFloat("_UnderlaySoftness")) + std::max(0.0f, m->GetFloat("_UnderlayDilate"))) *
            float(pixels) * 0.25f;
    }

    const std::string key = text_ + '\x1f' + std::to_string(pixels) + '\x1f' + std::to_string(outline.width) + '\x1f' +
                            std::to_string(underlayOn) + std::to_string(underlay.offset.x) +
                            std::to_string(underlay.offset.y) + std::to_string(underlay.softness);
    if (key != cachedKey_ || !cached_.ink) {
        const auto runs = engine::RichText::Parse(text_, false);
        engine::TextLayoutSettings settings;
        settings.fontSize = pixels;
        settings.wrap = false;
        settings.horizontal = engine::HorizontalAlign::Center;
        settings.vertical = engine::VerticalAlign::Middle;
        const auto measured = engine::TextLayout::AtSize(runs, pixels, settings, 1e6f, 1e6f);
        const int boxW = std::max(1, int(std::ceil(measured.width)) + 2);
        const int boxH = std::max(1, int(std::ceil(measured.height)) + 2);
        const auto layout = engine::TextLayout::AtSize(runs, pixels, settings, float(boxW), float(boxH));
        cached_ = engine::TextRenderer::Render(layout, boxW, boxH, outline, underlay);
        cachedKey_ = key;
        cachedPixels_ = pixels;
        // The box's centre sits on the object; keep its size to place the layers.
        cached_.width = boxW;
        cached_.height = boxH;
    }

    // Local units per glyph pixel, with the box centred on the object.
    const float unit = size_ / float(std::max(1, cachedPixels_));
    const auto layer = [&](const std::shared_ptr<engine::Image>& image, engine::Color tint) {
        if (!image || tint.a <= 0) return;
        const float w = float(image->Width()) * unit, h = float(image->Height()) * unit;
        const float left = (float(cached_.left) - float(cached_.width) / 2) * unit;
        const float top = (float(cached_.height) / 2 - float(cached_.top)) * unit;
        const engine::Affine2 quad =
            toWorld * engine::Affine2::Translate({left, top - h}) * engine::Affine2::Scale({w, h});
        engine::ImageDrawOptions options;
        options.tint = tint;
        canvas.DrawImage(*image, quad, options);
    };
    canvas.SetBlendMode(GetBlendMode());
    const engine::Color tint = color_ * MaterialTint();
    if (underlayOn) layer(cached_.underlay, underlay.color.WithAlpha(underlay.color.a * tint.a));
    if (outlineOn) layer(cached_.outline, outline.color.WithAlpha(outline.color.a * tint.a));
    layer(cached_.ink, tint);
}

}  // namespace ProjectNembra
