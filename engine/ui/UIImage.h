#pragma once
// A sprite, or a plain colour when it has none, stretched over the element's rect and
// tinted by the colour. A Filled image shows only a part of itself: FillAmount of its
// width (Horizontal), height (Vertical) or of a turn about its centre (Radial360),
// starting at FillOrigin.
#include <memory>

#include "engine/ui/UIGraphic.h"
#include "engine/video/Sprite.h"

namespace engine {

class Image;

enum class UIImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where the filled part starts: Horizontal uses Left/Right, Vertical Bottom/Top and
// Radial360 any of the four (the edge the sweep starts from).
enum class FillOrigin { Bottom, Right, Top, Left };

class UIImage : public UIGraphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    UIImageType Type() const { return type_; }
    void SetType(UIImageType t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    float FillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    // Radial fills sweep clockwise (or counter-clockwise) from their origin.
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }

    void Prepare(const UIDrawContext& context) override;
    void Draw(UIDrawContext& context) override;
    bool FrameRows(const UIDrawContext& context, int& y0, int& y1) const override;

private:
    // What the image draws in a context: its parts worked out once for Prepare and Draw.
    struct Look;
    bool LookIn(const UIDrawContext& context, Look& look) const;
    // The sprite's image with the gradient and the radial mask applied, remade on change.
    const Image* Prepared(const Rect& source, Color from, Color to, bool gradient, bool vertical, float sweepStart,
                          float sweep);

    std::shared_ptr<Sprite> sprite_;
    UIImageType type_ = UIImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;

    struct Cache {
        const Image* image = nullptr;
        Rect source;
        Color from, to;
        bool gradient = false, vertical = false;
        float sweepStart = 0, sweep = 0;
        std::shared_ptr<Image> result;
    } cache_;
};

}  // namespace engine
