/*
 * Registers the lesson scenes, loads the intro by its scene name and compares what was built with
 * the built-in script, under a log capture that also covers registration and loading.
 */
#include "IntroFixture.h"
#include "kit/LogCapture.h"
#include "lessons/LessonScenes.h"
#include "play/player/PlayerController.h"

using namespace ProjectNembra;

namespace {

TEST_F(IntroTest, TheRegisteredSceneIsBuiltFromTheShippedScript) {
    LogCapture log;
    LessonScenes::Register();
    ASSERT_TRUE(engine::SceneManager::HasBuilder(IntroSceneBuilder::kSceneName));
    engine::SceneManager::LoadSceneAsync(IntroSceneBuilder::kSceneName);
    engine::Engine::RunFrames(3);
    auto* loaded = engine::Object::FindObjectOfType<Scenerio_01>();
    ASSERT_NE(loaded, nullptr);
    // Members reads the fixture's intro, which Build would otherwise have set.
    intro = loaded;
    EXPECT_EQ(intro->secondScenerios.size(), IntroScript::Default().steps.size());
    EXPECT_EQ(intro->text1->GetText(), IntroScript::Default().captions[0]);
    EXPECT_EQ(intro->secondScenerios[0].text.Get(), intro->text1.Get());
    // The second step has no caption, so its text handle must stay empty.
    EXPECT_EQ(intro->secondScenerios[1].text.Get(), nullptr);
    EXPECT_EQ(Members(), (std::vector<std::string>{"text1"}));
    EXPECT_EQ(intro->playerController->orbitCount, 1);
    EXPECT_FALSE(log.HasError("")) << log.errors.front();
}

}  // namespace
