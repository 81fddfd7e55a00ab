/*
 * Starts UI tweens, runs the engine clock, and checks the values they leave on images, groups and
 * rects. It also checks that destroying the target ends its tween.
 */
#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

using UITweensTest = UITest;

TEST_F(UITweensTest, FadesFillsAndMovesReachTheirEnds) {
    auto* image = Element<UIImage>("Bar", {100, 20});
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    image->SetFillAmount(0);
    auto* group = image->gameObject().AddComponent<CanvasGroup>();
    tweens::Fade(*image, 0.25f, 0.5f);
    tweens::Fade(*group, 0, 0.5f);
    tweens::FillAmount(*image, 2.0f, 0.5f);  // the image keeps its fill within 0..1
    tweens::AnchorPos(image->GetRectTransform(), {30, -40}, 0.5f);
    // All four tweens last 0.5 s, so this stops halfway, where the alpha must lie between 1 and
    // 0.25. The next run ends at 0.75 s, past the end, where values must rest exactly on their
    // targets.
    Engine::RunSeconds(0.25f);
    EXPECT_GT(image->Alpha(), 0.25f);
    EXPECT_LT(image->Alpha(), 1.0f);
    Engine::RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);  // only the alpha changes
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->GetRectTransform().AnchoredPosition(), Vec2(30, -40));
}

TEST_F(UITweensTest, ATweenOfADestroyedElementStops) {
    auto* image = Element<UIImage>("Gone", {100, 20});
    tweens::ColorTo(*image, Color(1, 0, 0, 0), 1.0f);
    Engine::RunSeconds(0.2f);
    // The tween still has 0.8 s to go when its image is destroyed.
    Object::Destroy(&image->gameObject());
    Engine::RunSeconds(1.0f);  // must not touch the freed image
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
