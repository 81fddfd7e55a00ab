// The three lesson scenes as a player meets them: built from their files, flown to their
// wins by the pilot through touches, closed by their buttons, retried after a loss.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotRun.h"
#include "lessons/LessonFixture.h"
#include "lessons/frame/LearningBackgroundSound.h"
#include "lessons/hand/LearnOrbits.h"
#include "lessons/scenes/LessonFile.h"
#include "lessons/scenes/LessonSceneBuilder.h"
#include "lessons/steps/LevelScenerio_01.h"
#include "lessons/steps/LevelScenerio_03.h"
#include "play/player/PlayerController.h"
#include "play/scenes/GameScenes.h"
#include "play/sound/OrbitAudio.h"
#include "play/sound/OrbitTapSound.h"
#include "shell/launch/SplashScene.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

class LessonSceneTest : public LessonTest {};

// Reads the registry on each call instead of keeping a pointer, so after a retry it gives the
// player registered then. Code that waits for a player tests the result for null first.
PlayerController* Player() { return Gaming::playerController.Get(); }

template <class T>
T* Find() {
    return engine::Object::FindObjectOfType<T>(true);
}

}  // namespace

// Only the first lesson is opened here. The later ones have to be reached by winning the one
// before, so this covers the whole chain from the first talk to the main menu.
TEST_F(LessonSceneTest, APilotWinsEachLessonThroughTouchesAndReachesTheMainMenu) {
    GameScenes::Register();
    Database::SetHasSoundEffect(false);
    Database::SetLessonsCompleted(0);
    ASSERT_TRUE(Open("Level0_1"));
    // completed is the count stored once the lesson is won. Each next has to repeat the scene of
    // the following row, because the loop checks that the scene is already loaded and never opens
    // it.
    const struct {
        const char* scene;
        const char* next;
        int completed;
        const char* event;
    } lessons[] = {{"Level0_1", "Level0_2", 1, "scenerio_1_complete"},
                   {"Level0_2", "Level0_3", 2, "scenerio_2_complete"},
                   {"Level0_3", "SplashScene", 3, "scenerio_3_complete"}};
    // Set after the first win and then compared by address. After lesson 2 the same object must
    // still be there; after lesson 3 the comparison is skipped, since the next scene is
    // SplashScene, and the check below the loop expects null.
    LearningBackgroundSound* firstMusic = nullptr;
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.scene);
        ASSERT_TRUE(engine::SceneManager::IsLoaded(lesson.scene));
        Pilot pilot;
        const PilotRun::Result r = PilotRun::Fly(pilot, 90);
        EXPECT_EQ(r.outcome, PilotRun::Outcome::Won) << PilotRun::Name(r.outcome) << " " << r.message;
        EXPECT_TRUE(HasEvent(lesson.event));
        // Checked before waiting for the next scene, so the count has to be stored by the win
        // itself and not by the scene change: 1, then 2, then 3.
        EXPECT_EQ(Database::LessonsCompleted(), lesson.completed);
        // The closing fade and the goodbye line take their time before the next scene.
        ASSERT_TRUE(RunUntilLoaded(lesson.next, 20));
        if (!firstMusic) {
            firstMusic = Learning::BackgroundSound();
            ASSERT_NE(firstMusic, nullptr) << "the first lesson's music is kept";
        } else if (std::string(lesson.next) != "SplashScene") {
            EXPECT_EQ(Learning::BackgroundSound(), firstMusic) << "the music lives on across the lessons";
        }
    }
    EXPECT_EQ(Learning::BackgroundSound(), nullptr) << "the last lesson's win ends the music";
    EXPECT_NE(Find<SplashScene>(), nullptr);
    // The first run's age screen, then the main menu.
    ASSERT_TRUE(PilotRun::Press("CONTINUE", 10));
    EXPECT_TRUE(RunUntilLoaded("MainMenu", 20));
}

TEST_F(LessonSceneTest, EachButtonStoresTheLessonsDoneAndLoadsItsSceneAfterTheClosingFade) {
    // NEXT stores the number of its own lesson, while SKIP stores 3 from whichever lesson it is
    // pressed in and goes straight to the splash.
    const struct {
        const char* scene;
        const char* label;
        int completed;
        const char* next;
        const char* event;
    } cases[] = {{"Level0_1", "NEXT", 1, "Level0_2", "scenerio_1_next"},
                 {"Level0_1", "SKIP", 3, "SplashScene", "scenerios_skipped"},
                 {"Level0_2", "NEXT", 2, "Level0_3", "scenerio_2_next"},
                 {"Level0_2", "SKIP", 3, "SplashScene", "scenerios_skipped"},
                 {"Level0_3", "SKIP", 3, "SplashScene", "scenerios_skipped"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.label);
        // The test framework sets up and tears down once for the whole test, so each case renews
        // the world itself. Without this, an event or a stored count left by an earlier case, such
        // as the 3 of a SKIP, could make the next one pass. Tearing down first keeps the pairs
        // matched with the framework's own two calls.
        TearDown();
        SetUp();
        ASSERT_TRUE(Open(c.scene));
        ASSERT_TRUE(PilotRun::Press(c.label, 10));
        // Taken after Press returns, because Press may itself wait for the button. The count and
        // the event are checked at this same moment, before the fade has run.
        const float pressed = Now();
        EXPECT_EQ(Database::LessonsCompleted(), c.completed);
        EXPECT_TRUE(HasEvent(c.event));
        ASSERT_TRUE(RunUntilLoaded(c.next, 10));
        // Only the lower bound is checked here, with 0.1 s to spare below 7.2 s. The upper bound
        // is the limit of 10 in the wait above.
        EXPECT_GE(Now() - pressed, 7.1f) << "the action runs 7.2 s after the press";
        if (std::string(c.label) == "SKIP") {
            EXPECT_EQ(Learning::BackgroundSound(), nullptr);
        }
    }
}

