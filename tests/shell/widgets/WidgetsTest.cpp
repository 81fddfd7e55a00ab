/*
 * Checks the small shell widgets: a button, a hint that hides when touched, a countdown and the
 * social links. Each test builds its objects in the scene that ShellTest prepares and wires the
 * widget's public fields by hand. Most call the widget's handlers directly, while one sends a
 * finger press through the canvas to cover the real input path. The countdown tests move time
 * forward with RunSeconds, so their results depend on simulated seconds.
 */
#include "engine/platform/Input.h"
#include "engine/touch/Finger.h"
#include "engine/touch/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/ClickAnimHide.h"
#include "shell/widgets/CountDownExtension.h"
#include "shell/widgets/IButton.h"
#include "shell/widgets/Socials.h"

using namespace ProjectNembra;
using ZelkoraAddOns::IButton;

namespace {

using WidgetsTest = ShellTest;

TEST_F(WidgetsTest, IButtonRunsOnClickOnlyWhileInteractable) {
    auto* o = engine::Object::Create("Button");
    auto* button = o->AddComponent<IButton>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    // Both ways in, OnSelect and OnPointerClick, run OnClick, and each call counts once.
    button->OnSelect();
    button->OnPointerClick({});
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    button->OnSelect();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, IButtonStaysInertAfterItsObjectWasHidden) {
    auto* o = engine::Object::Create("Button");
    auto* button = o->AddComponent<IButton>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    o->SetActive(false);
    o->SetActive(true);
    // Hiding clears the flag and showing does not bring it back, so whoever shows the button again
    // has to set interactable before it reacts.
    EXPECT_FALSE(button->interactable);
    button->OnPointerClick({});
    button->OnSelect();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, IButtonTakesTapsOnAnImage) {
    auto* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::UICanvas>();
    auto* o = engine::Object::Create("Button", canvas->transform());
    o->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    o->AddComponent<engine::UIImage>();
    auto* button = o->AddComponent<IButton>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    engine::Engine::Step();
    // The press lands in the middle of the centred 400 by 200 button. Press and release get a
    // frame each, so that the input code sees the finger go down and then up.
    engine::Input::PressFinger(0, {540, 960});
    engine::Engine::Step();
    engine::Input::ReleaseFinger(0);
    engine::Engine::Step();
    // One tap must count once, although the button has two handlers that both run OnClick.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ClickAnimHideRevealsTheOtherOnlyOnce) {
    auto* hint = engine::Object::Create("Hint");
    auto* other = engine::Object::Create("Other");
    other->SetActive(false);
    auto* o = engine::Object::Create("Tappable");
    o->AddComponent<engine::Selectable>();
    auto* hide = o->AddComponent<ClickAnimHide>();
    hide->Click = hint;
    hide->OtherClickable = other;
    // Without this flag the test could not expect OtherClickable to be shown.
    hide->TriggerOther = true;
    int after = 0;
    hide->afterHide.Add([&] { ++after; });

    hide->OnSelect(engine::Finger{});
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(hide->isShowedOnce);

    // Hidden again by hand, so that a second reveal would show. The hint stays hidden and
    // afterHide still runs on each touch, hence the count of two.
    other->SetActive(false);
    hide->OnSelect(engine::Finger{});
    EXPECT_FALSE(other->ActiveSelf());  // revealed on the first touch only
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(after, 2);
}

TEST_F(WidgetsTest, ClickAnimHideWithoutHintDoesNothing) {
    auto* o = engine::Object::Create("Tappable");
    auto* hide = o->AddComponent<ClickAnimHide>();
    int after = 0;
    hide->afterHide.Add([&] { ++after; });
    hide->TriggerOther = true;
    // With Click unset the touch is ignored as a whole: TriggerOther has no effect, afterHide does
    // not run and the first touch is not used up.
    hide->OnSelect(engine::Finger{});
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(hide->isShowedOnce);
}

// Puts an image for the fill and a text for the number under one object, and hands both to the
// countdown before any test starts it.
class CountDownTest : public ShellTest {
protected:
    CountDownExtension* countDown = nullptr;
    engine::UIImage* slider = nullptr;
    engine::UIText* val = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        auto* o = engine::Object::Create("CountDown");
        slider = engine::Object::Create("Slider", o->transform())->AddComponent<engine::UIImage>();
        val = engine::Object::Create("Value", o->transform())->AddComponent<engine::UIText>();
        countDown = o->AddComponent<CountDownExtension>();
        countDown->slider = slider;
        countDown->val = val;
    }
};

