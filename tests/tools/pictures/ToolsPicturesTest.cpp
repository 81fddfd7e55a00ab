// Pictures of what the tools draw: the frame-rate and memory labels, a dotted line, the
// interpolation check's lines and a hanging rope. The checks read pixels of the frame; with
// NEMBRA_TOOLS_PICTURES=<folder> set the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ToolsFixture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIText.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "tools/debug/DebugLines.h"
#include "tools/debug/DebugLinesRenderer.h"
#include "tools/debug/DottedLines.h"
#include "tools/debug/InterpolationTest.h"
#include "tools/debug/Rope.h"
#include "tools/overlays/FPSDisplay.h"
#include "tools/overlays/MemoryProfile.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

// Draws into a frame in memory, so no window is needed. A test sets up its scene, runs frames,
// calls Shoot once and then reads pixels of that frame.
class ToolsPicturesTest : public ToolsTest {
protected:
    HeadlessVideoSystem video{540, 960};
    // Has to be declared after video, because it is constructed from it and members are
    // initialised in order of declaration.
    RenderSystem render{video};
    Camera* camera = nullptr;

    void SetUp() override {
        ToolsTest::SetUp();
        Physics2D::Reset();
        // The debug lines are static and would otherwise carry over from an earlier test into the
        // picture.
        DebugLines::Clear();
        Object* o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(8);
        // Dark in every channel, at most 0.12, so the brightness limits in the tests separate
        // drawn pixels from empty ones.
        camera->SetBackgroundColor({0.08f, 0.09f, 0.12f, 1});
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        Physics2D::Reset();
        ToolsTest::TearDown();
    }
    // The frame is drawn whether or not a folder is set, because At and the pixel loops read what
    // this call leaves in the video system.
    void Shoot(const char* name) {
        render.DrawFrame();
        if (const char* dir = std::getenv("NEMBRA_TOOLS_PICTURES")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(video.SaveScreenshot(std::filesystem::path(dir) / (std::string(name) + ".png")));
        }
    }
    // Colour of the last drawn frame at a world position. Screen points are scaled down to the
    // frame's size; one factor serves both axes, so frame and screen need the same proportions.
    // Rows of the frame count from the bottom like screen points, so y is not flipped.
    Color At(Vec2 world) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        const float k = static_cast<float>(video.Frame().Width()) / Screen::Width();
        return video.Frame().GetPixel(static_cast<int>(s.x * k), static_cast<int>(s.y * k));
    }
    UIText* Label(Object& canvas, Vec2 at, Color color) {
        Object* o = Object::Create("label", canvas.transform());
        // Anchor and pivot are both the top left corner, so a negative y moves the label down. The
        // callers go down in steps of 80, the height given here, and the labels do not overlap.
        o->AddComponent<RectTransform>()->Place({0, 1}, at, {700, 80}, {0, 1});
        auto* t = o->AddComponent<UIText>();
        t->SetFontSize(60);
        t->SetColor(color);
        return t;
    }
};