TEST_F(LessonSceneTest, TheThirdLessonHasNoNextButton) {
    ASSERT_TRUE(Open("Level0_3"));
    Run(3);
    const auto labels = PilotRun::PressableButtons();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "NEXT"), 0);
    // This also guards the check above it: one SKIP shows that the buttons can be pressed by now,
    // so the missing NEXT is not just a button that has yet to appear.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "SKIP"), 1);
}

TEST_F(LessonSceneTest, NextPressedTwiceLoadsTheNextLessonOnce) {
    int builds = 0;
    // A counting builder stands in for the second lesson, so each load of that scene adds one and
    // nothing of the real lesson is built.
    engine::SceneManager::Register("Level0_2", [&](engine::Scene&) { ++builds; });
    ASSERT_TRUE(Open("Level0_1"));
    auto* lesson = Find<LevelScenerio_01>();
    ASSERT_NE(lesson, nullptr);
    lesson->NextButtonClicked();
    // One second is well inside the 7.2 s closing, so the first lesson is still loaded and its
    // pointer can be used for the second press.
    Run(1);
    lesson->NextButtonClicked();
    // Runs past 7.2 s after both presses, the second of which would fall due about 8.2 s after the
    // first, so a second load would have been counted by now.
    Run(12);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level0_2"));
}

TEST_F(LessonSceneTest, ALossLeavesTheTalkRunningStoresNothingAndTheRetryFliesFromTheOrigin) {
    Database::SetLessonsCompleted(0);
    ASSERT_TRUE(Open("Level0_1"));
    auto* lesson = Find<LevelScenerio_01>();
    ASSERT_NE(lesson, nullptr);
    // The player may fly from step 3 on, while the end of the talk is still to come.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Player() && !Player()->isFinished; }, 30));
    PlayerController* player = Player();
    // Moved away from the origin, so that the position check at the end can pass only if the retry
    // really puts the player back.
    player->transform().SetPosition({2, 5, 0});
    // Marked finished by hand before the loss is reported. It also makes the later wait
    // meaningful: the condition stays false until the retry has a player who may fly.
    player->isFinished = true;
    player->OnLose();
    const float lost = Now();
    // Four seconds fall inside the 7.2 s before the retry, so these checks see the lesson that was
    // lost and not the new one.
    Run(4);
    EXPECT_EQ(Database::LessonsCompleted(), 0);
    EXPECT_FALSE(HasEvent("scenerio_1_complete"));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Player() && !Player()->isFinished; }, 20));
    // Counted from the loss, the 4 s above included: 7.2 s until the scene is loaded again and 5.1
    // s until its player may fly, 12.3 s in all.
    EXPECT_NEAR(Now() - lost, 7.2f + 5.1f, 0.1f);
    // The player is looked up again, because the pointer taken before the loss belongs to the
    // scene that has been replaced. The half unit of tolerance allows for a little flight since
    // the release.
    const engine::Vec3 at = Player()->transform().Position();
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_NEAR(at.y, 0, 0.5f);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level0_1"));
}

TEST_F(LessonSceneTest, TheThirdLessonShowsDebrisAtOnceAndFadesTheOtherObstaclesIn) {
    ASSERT_TRUE(Open("Level0_3"));
    auto* lesson = Find<LevelScenerio_03>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(lesson->obstacles.Get(), nullptr);
    EXPECT_FALSE(lesson->obstacles->ActiveSelf());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return lesson->obstacles->ActiveSelf(); }, 30));
    Run(0.5f);
    // Both counts must end above zero; otherwise a loop that met no shapes of one kind would pass
    // without checking anything.
    int debris = 0, others = 0;
    for (auto* shape : lesson->obstacles->GetComponentsInChildren<engine::SpriteShapeRenderer>()) {
        if (shape->gameObject().Name().find("Debris_Wood") != std::string::npos) {
            EXPECT_FLOAT_EQ(shape->GetColor().a, 1);
            ++debris;
        } else {
            EXPECT_LT(shape->GetColor().a, 0.5f);
            ++others;
        }
    }
    EXPECT_GT(debris, 0);
    EXPECT_GT(others, 0);
    // Together with the half second above this makes 2.5 s since the obstacles appeared, by when
    // the fade must have brought every shape to full alpha.
    Run(2);
    for (auto* shape : lesson->obstacles->GetComponentsInChildren<engine::SpriteShapeRenderer>())
        EXPECT_FLOAT_EQ(shape->GetColor().a, 1);
}

