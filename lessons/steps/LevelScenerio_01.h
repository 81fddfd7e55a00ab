#pragma once
// The first lesson ("Level0_1"): the player's own satellite, the centre, the line between
// them, the corner flash and the target zone come in one after another under the lines of
// secondScenerios; then the player may fly. Next or a win moves on to "Level0_2", Skip to
// the splash with every lesson counted done; a loss lets the player try again in place.
//
// Steps (times from the moment the step fires): 0 the own orbit fades in; 1 after 1 s the
// centre, after 2.5 s the own line and orbiting; 2 after 0.5 s the corner flash; 3 after
// 1 s the target zone, after 1.5 s the player may fly. After the last step: 3 s later the
// text is cleared, 0.5 s later the own satellite stops at a quarter of its path, 0.5 s later
// the touch blocker goes off and the click hint comes on.
#include <memory>
#include <vector>

#include "lessons/frame/LessonFrame.h"

namespace ProjectNembra {

class NotifyCorners;
class SceneStyle;

class LevelScenerio_01 : public LessonFrame {
public:
    static constexpr const char* kSceneName = "Level0_1";
    static constexpr const char* kNextScene = "Level0_2";
    static constexpr const char* kWinText = "Did you like it?";

    std::shared_ptr<const SceneStyle> sceneStyle;
    engine::Handle<engine::UIText> MineOrbitTMP;
    engine::Handle<NotifyCorners> notifyCorners;
    engine::Handle<engine::Object> ClickAnimation;
    std::vector<Scenerio> firstScenerios;
    std::vector<Scenerio> secondScenerios;

    void RunSecondScenerio();
    // Lines only; at its end the fade sprite fades out over 2 s, and 5 s after it the text
    // is cleared and 1 s later the second talk runs. Nothing calls it in the game.
    void RunFirstScenerio();
    void NextButtonClicked();
    void SkipButtonClicked();
    void OnWin() override;
    void OnLose() override;
    // The own satellite's label from the style's letters; nothing calls it in the game.
    void UpdateMyName();

    const engine::SequenceRef& Sequence1() const { return mySequence1; }
    const engine::SequenceRef& Sequence2() const { return mySequence2; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StepAction(int k);
    void EndOfTalk();
    void KillSequences();

    engine::SequenceRef mySequence1;
    engine::SequenceRef mySequence2;
};

}  // namespace ProjectNembra
