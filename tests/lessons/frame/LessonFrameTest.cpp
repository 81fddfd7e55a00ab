// The lesson frame on its own: the step sequence's timing, killing it, the closing fade and
// the lesson music that lives on across scene loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "engine/video/SpriteRenderer.h"
#include "kit/pilot/PilotRun.h"
#include "lessons/LessonFixture.h"
#include "lessons/frame/LearningBackgroundSound.h"
#include "lessons/frame/LessonFrame.h"

using namespace ProjectNembra;

namespace {

// The frame with its protected parts open to the test.
class TestLesson : public LessonFrame {
public:
    using LessonFrame::RunSteps;
    void OnWin() override {}
    void OnLose() override {}
};

// Builds the smallest scene a lesson frame needs. The text and fade pointers are null until Make
// has run, and the objects they point to belong to the FrameTest scene.
class LessonFrameTest : public LessonTest {
protected:
    TestLesson* Make() {
        engine::Scene& scene = engine::SceneManager::CreateScene("FrameTest");
        engine::Object* o = engine::Object::Create("Lesson", &scene);
        auto* lesson = o->AddComponent<TestLesson>();
        text = engine::Object::Create("Text", &scene)->AddComponent<engine::UIText>();
        fade = engine::Object::Create("Fade", &scene)->AddComponent<engine::SpriteRenderer>();
        // Three different channel values let the closing fade test tell this colour from the black
        // used while darkening.
        fade->SetColor({0.2f, 0.3f, 0.4f, 0});
        // Starts inactive so that a test can see the frame switch it on.
        fade->gameObject().SetActive(false);
        lesson->scenerioText = text;
        lesson->fadeView = fade;
        return lesson;
    }
    engine::UIText* text = nullptr;
    engine::SpriteRenderer* fade = nullptr;
};

}  // namespace

TEST_F(LessonFrameTest, StepDelaysAddUpAndZeroDelayStepsFireWithTheOneBefore) {
    TestLesson* lesson = Make();
    // The first number of each step is its delay after the step before, so the steps fire at 0,
    // 0+1=1, 1+0=1 and 1+2=3 seconds.
    const std::vector<Scenerio> steps = {{0, "a", 1}, {1, "b", 0.5f}, {0, "c", 0.5f}, {2, "d", 1}};
    std::vector<std::pair<int, float>> fired;
    // A negative time means the callback has not run.
    float doneAt = -1;
    const float t0 = Now();
    lesson->RunSteps(
        steps,
        [&](int k) {
            fired.emplace_back(k, Now() - t0);
            // Checked inside the callback, so the frame must have set the new line and hidden it
            // before it reports the step.
            EXPECT_EQ(text->Text(), steps[static_cast<size_t>(k)].text);
            EXPECT_FLOAT_EQ(text->Alpha(), 0) << "each line starts hidden and fades in";
        },
        [&] { doneAt = Now() - t0; });
    // The last step fires at 3 seconds, which leaves one more for its line to become fully
    // visible.
    Run(4);
    // An assertion that stops the test, because the loop below reads four entries.
    ASSERT_EQ(fired.size(), 4u);
    const float expected[] = {0, 1, 1, 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fired[static_cast<size_t>(k)].first, k);
        EXPECT_NEAR(fired[static_cast<size_t>(k)].second, expected[k], 0.05f) << "step " << k;
    }
    // The end is reported together with the last step and does not wait for its text to fade in.
    EXPECT_NEAR(doneAt, 3, 0.05f);
    EXPECT_EQ(text->Text(), "d");
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
}

