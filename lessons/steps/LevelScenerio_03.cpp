/*
 * Runs the third lesson, which adds the obstacles. Start waits briefly, shows the player and all
 * satellites, and begins the talk while the view is still covered. The second step leads to
 * ShowObstacles, which switches the obstacles on and fades them in through Reveal. A win and Skip
 * both store 3 and end in SkipAction, as no lesson follows; a loss has its own retry with a line
 * of text.
 */
#include "lessons/steps/LevelScenerio_03.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "lessons/frame/Learning.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// Sprites and filled outlines alike: both have a colour whose alpha shows them.
template <class R>
void Reveal(engine::Object& root) {
    for (R* r : root.GetComponentsInChildren<R>()) {
        // A part of the name is enough to match, so any object whose name contains kAtOnceName
        // appears at full alpha without a fade.
        if (r->gameObject().Name().find(LevelScenerio_03::kAtOnceName) != std::string::npos) {
            r->SetColor(Algorithms::Alpha(r->GetColor(), 1));
            continue;
        }
        // Outlines take their shade's colour when they are switched on, so the fade starts
        // them from nothing.
        r->SetColor(Algorithms::Alpha(r->GetColor(), 0));
        engine::Handle<R> h = r;
        engine::Tween::Float(0, 1, 2, [h](float a) {
            // The colour is read again on each step and only its alpha is replaced, so a new shade
            // set during the 2 s is kept. The handle covers objects that go away before the fade
            // ends.
            if (R* x = h.Get()) x->SetColor(Algorithms::Alpha(x->GetColor(), a));
        }).SetUpdate(true);
    }
}

}  // namespace

void LevelScenerio_03::Awake() {
    Gaming::ActiveTarget = TargetZone;
    if (PlayerController* p = playerController.Get()) Gaming::playerController = p;
}

void LevelScenerio_03::Start() {
    PlayMusic();
    AttachOutcomes();
    ScreenView("Scenerio 3 View");
    Event("scenerio_3_start");
    After(0.1f, [this] {
        if (PlayerController* p = playerController.Get()) {
            p->ShowMe(false);
            p->ShowCenter();
            p->ShowMyLineAndOrbit();
            p->ShowTargetZone();
            p->ShowOtherOrbits(false);
            p->StartOthersOrbiting();
        }
        // The fade starts 2.1 s after Start and takes 2 s, ending at 4.1 s. Flight, unlocked 4 s
        // into the talk, opens at the same moment.
        After(2, [this] { FadeOutView(2); });
        ClearText();
        RunFirstScenerio();
    });
    // Runs before the delayed block above, although it is written after it.
    LoadOrConnectSounds();
}

void LevelScenerio_03::RunFirstScenerio() {
    SetActive(SkipButton, true);
    After(4, [this] {
        if (PlayerController* p = playerController.Get()) p->isFinished = false;
    });
    mySequence1 = RunSteps(
        firstScenerios,
        [this](int k) {
            // Index 1 is the second step; the obstacles start to show 4 s after it and are full 2
            // s later.
            if (k == 1) After(4, [this] { ShowObstacles(); });
        },
        [this] { EndOfTalk(); });
}

void LevelScenerio_03::ShowObstacles() {
    engine::Object* o = obstacles.Get();
    if (!o) return;
    // Must come before Reveal: outlines take their colour when switched on, which would undo an
    // alpha set earlier.
    o->SetActive(true);
    Reveal<engine::SpriteRenderer>(*o);
    Reveal<engine::SpriteShapeRenderer>(*o);
}

// The satellites are not stopped here, so they are still moving when touches are let through.
void LevelScenerio_03::EndOfTalk() {
    After(3, [this] {
        ClearText();
        SetActive(raycast, false);
        Gaming::LevelStartListener();
    });
}

void LevelScenerio_03::SkipButtonClicked() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    Event("scenerios_skipped");
    ClearText();
    Database::SetLessonsCompleted(3);
    ShakeAndBuzz();
    FinishEffects([] { SkipAction(); });
}

void LevelScenerio_03::OnWin() {
    if (mySequence1.IsActive()) mySequence1.Kill();
    Event("scenerio_3_complete");
    ClearText();
    Database::SetLessonsCompleted(3);
    FinishEffects([this] {
        After(1, [this] {
            ShowLine(kWinText, 2);
            After(3, [this] { FadeText(0, 3, [] { SkipAction(); }); });
        });
    });
}

// The two waits after PutPlayerBack count from the same moment: the player flies again at 0.1 s,
// the line comes at 1 s and is cleared at 3 s, and then the view fades in and SKIP returns.
void LevelScenerio_03::OnLose() {
    FinishEffects([this] {
        PutPlayerBack();
        After(0.1f, [this] { FlyAgain(); });
        After(1, [this] {
            ShowLine(kRetryText, 2);
            After(2, [this] {
                ClearText();
                FadeOutView(2, [this] { SetActive(SkipButton, true); });
            });
        });
    });
}

}  // namespace ProjectNembra