TEST_F(CountDownTest, FromFiveLastsSixSecondsAndCompletesOnce) {
    int done = 0;
    // A count of five lasts six seconds, so one unit takes 1.2 seconds, not one. After 3 seconds 5
    // x (1 - 3/6) = 2.5 is left, shown without its fraction as 2, with the image half filled.
    countDown->StartCounting(5, [&] { ++done; });
    EXPECT_EQ(val->Text(), "5");
    EXPECT_FLOAT_EQ(slider->FillAmount(), 1.0f);
    engine::Engine::RunSeconds(3.0f);  // halfway: 2.5 left
    EXPECT_EQ(val->Text(), "2");
    EXPECT_NEAR(slider->FillAmount(), 0.5f, 0.02f);
    // That makes 5.9 seconds, just short of the end; the next 0.2 pass it.
    engine::Engine::RunSeconds(2.9f);
    EXPECT_EQ(done, 0);
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(val->Text(), "0");
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.0f);
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(CountDownTest, SecondStartReplacesTheFirst) {
    int first = 0, second = 0;
    countDown->StartCounting(2, [&] { ++first; });
    engine::Engine::RunSeconds(1.0f);
    countDown->StartCounting(3, [&] { ++second; });
    // Long enough for the first countdown to have ended too, had it kept running. Its callback is
    // dropped, not called early.
    engine::Engine::RunSeconds(4.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CountDownTest, PauseResumeAndKill) {
    int done = 0;
    countDown->StartCounting(1, [&] { ++done; });
    // Paused before any time has passed, so the full length is still to run after Resume.
    countDown->Pause();
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(done, 0);
    countDown->Resume();
    // At 1.2 seconds a unit, as in the count from five, a count of one ends just within this time.
    engine::Engine::RunSeconds(1.3f);
    EXPECT_EQ(done, 1);

    countDown->StartCounting(1, [&] { ++done; });
    // Kill drops the callback for good, so done keeps the 1 from the first countdown.
    countDown->Kill();
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(done, 1);
    countDown->Pause();  // nothing runs: harmless
    countDown->Resume();
}

TEST_F(CountDownTest, SwitchingOffEndsTheCountdownWithoutCompleting) {
    int done = 0;
    countDown->StartCounting(1, [&] { ++done; });
    // Disabling the component abandons the countdown, and the callback is not run.
    countDown->SetEnabled(false);
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(done, 0);
}

TEST_F(CountDownTest, StartAtZeroCompletesAtOnceWithoutDividingByZero) {
    int done = 0;
    countDown->StartCounting(0, [&] { ++done; });
    // The callback has run inside StartCounting, before any frame, so a caller must be ready for
    // it by then. The fill is set to 0 where left over total would be 0/0.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(val->Text(), "0");
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.0f);
    engine::Engine::RunSeconds(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(WidgetsTest, SocialsOpenTheirLinks) {
    // Only one link is configured; the other three must still open something usable.
    engine::Settings::Set("links", {{"facebook", "https://facebook.example/nembra"}});
    auto* socials = engine::Object::Create("Socials")->AddComponent<Socials>();
    socials->OpenFacebook();
    socials->OpenTwitter();
    socials->OpenYoutube();
    socials->OpenInstagram();
    // Must hold before the entries are indexed below.
    ASSERT_EQ(urls->opened.size(), 4u);
    EXPECT_EQ(urls->opened[0], "https://facebook.example/nembra");
    for (const auto& link : urls->opened) EXPECT_TRUE(engine::UrlOpener::IsOpenableLink(link)) << link;
    // Two links without a setting must differ, so they do not share one fallback address.
    EXPECT_NE(urls->opened[1], urls->opened[2]);
}

}  // namespace
