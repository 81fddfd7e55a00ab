/*
 * Runs the second lesson, in which other satellites join the player. Awake locks flight and fills
 * the Gaming registry, and Start shows the player's own parts and begins the talk at once.
 * StepAction brings in the others and unlocks flight, and EndOfTalk stops the satellites before
 * touches are let through. Next, Skip and a win store the progress and then leave the scene.
 */
#include "lessons/steps/LevelScenerio_02.h"

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

void LevelScenerio_02::Awake() {
    Gaming::ActiveTarget = TargetZone;
    if (PlayerController* p = playerController.Get()) {
        // Holds the player back until step 1 of the talk clears the flag.
        p->isFinished = true;
        Gaming::playerController = p;
    }
}

void LevelScenerio_02::Start() {
    PlayMusic();
    AttachOutcomes();
    ScreenView("Scenerio 2 View");
    Event("scenerio_2_start");
    if (PlayerController* p = playerController.Get()) {
        p->ShowMe(false);
        p->ShowCenter();
        p->ShowMyLineAndOrbit();
        p->ShowTargetZone();
    }
    // No callback is given, so the fade and the talk run side by side; lesson 1 waits for its fade
    // instead.
    FadeOutView(1.5f);
    ClearText();
    RunFirstScenerio();
    LoadOrConnectSounds();
}

void LevelScenerio_02::RunFirstScenerio() {
    SetActive(SkipButton, true);
    mySequence1 = RunSteps(
        firstScenerios, [this](int k) { StepAction(k); }, [this] { EndOfTalk(); });
}

void LevelScenerio_02::StepAction(int k) {
    switch (k) {
        case 0:
            if (PlayerController* p = playerController.Get()) p->ShowOtherOrbits(true);
            break;
        case 1:
            After(1.5f, [this] {
                if (PlayerController* p = playerController.Get()) p->StartOthersOrbiting();
            });
            // Both waits count from the start of the step, so the others have been orbiting for
            // 1.5 s when flight opens.
            After(3, [this] {
                if (PlayerController* p = playerController.Get()) p->isFinished = false;
            });
            break;
        default: break;
    }
}

// The waits add up to 5.5 s: text cleared at 3 s, satellites stopped at 4.5 s, touches let through
// at 5.5 s.
void LevelScenerio_02::EndOfTalk() {
    After(3, [this] {
        ClearText();
        After(1.5f, [this] {
            if (PlayerController* p = playerController.Get()) {
                p->FreezeMyRotation(0.15f);
                p->FreezeOthersRotation(0.35f);
            }
            After(1, [this] {
                SetActive(raycast, false);
                // Raised after the blocker is off, so that the hand asks for a tap only when one
                // can get through.
                Gaming::LevelStartListener();
            });
        });
    });
}

// The talk is stopped before the text is cleared, so no later line can write over the empty text.
void LevelScenerio_02::NextButtonClicked() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    Event("scenerio_2_next");
    ClearText();
    Database::SetLessonsCompleted(2);
    ShakeAndBuzz();
    FinishEffects([] { KillAllAndLoad(kNextScene); });
}

void LevelScenerio_02::SkipButtonClicked() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    Event("scenerios_skipped");
    ClearText();
    Database::SetLessonsCompleted(3);
    ShakeAndBuzz();
    FinishEffects([] { SkipAction(); });
}

void LevelScenerio_02::OnWin() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    Event("scenerio_2_complete");
    ClearText();
    Database::SetLessonsCompleted(2);
    // The line comes 1 s after the effects and starts to fade 2 s later; the fade's callback loads
    // the next lesson.
    FinishEffects([this] {
        After(1, [this] {
            ShowLine(kWinText, 2);
            After(2, [this] { FadeText(0, 3, [] { KillAllAndLoad(kNextScene); }); });
        });
    });
}

// Neither the talk nor the stored progress is touched by a loss.
void LevelScenerio_02::OnLose() {
    FinishEffects([this] { RetryAction(); });
}

}  // namespace ProjectNembra