TEST_F(ToolsPicturesTest, TheOverlaysShowTheirFiguresInTheCorner) {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    Object* fps = Object::Create("FPS");
    fps->SetActive(false);
    // No counter is added here; the display brings its own.
    auto* display = fps->AddComponent<FPSDisplay>();
    display->averageLabel.Label = Label(*canvas, {40, -40}, {1, 1, 1, 1});
    display->highestLabel.Label = Label(*canvas, {40, -120}, {1, 1, 1, 1});
    display->lowestLabel.Label = Label(*canvas, {40, -200}, {1, 1, 1, 1});
    display->averageLabel.UseColorGradient = true;
    display->averageLabel.ColorGradient = Gradient::FromTo({1, 0.2f, 0.2f, 1}, {0.2f, 1, 0.2f, 1});
    fps->SetActive(true);
    auto* memory = Object::Create("Memory")->AddComponent<MemoryProfile>();
    memory->t = Label(*canvas, {40, -280}, {1, 0.9f, 0.4f, 1});
    // About 0.5 s: long enough for the first refresh of the rates and for two readings of the
    // memory label.
    Engine::RunFrames(30, 1.0f / 60.5f);
    EXPECT_EQ(display->averageLabel.Label->Text(), "60");
    // The sizes depend on the machine, so only the fixed part of the text is compared.
    EXPECT_NE(memory->t->Text().find(" MB ("), std::string::npos);
    Shoot("overlays");
    // Some pixel of the top-left corner is lit by the labels.
    int lit = 0;
    // The top row of the frame, since rows count from the bottom.
    const int top = video.Frame().Height() - 1;
    for (int y = 10; y < 160; ++y)
        for (int x = 10; x < 200; ++x)
            if (video.Frame().GetPixel(x, top - y).g > 0.5f) ++lit;
    // Green is tested because all the label colours are strong in it: white, the green end of the
    // gradient that 60 of 60 reaches, and the yellow of the memory label at 0.9. The background
    // has only 0.09.
    EXPECT_GT(lit, 50);
}

TEST_F(ToolsPicturesTest, DotsLinesAndARopeAreDrawnInTheWorld) {
    auto* dots = Object::Create("Dots")->AddComponent<DottedLines>();
    dots->Dot = Sprite::Circle(32);
    dots->Size = 0.8f;
    // One dot per unit from the start of the line: -4, -3 and so on. That makes x = -3.5 the
    // middle of a gap.
    dots->Delta = 1;
    auto* lines = Object::Create("Lines")->AddComponent<DebugLinesRenderer>();
    lines->width = 0.12f;
    auto* check = Object::Create("Check")->AddComponent<InterpolationTest>();
    check->a = {2, 0, 0};
    check->b = {0, 2, 0};
    check->c = {-1, -1, 0};
    check->t = 0.5f;
    check->posA = {-4, 4, 0};
    check->posB = {1, 4, 0};
    check->posC = {-4, 0, 0};
    check->posD = {1, 0, 0};
    check->colA = {1, 0.3f, 0.3f, 1};
    check->colB = {0.3f, 0.6f, 1, 1};
    check->colC = {1, 1, 0.3f, 1};
    check->colD = {0.8f, 0.4f, 1, 1};
    check->colE = {1, 0.6f, 0.2f, 1};
    check->colF = {0.3f, 1, 0.6f, 1};
    Object* ropeObject = Object::Create("Rope");
    // Asleep until the nodes, the template and the anchor are set, since the segments are laid out
    // from them.
    ropeObject->SetActive(false);
    auto* rope = ropeObject->AddComponent<Rope>();
    rope->SegmentPrefabs = {Sprite::RoundedRect(20, 40, 8, 40)};
    rope->nodes = {{-3, -5, 0}, {3, -5, 0}};
    rope->HangFirstSegment = true;
    rope->FirstSegmentConnectionAnchor = {-2.75f, -5};
    Physics2D::SetGravity({0, -9.81f});
    ropeObject->SetActive(true);
    Engine::RunFrames(20, Time::kFixedDeltaTime);
    // Asked for after the rope's 20 frames, so that only the short frame below comes between the
    // dots and the picture.
    dots->DrawDottedLine({-4, -2}, {4.5f, -2});
    Engine::Step(0.001f);  // a frame without a physics step keeps the dots
    Shoot("world");
    EXPECT_GT(At({-4, -2}).r, 0.9f);     // the first dot
    EXPECT_LT(At({-3.5f, -2}).r, 0.2f);  // between dots
    // The vector (2, 0) drawn from (-4, 4) ends at (-2, 4), and this is its middle. Red at 1 with
    // green at 0.3 tells colA from a white or yellow pixel.
    EXPECT_GT(At({-3, 4}).r, 0.9f);      // a from posA, in colA
    EXPECT_LT(At({-3, 4}).g, 0.5f);
}

}  // namespace
