#pragma once
// The second lesson ("Level0_2"): the player is shown at once and the other satellites come
// in under the lines of firstScenerios; then the player may fly. When the talk is over the
// satellites stop at fixed places, the touch blocker goes off and Gaming.LevelStartListener
// starts the hand pointer. Next or a win moves on to "Level0_3", Skip to the splash; a loss
// lets the player try again in place.
//
// Steps (times from the moment the step fires): 0 the other orbits fade in one after
// another; 1 after 1.5 s they start orbiting, after 3 s the player may fly. After the last
// step: 3 s later the text is cleared, 1.5 s later the own satellite stops at 15 % of its
// path and the first other one at 35 %, 1 s later the blocker goes off and the start event
// is raised.
#include <vector>

#include "lessons/frame/LessonFrame.h"

namespace ProjectNembra {

class LearningBackgroundSound;

class LevelScenerio_02 : public LessonFrame {
public:
    static constexpr const char* kSceneName = "Level0_2";
    static constexpr const char* kNextScene = "Level0_3";
    static constexpr const char* kWinText = "One more thing...";

    // The scene's music component; nothing reads it.
    engine::Handle<LearningBackgroundSound> mineBgSound;
    engine::Handle<engine::Object> ClickAnimation;
    engine::Handle<engine::Object> ClickAnimation2;
    std::vector<Scenerio> firstScenerios;

    void RunFirstScenerio();
    void NextButtonClicked();
    void SkipButtonClicked();
    void OnWin() override;
    void OnLose() override;

    const engine::SequenceRef& Sequence1() const { return mySequence1; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StepAction(int k);
    void EndOfTalk();

    engine::SequenceRef mySequence1;
};

}  // namespace ProjectNembra
