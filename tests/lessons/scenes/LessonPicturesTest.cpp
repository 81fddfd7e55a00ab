// Pictures of the lessons at their moments, for a person to look at:
//     NEMBRA_LESSON_PICTURES=<folder> build/tests/lessons/lessons_tests --gtest_filter='*LessonPictures*'
// Without the variable the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "lessons/LessonFixture.h"
#include "lessons/hand/LearnOrbits.h"
#include "lessons/steps/LevelScenerio_03.h"

using namespace ProjectNembra;

namespace {

class LessonPictures : public LessonTest {};

}  // namespace

TEST_F(LessonPictures, EachLessonAtItsMoments) {
    const char* folder = std::getenv("NEMBRA_LESSON_PICTURES");
    if (!folder || !*folder) GTEST_SKIP() << "NEMBRA_LESSON_PICTURES is not set";
    const std::filesystem::path dir = folder;
    std::filesystem::create_directories(dir);
    engine::HeadlessVideoSystem video;
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    const auto shoot = [&](const std::string& name) {
        render.DrawFrame();
        EXPECT_TRUE(video.SaveScreenshot(dir / (name + ".png")));
    };
    ASSERT_TRUE(Open("Level0_1"));
    // Step 2 fires 9 s into the talk, the flash 0.5 s later and at full colour 0.7 s after.
    Run(1.5f + 9 + 1.2f);
    shoot("lesson1-corners");
    Run(12);
    shoot("lesson1-ready");
    ASSERT_TRUE(Open("Level0_2"));
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] {
            auto* hand = engine::Object::FindObjectOfType<LearnOrbits>();
            return hand && hand->HandShown();
        },
        40));
    Run(0.3f);
    shoot("lesson2-hand");
    ASSERT_TRUE(Open("Level0_3"));
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] {
            auto* l = engine::Object::FindObjectOfType<LevelScenerio_03>();
            return l && l->obstacles.Get() && l->obstacles->ActiveSelf();
        },
        40));
    Run(2.5f);
    shoot("lesson3-obstacles");
    engine::Engine::RemoveSystem(&render);
}
