// The rating pop-up drawn by the headless back end at half the reference size (540 x 960):
// one frame pixel is two canvas units. With NEMBRA_RATING_PICTURE=<file.png> set, the
// picture is also written there for a look.
#include <cmath>
#include <cstdlib>

#include "../ShellFixture.h"
#include "engine/camera/Camera.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "kit/services/ScriptedHttpClient.h"
#include "kit/services/ScriptedRatingPopup.h"
#include "shell/rating/StarsPopup.h"

using namespace ProjectNembra;

namespace {

class StarsPopupScreenshotTest : public ShellTest {
protected:
    std::unique_ptr<engine::HeadlessVideoSystem> video;
    std::unique_ptr<engine::RenderSystem> render;

    void SetUp() override {
        ShellTest::SetUp();
        engine::Services::Install<engine::ScriptedHttpClient>(&engine::Services::SetHttp);
        engine::Services::Install<engine::ScriptedRatingPopup>(&engine::Services::SetRatingPopup);
        video = std::make_unique<engine::HeadlessVideoSystem>(540, 960);
        render = std::make_unique<engine::RenderSystem>(*video);
        engine::Object* o = engine::Object::Create("Main Camera");
        o->SetTag("MainCamera");
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0.3f, 0.5f, 0.7f, 1});
    }
    void TearDown() override {
        ShellTest::TearDown();
        render.reset();
        video.reset();
    }
    // The frame's colour at a point of the reference layout (origin bottom-left).
    engine::Color At(float x, float y) const {
        return video->Frame().GetPixel(static_cast<int>(x / 2), static_cast<int>(y / 2));
    }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }
};

TEST_F(StarsPopupScreenshotTest, FourChosenStarsShineGoldOverTheDimmedScreen) {
    StarsPopup* popup = StarsPopup::Build();
    engine::Engine::Step();
    popup->StarClicked(popup->starsHolder->transform().GetChild(3)->gameObject());
    engine::Engine::Step();
    render->DrawFrame();
    video->SaveScreenshot(dataDir / "rating.png");
    if (const char* out = std::getenv("NEMBRA_RATING_PICTURE"); out && *out) video->SaveScreenshot(out);

    const engine::Color gold{1.0f, 0.77f, 0.18f, 1};
    // The row of stars, 165 apart, 20 above the screen's centre.
    for (int i = 0; i < 5; ++i) {
        const engine::Color c = At(540 + 165.0f * (i - 2), 960 + 20);
        EXPECT_EQ(Near(c, gold), i < 4) << "star " << i << ": " << c.r << " " << c.g << " " << c.b;
    }
    // The screen around the card is dimmed: darker than the backdrop.
    const engine::Color corner = At(30, 30);
    EXPECT_LT(corner.b, 0.5f);
    EXPECT_GT(corner.b, 0.1f);
}

}  // namespace
