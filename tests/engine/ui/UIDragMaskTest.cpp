#include "UIFixture.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/video/Canvas.h"

using namespace engine;

namespace {

// A scrolling panel stand-in: journals its drag events and adds up the movement.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> events;
    Vec2 moved;
    void OnBeginDrag(const PointerEventData& e) override {
        events.push_back("begin");
        moved = e.position - e.pressPosition;
    }
    void OnDrag(const PointerEventData& e) override {
        events.push_back("drag");
        moved = e.position - e.pressPosition;
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

// A 400 x 400 list at the canvas centre that clips its content, holding a 300 x 100 button
// whose right end (x 740..790 on screen) pokes out of the list (x 340..740).
class UIDragMaskTest : public UITest {
protected:
    Dragger* list = nullptr;
    UIButton* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        UITest::SetUp();
        UIImage* panel = Element<UIImage>("List", {400, 400});
        panel->SetColor(Color(0, 0, 1, 1));
        panel->gameObject().AddComponent<RectMask2D>();
        list = panel->gameObject().AddComponent<Dragger>();
        UIImage* image = Element<UIImage>("Button", {300, 100}, {100, 0}, &panel->gameObject());
        image->SetColor(Color(1, 0, 0, 1));
        button = image->gameObject().AddComponent<UIButton>();
        button->OnClick().Add([this] { ++clicks; });
    }
    void Press(Vec2 p) {
        Input::PressFinger(0, p);
        Engine::Step();
    }
    void Move(Vec2 p) {
        Input::MoveFinger(0, p);
        Engine::Step();
    }
    void Release() {
        Input::ReleaseFinger(0);
        Engine::Step();
        Engine::Step();
    }
};

TEST_F(UIDragMaskTest, ASmallWobbleStillClicks) {
    Press({600, 960});
    Move({605, 963});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list->events.empty());
}

TEST_F(UIDragMaskTest, DraggingTakesTheFingerFromTheButton) {
    Press({600, 960});
    EXPECT_TRUE(button->IsPressed());
    Move({600, 990});
    EXPECT_FALSE(button->IsPressed());
    Move({600, 1060});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(list->moved, Vec2(0, 100));
}

TEST_F(UIDragMaskTest, TheMaskClipsTouchesAndDrawing) {
    // Inside the button but outside the list: the touch finds nothing.
    EXPECT_EQ(UISystem::Raycast({760, 960}), nullptr);
    Press({760, 960});
    Release();
    EXPECT_EQ(clicks, 0);
    Press({680, 960});
    Release();
    EXPECT_EQ(clicks, 1);

    Canvas frame(1080, 1920);
    frame.Clear(Color::Black());
    UISystem::DrawCanvases(frame, Affine2::Identity());
    EXPECT_GT(frame.GetPixel(680, 960).r, 0.9f);  // the button inside the list
    EXPECT_LT(frame.GetPixel(760, 960).r, 0.1f);  // its clipped part
    EXPECT_GT(frame.GetPixel(400, 960).b, 0.9f);  // the list itself, not clipped by itself
    EXPECT_LT(frame.GetPixel(800, 960).b, 0.1f);
    // Unmasked, the whole button shows.
    list->gameObject().GetComponent<RectMask2D>()->SetEnabled(false);
    frame.Clear(Color::Black());
    UISystem::DrawCanvases(frame, Affine2::Identity());
    EXPECT_GT(frame.GetPixel(760, 960).r, 0.9f);
}

}  // namespace
