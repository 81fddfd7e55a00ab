#pragma once
// The camera's image effect: bloom (bright parts glow), a blur of the whole picture and a
// colour lookup. Put it on the camera's object; the render system applies it after the
// world and before the screen-space pass.
#include <memory>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

class PostEffects : public Component {
public:
    bool Bloom() const { return bloom_; }
    void SetBloom(bool on) { bloom_ = on; }
    Color BloomColor() const { return bloomColor_; }
    void SetBloomColor(Color c) { bloomColor_ = c; }
    // Strength of the glow added.
    float BloomAmount() const { return bloomAmount_; }
    void SetBloomAmount(float v) { bloomAmount_ = std::max(0.0f, v); }
    // How far the glow spreads (1 is about 2 % of the frame height).
    float BloomDiffuse() const { return bloomDiffuse_; }
    void SetBloomDiffuse(float v) { bloomDiffuse_ = std::max(0.0f, v); }
    // Brightness (largest channel, 0..1) above which a pixel glows.
    float BloomThreshold() const { return bloomThreshold_; }
    void SetBloomThreshold(float v) { bloomThreshold_ = v; }
    // Width of the soft knee around the threshold.
    float BloomSoftness() const { return bloomSoftness_; }
    void SetBloomSoftness(float v) { bloomSoftness_ = std::max(0.0f, v); }

    bool Blur() const { return blur_; }
    void SetBlur(bool on) { blur_ = on; }
    // Blur radius: 1 is about 1 % of the frame height; 0 leaves the picture sharp.
    float BlurAmount() const { return blurAmount_; }
    void SetBlurAmount(float v) { blurAmount_ = std::max(0.0f, v); }

    bool Lut() const { return lut_; }
    void SetLut(bool on) { lut_ = on; }
    // 0 leaves colours as they are, 1 applies the table fully.
    float LutAmount() const { return lutAmount_; }
    void SetLutAmount(float v) { lutAmount_ = mathf::Clamp01(v); }
    // A lookup strip: size x size tiles of size x size pixels side by side (red across a
    // tile, green down it, blue across the tiles), as colour-grading tools export them.
    const std::shared_ptr<Image>& SourceLut() const { return sourceLut_; }
    void SetSourceLut(std::shared_ptr<Image> lut) { sourceLut_ = std::move(lut); }

    // Re-reads the settings; they are read every frame anyway, so this only exists for
    // callers that change several of them and want to say so.
    void Setup() {}

private:
    bool bloom_ = false;
    Color bloomColor_ = Color::White();
    float bloomAmount_ = 1.0f;
    float bloomDiffuse_ = 1.0f;
    float bloomThreshold_ = 0.0f;
    float bloomSoftness_ = 0.0f;
    bool blur_ = false;
    float blurAmount_ = 0.0f;
    bool lut_ = false;
    float lutAmount_ = 0.0f;
    std::shared_ptr<Image> sourceLut_;
};

}  // namespace engine
