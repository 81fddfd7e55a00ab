#include <limits>
#include "shell/ShellFixture.h"

#include "engine/ui/UIImage.h"
#include "shell/aftergame/ScoreSlider.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;

namespace {

class ScoreSliderTest : public ShellTest {
protected:
    ScoreSlider* slider = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        slider = ScoreSlider::Build();
    }
    float Fill() const { return slider->SliderImg->FillAmount(); }
};

TEST_F(ScoreSliderTest, RegistersAndStartsEmpty) {
    EXPECT_EQ(Gaming::ScoreView.Get(), slider);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(ScoreSliderTest, FillIsClampedToZeroToOne) {
    struct Case {
        float x, fill;
    };
    const Case cases[] = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.5f, 0.5f},
                          {0.0f, 0.0f}, {1.0f, 1.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        slider->UpdateSlider(c.x);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
    }
}

TEST_F(ScoreSliderTest, StyleSettedRecoloursWithTheActivePalette) {
    slider->UpdateSlider(0.4f);
    auto palette = std::make_shared<ColorPalette>();
    palette->SuccessColor = {0.1f, 0.2f, 0.3f, 0.4f};
    Gaming::colorPalette = palette;
    Gaming::StyleSetted.Raise();
    EXPECT_EQ(slider->SliderImg->GetColor(), palette->SuccessColor);

    auto other = std::make_shared<ColorPalette>();
    other->SuccessColor = {0.9f, 0.8f, 0.7f, 1.0f};
    Gaming::colorPalette = other;
    Gaming::StyleSetted.Raise();
    EXPECT_EQ(slider->SliderImg->GetColor(), other->SuccessColor);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);  // the fill is untouched
}

TEST_F(ScoreSliderTest, DestroyClearsTheSlotAndTheListener) {
    engine::Object::Destroy(&slider->gameObject());
    engine::Engine::Step();
    EXPECT_FALSE(Gaming::ScoreView);
    Gaming::colorPalette = ColorPalette::Fallback();
    Gaming::StyleSetted.Raise();  // no listener left on the destroyed bar
    EXPECT_EQ(Gaming::StyleSetted.Count(), 0u);
}

}  // namespace
