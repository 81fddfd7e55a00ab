// An obstacle's outline follows its shade's swatch; a deadly one shows the palette's
// ErrorColor at the swatch's alpha, and follows a palette change.
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "play/scenes/ObstacleShade.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;

namespace {

// Gives each test a swatch at alpha 0.5 for its obstacles to refer to. The tests replace the
// global palette, so it is saved here and put back afterwards.
class ObstacleShadeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        saved_ = Gaming::colorPalette;
        swatch_ = engine::Object::Create("Swatch")->AddComponent<engine::SpriteRenderer>();
        swatch_->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
    }
    void TearDown() override {
        Gaming::colorPalette = saved_;
        // Shut down before the base teardown, which restores the log sink last, so errors logged
        // while the engine stops still reach this test's list.
        engine::Engine::Shutdown();
        SceneTest::TearDown();
    }
    static std::shared_ptr<ColorPalette> Palette(engine::Color error) {
        auto p = std::make_shared<ColorPalette>();
        p->ErrorColor = error;
        return p;
    }
    // The fields are filled before Apply paints the outline, so the colour can be read at once
    // without running a frame.
    ObstacleShade* Obstacle(bool deadly) {
        engine::Object* o = engine::Object::Create("Obstacle");
        o->AddComponent<engine::SpriteShapeRenderer>();
        auto* shade = o->AddComponent<ObstacleShade>();
        shade->deadly = deadly;
        shade->swatch = swatch_;
        shade->Apply();
        return shade;
    }
    static engine::Color Shown(ObstacleShade* s) {
        return s->gameObject().GetComponent<engine::SpriteShapeRenderer>()->GetColor();
    }

    engine::SpriteRenderer* swatch_ = nullptr;
    std::shared_ptr<const ColorPalette> saved_;
};

TEST_F(ObstacleShadeTest, DeadlyObstaclesShowTheErrorColourAtTheSwatchAlpha) {
    Gaming::colorPalette = Palette({1, 0, 0, 1});
    ObstacleShade* plain = Obstacle(false);
    ObstacleShade* deadly = Obstacle(true);
    EXPECT_EQ(Shown(plain), swatch_->GetColor());
    // Red, green and blue come from the palette and alpha from the swatch: {1, 0, 0, 1} with a
    // swatch alpha of 0.5 shows as {1, 0, 0, 0.5}.
    EXPECT_EQ(Shown(deadly), (engine::Color{1, 0, 0, 0.5f}));

    // A fade of the swatch and a new palette both reach the deadly outline.
    swatch_->SetColor({0.2f, 0.3f, 0.4f, 1});
    Gaming::colorPalette = Palette({0.8f, 0.1f, 0.1f, 1});
    // Apply is not called again, so the frame itself has to bring both changes to the outlines.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Shown(deadly), (engine::Color{0.8f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(Shown(plain), swatch_->GetColor());
}

// The fallback red is the shade's own choice, so it is checked by bounds; the alpha must still be
// exactly the swatch's 0.5.
TEST_F(ObstacleShadeTest, WithoutAPaletteADeadlyObstacleIsStillRed) {
    Gaming::colorPalette = nullptr;
    const engine::Color c = Shown(Obstacle(true));
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

}  // namespace
