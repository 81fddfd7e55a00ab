#pragma once
// The third lesson ("Level0_3"): every satellite is shown from the start and the lesson's
// obstacles come in during the talk. It has no Next button: a win ends the lessons (every
// lesson counted done, the music destroyed, the splash loaded), Skip does the same without
// the win; a loss puts the player back and lets it fly again 0.1 s later while the retry
// line and the fade back still run.
//
// Start: 0.1 s after it the player's parts are shown, the fade sprite fades out 2 s later
// over 2 s and the talk begins; the player may fly 4 s into the talk. Step 1 (4 s after it
// fires) switches the obstacles on: sprites named with "Debris_Wood" appear at once, every
// other active sprite under them fades in over 2 s. After the last step: 3 s later the text
// is cleared, the touch blocker goes off and Gaming.LevelStartListener is raised.
#include <vector>

#include "lessons/frame/LessonFrame.h"

namespace ProjectNembra {

class LearningBackgroundSound;

class LevelScenerio_03 : public LessonFrame {
public:
    static constexpr const char* kSceneName = "Level0_3";
    static constexpr const char* kWinText = "You are ready to begin.";
    // Obstacle sprites whose object's name holds this appear at once.
    static constexpr const char* kAtOnceName = "Debris_Wood";

    engine::Handle<LearningBackgroundSound> mineBgSound;
    // The lesson's obstacles, off until step 1.
    engine::Handle<engine::Object> obstacles;
    std::vector<Scenerio> firstScenerios;

    void RunFirstScenerio();
    void SkipButtonClicked();
    void OnWin() override;
    void OnLose() override;
    // The obstacles on and their sprites shown (step 1's action).
    void ShowObstacles();

    const engine::SequenceRef& Sequence1() const { return mySequence1; }

protected:
    void Awake() override;
    void Start() override;

private:
    void EndOfTalk();

    engine::SequenceRef mySequence1;
};

}  // namespace ProjectNembra
