/*
 * Runs the first lesson as a chain of timed callbacks. Start fades the cover out and hands over to
 * the talk; RunSteps then calls StepAction with each step's index and EndOfTalk after the last
 * one. Next, Skip and a win each stop the talk, store the progress and leave the scene once the
 * closing effects are done, while a loss stays in it.
 */
#include "lessons/steps/LevelScenerio_01.h"

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIText.h"
#include "engine/video/SpriteRenderer.h"
#include "lessons/hand/NotifyCorners.h"
#include "play/player/PlayerController.h"
#include "themes/styles/SceneStyle.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

void LevelScenerio_01::Awake() { Gaming::ActiveTarget = TargetZone; }

void LevelScenerio_01::Start() {
    AttachOutcomes();
    ScreenView("Scenerio 1 View");
    Event("scenerio_1_start");
    LoadSounds();
    // The talk is passed as the fade's callback, so the first line waits for the view to be
    // uncovered.
    FadeOutView(1.5f, [this] { RunSecondScenerio(); });
}

void LevelScenerio_01::RunSecondScenerio() {
    SetActive(SkipButton, true);
    mySequence2 = RunSteps(
        secondScenerios, [this](int k) { StepAction(k); }, [this] { EndOfTalk(); });
}

// k is the step's index in secondScenerios, so reordering the lines in the lesson file moves these
// actions to other lines. Steps from 4 on only show their text.
void LevelScenerio_01::StepAction(int k) {
    switch (k) {
        case 0:
            if (PlayerController* p = playerController.Get()) p->ShowMe(true);
            break;
        case 1:
            After(1, [this] {
                if (PlayerController* p = playerController.Get()) p->ShowCenter();
            });
            After(2.5f, [this] {
                if (PlayerController* p = playerController.Get()) p->ShowMyLineAndOrbit();
            });
            break;
        case 2:
            After(0.5f, [this] {
                if (NotifyCorners* n = notifyCorners.Get()) n->Notify();
            });
            break;
        case 3:
            After(1, [this] {
                if (PlayerController* p = playerController.Get()) p->ShowTargetZone();
            });
            // Flight opens 0.5 s after the target zone starts to show, but the touch blocker stays
            // on until EndOfTalk lifts it.
            After(1.5f, [this] {
                if (PlayerController* p = playerController.Get()) p->isFinished = false;
            });
            break;
        default: break;
    }
}

// The waits are nested, so they add up: text cleared at 3 s, satellite stopped at 3.5 s, touches
// let through at 4 s. Stopping it first gives the player a resting satellite to tap.
void LevelScenerio_01::EndOfTalk() {
    After(3, [this] {
        ClearText();
        After(0.5f, [this] {
            if (PlayerController* p = playerController.Get()) p->FreezeMyRotation(0.25f);
            After(0.5f, [this] {
                SetActive(raycast, false);
                SetActive(ClickAnimation, true);
            });
        });
    });
}

void LevelScenerio_01::RunFirstScenerio() {
    mySequence1 = RunSteps(firstScenerios, nullptr, [this] {
        FadeOutView(2);
        After(5, [this] {
            ClearText();
            After(1, [this] { RunSecondScenerio(); });
        });
    });
}

// Either talk may not have been started, so each reference is checked before it is killed.
void LevelScenerio_01::KillSequences() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    if (mySequence2.IsActive()) mySequence2.Kill();
}

// The talk is killed before the text is cleared, or its next line could fill the text again.
// Progress is stored before the effects, whose callback leaves the scene.
void LevelScenerio_01::NextButtonClicked() {
    SetActive(ClickAnimation, false);
    KillSequences();
    ClearText();
    ShakeAndBuzz();
    Event("scenerio_1_next");
    Database::SetLessonsCompleted(1);
    FinishEffects([] { KillAllAndLoad(kNextScene); });
}

// Storing 3 counts all the lessons as done, not just this one.
void LevelScenerio_01::SkipButtonClicked() {
    SetActive(ClickAnimation, false);
    KillSequences();
    ClearText();
    ShakeAndBuzz();
    Event("scenerios_skipped");
    Database::SetLessonsCompleted(3);
    FinishEffects([] { SkipAction(); });
}

void LevelScenerio_01::OnWin() {
    KillSequences();
    Event("scenerio_1_complete");
    ClearText();
    Database::SetLessonsCompleted(1);
    // Counted from the end of the effects, the line comes at 1 s and starts to fade at 3 s; the
    // next scene is loaded from the fade's callback.
    FinishEffects([this] {
        After(1, [this] {
            ShowLine(kWinText, 2);
            After(2, [this] { FadeText(0, 3, [] { KillAllAndLoad(kNextScene); }); });
        });
    });
}

void LevelScenerio_01::OnLose() {
    FinishEffects([this] { RetryAction(); });
}

// Keeps the old text when the label or style is missing or the index does not fit: with three
// strings, 0 to 2 are used, and -1 or 3 change nothing.
void LevelScenerio_01::UpdateMyName() {
    engine::UIText* label = MineOrbitTMP.Get();
    if (!label || !sceneStyle) return;
    const int i = Database::PlayerIndexOnActiveStyle();
    if (i < 0 || i >= static_cast<int>(sceneStyle->StringElements.size())) return;
    label->SetText(sceneStyle->StringElements[static_cast<size_t>(i)]);
}

}  // namespace ProjectNembra