// The first step fires at 0.5 and the kill comes at 1. The second step was due at 2.5 and the
// delayed call at 0.5+1.5=2, so running on to 4 seconds would show either of them.
TEST_F(LessonFrameTest, KillingTheSequenceStopsLaterStepsButNotCallsAlreadyStarted) {
    TestLesson* lesson = Make();
    int fired = 0;
    bool started = false, done = false;
    engine::SequenceRef s = lesson->RunSteps(
        {{0.5f, "a", 0}, {2, "b", 0}},
        [&](int k) {
            ++fired;
            // This call is started on its own and is not part of the sequence, so killing the
            // sequence leaves it running.
            if (k == 0) engine::Tween::DelayedCall(1.5f, [&] { started = true; });
        },
        [&] { done = true; });
    Run(1);
    s.Kill();
    Run(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(started);
}

TEST_F(LessonFrameTest, TheClosingFadeRunsItsActionAfterSevenPointTwoSecondsOnAnOpaqueScreen) {
    TestLesson* lesson = Make();
    engine::Object* skip = engine::Object::Create("Skip", engine::SceneManager::GetSceneByName("FrameTest"));
    lesson->SkipButton = skip;
    float ranAt = -1;
    const float t0 = Now();
    lesson->FinishEffects([&] { ranAt = Now() - t0; });
    // Checked before any time has run: FinishEffects hides the skip button immediately.
    EXPECT_FALSE(skip->ActiveSelf());
    // Stops in the middle of the fade, while the view is active and still black.
    Run(4.5f);
    EXPECT_TRUE(fade->gameObject().ActiveSelf());
    EXPECT_NEAR(fade->GetColor().r, 0, 1e-6f) << "black while it darkens";
    // Brings the total to 8.5 seconds, well past the action at 7.2.
    Run(4);
    EXPECT_NEAR(ranAt, 7.2f, 0.05f);
    // The view ends in the colour Make gave it, but with alpha 1 in place of 0, so it covers the
    // screen.
    const engine::Color c = fade->GetColor();
    EXPECT_NEAR(c.r, 0.2f, 1e-3f);
    EXPECT_NEAR(c.b, 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

TEST_F(LessonFrameTest, TheFirstMusicRegistersAndLivesOnWhileALaterCopyEndsWithItsScene) {
    // Both scenes build their music through this helper. Their builders capture it by reference,
    // so they may run only while this test body is active.
    const auto music = [](engine::Scene& scene) {
        engine::Object* o = engine::Object::Create("Music", &scene);
        o->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        return o->AddComponent<LearningBackgroundSound>();
    };
    engine::SceneManager::Register("A", [&](engine::Scene& scene) {
        engine::Object* cam = engine::Object::Create("Main Camera", &scene);
        cam->SetTag("MainCamera");
        // The x of 3 is what the music's position is compared with below.
        cam->transform().SetPosition({3, 4, -10});
        cam->AddComponent<engine::Camera>();
        music(scene);
    });
    engine::SceneManager::Register("B", [&](engine::Scene& scene) { music(scene); });
    ASSERT_TRUE(Open("A"));
    // A short run lets the new components wake and the music move to the camera.
    Run(0.1f);
    LearningBackgroundSound* first = Learning::BackgroundSound();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->CanDestroyable());
    EXPECT_NEAR(first->transform().Position().x, 3, 1e-4f) << "it follows the main camera";
    // Open loads in Single mode, which replaces scene A, so the first music is still there only if
    // it was kept across loads.
    ASSERT_TRUE(Open("B"));
    Run(0.1f);
    EXPECT_EQ(Learning::BackgroundSound(), first) << "kept over the single load";
    auto copies = engine::Object::FindObjectsOfType<LearningBackgroundSound>();
    // One is the survivor from A and the other came with B. The later one must report itself
    // destroyable and leave the registration alone.
    ASSERT_EQ(copies.size(), 2u);
    for (auto* c : copies)
        if (c != first) {
            EXPECT_TRUE(c->CanDestroyable());
        }
    Learning::DestroyMusic();
    Run(0.1f);
    // Destroying the music empties both slots, the component's and the audio source's.
    EXPECT_EQ(Learning::BackgroundSound(), nullptr);
    EXPECT_EQ(Learning::AudioSource(), nullptr);
}

TEST_F(LessonFrameTest, SkipWithoutRegisteredMusicLoadsTheSplashAndDestroysNothing) {
    ASSERT_TRUE(Open("Level0_2"));
    Run(0.1f);
    // The scene's music woke first and registered; with the slots forgotten nothing is
    // registered any more while the component lives on.
    Learning::Reset();
    ASSERT_TRUE(PilotRun::Press("SKIP", 10));
    ASSERT_TRUE(RunUntilLoaded("SplashScene", 10));
    // The music found here is the one from Level0_2: with its slot empty, the skip had nothing to
    // destroy, and the component outlived the scene change.
    EXPECT_EQ(engine::Object::FindObjectsOfType<LearningBackgroundSound>().size(), 1u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