TEST_F(LessonSceneTest, TheTalkEndRaisesTheLevelStartAndTheHandPointsAtTheFirstSatellite) {
    ASSERT_TRUE(Open("Level0_2"));
    auto* hand = Find<LearnOrbits>();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->HandShown());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return hand->LevelStarted(); }, 40));
    EXPECT_TRUE(hand->HandShown());
    EXPECT_TRUE(hand->FirstOrbitFollow());
}

TEST_F(LessonSceneTest, ABrokenLessonFileIsLoggedAndTheGameGoesOnToTheSplash) {
    // The whole content is copied into the test's data folder, so one lesson can be broken there
    // while the shipped files stay as they are.
    const std::filesystem::path content = dataDir_ / "content";
    std::filesystem::copy(NEMBRA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // Opening the stream empties the copied file, and the temporary stream closes at the end of
    // the statement, so the text is on disk before the scene is loaded. The layout is absent too,
    // but the error expected below names the negative delay.
    std::ofstream(content / "lessons" / "Level0_2.json") << R"({"scene": "Level0_2", "steps": [{"delay": -1}]})";
    engine::Paths::SetContentDir(content);
    engine::SceneManager::LoadSceneAsync("Level0_2");
    ASSERT_TRUE(RunUntilLoaded("SplashScene"));
    EXPECT_TRUE(HasError("Level0_2.json: steps[0].delay")) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(HasError("going on to SplashScene"));
}

// A plain test without the fixture, so it sets the content folder itself and resets it at the end.
TEST(LessonFile, TheShippedLessonsReadAndMatchTheirActions) {
    engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    for (const char* name : {"Level0_1", "Level0_2", "Level0_3"}) {
        SCOPED_TRACE(name);
        LessonFile::Result r = LessonFile::Load(name);
        ASSERT_TRUE(r) << (r.error ? r.error->What() : "");
        // Every step with an action exists: lesson 1 acts on steps 0 to 3, the others on 0 and 1.
        EXPECT_GE(r.lesson->steps.size(), std::string(name) == "Level0_1" ? 4u : 2u);
        EXPECT_EQ(r.lesson->layout.LevelId, 0);
    }
    engine::Paths::Reset();
}

TEST(LessonFile, BrokenFilesNameTheirField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"{", ""},
        {R"({"steps": []})", "scene"},
        {R"({"scene": "x", "steps": [{"delay": "1"}]})", "steps[0].delay"},
        {R"({"scene": "x"})", "layout"},
        {R"({"scene": "x", "layout": {"player": {"satellites": []}}})", "layout."},
        {R"({"scene": "x", "view": {"orthographicSize": 0}, "layout": {}})", "view.orthographicSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LessonFile::Result r = LessonFile::Parse(c.text, "x.json");
        ASSERT_FALSE(r);
        ASSERT_TRUE(r.error);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "begins with" test. The entry "layout." therefore accepts any field below layout,
        // whichever the parser reports first.
        EXPECT_EQ(r.error->field.rfind(c.field, 0), 0u) << r.error->What();
    }
}

TEST_F(LessonSceneTest, ALessonEnteredWithItsSoundsLoadedConnectsThemAndLoadsNothing) {
    int builds = 0;
    // Builds the sound scene as usual and counts how often that happens.
    engine::SceneManager::Register(LessonFrame::kLearningSound, [&](engine::Scene& scene) {
        ++builds;
        LessonSceneBuilder::BuildLearningSound(scene);
    });
    for (const char* lesson : {"Level0_2", "Level0_3"}) {
        SCOPED_TRACE(lesson);
        builds = 0;
        // The sound scene is loaded alone first, and the lesson is then added beside it, so the
        // lesson finds its sounds already there.
        engine::SceneManager::LoadSceneAsync(LessonFrame::kLearningSound, engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntilLoaded(LessonFrame::kLearningSound));
        engine::SceneManager::LoadSceneAsync(lesson, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntilLoaded(lesson));
        Run(0.5f);
        // The one build is the load this test asked for. A count of 2 would mean that the lesson
        // had loaded the sounds again.
        EXPECT_EQ(builds, 1) << "nothing more is loaded";
        OrbitAudio* taps = Gaming::orbitSounds.Get();
        ASSERT_NE(taps, nullptr);
        EXPECT_EQ(taps->li.size(), engine::Object::FindObjectsOfType<OrbitTapSound>(true).size());
        // Needed because the sizes above would also agree if there were no tap sounds at all.
        EXPECT_FALSE(taps->li.empty());
    }
}
