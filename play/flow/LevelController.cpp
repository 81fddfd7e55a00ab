/*
 * Runs a level attempt as chains of nested delayed calls, in which each delay counts from the
 * moment the enclosing callback runs, so a step's time is the sum of the delays round it. Start
 * picks the menu view or StartLevel; StartLevel connects the player's events, and these lead into
 * the ending, continue and retry chains. Path and SetPathTable are reached through
 * ActiveLevel::link and set up the segment that FixedUpdate turns into a score, which StoreResult
 * saves. The player's isFinished holds the score bar at zero, CanScore gates scoring, and ended_
 * lets one ending through. The fade view, banner and score bar are looked up through Gaming at
 * each use and skipped when absent.
 */
#include "play/flow/LevelController.h"

#include <algorithm>
#include <utility>

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "core/store/Saturating.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Confiner.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/touch/TouchSelector.h"
#include "engine/tween/PathAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/video/SpriteRenderer.h"
#include "play/fairy/FairyController.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/Cameras.h"
#include "play/flow/GameManager.h"
#include "play/flow/LevelScenerio.h"
#include "play/flow/PlayHooks.h"
#include "play/flow/ScorePoint.h"
#include "play/player/PlayerController.h"
#include "play/sound/EventBasedSoundEffect.h"
#include "services/analytics/Analytics.h"
#include "services/backend/PF.h"
#include "shell/aftergame/ScoreSlider.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Tween;
using engine::TweenRef;
using engine::Vec2;
using engine::Vec3;
using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// World units kept on screen beyond the camera group's own room round the player: a
// touched satellite's jump (2), its collider (1) and the camera lead (2.5), less a little.
constexpr float kSatelliteRoom = 4.5f;

// Null both when no fade view is registered and when its object has no SpriteRenderer, so one
// check by the caller covers both cases.
engine::SpriteRenderer* FadeRenderer() {
    engine::Object* fade = Gaming::fadeView.Get();
    return fade ? fade->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetFadeActive(bool on) {
    if (engine::Object* fade = Gaming::fadeView.Get()) fade->SetActive(on);
}

void SetScoreBar(float x) {
    if (ScoreSlider* bar = Gaming::ScoreView.Get()) bar->UpdateSlider(x);
}

// The sound setting is read at the moment of playing, so a change made while a delayed sound is
// still waiting takes effect.
void PlayIfOn(const engine::Handle<EventBasedSoundEffect>& slot) {
    if (!Database::HasSoundEffect()) return;
    EventBasedSoundEffect::PlayEvent(slot);
}

// Takes a null camera, so callers can pass vcam.Get() straight in.
engine::Confiner* ConfinerOf(engine::VirtualCamera* cam) {
    return cam ? cam->gameObject().GetComponent<engine::Confiner>() : nullptr;
}

}  // namespace

// ---- life ----

void LevelController::Awake() {
    ActiveLevel::controller = this;
    // The fairy reaches this level through the holder; each call re-checks the holder, so
    // a link left behind by an unloaded level is never used.
    ActiveLevel::link.playerBornPosition = [] {
        LevelController* c = ActiveLevel::controller.Get();
        return c ? c->playerBornPosition : nullptr;
    };
    ActiveLevel::link.Path = [](Vec2 a, Vec2 b) {
        if (LevelController* c = ActiveLevel::controller.Get()) c->Path(a, b);
    };
    ActiveLevel::link.SetPathTable = [](const std::map<int, int>& table, int total) {
        if (LevelController* c = ActiveLevel::controller.Get()) c->SetPathTable(table, total);
    };
    Gaming::touchSelector = touchSelector;
    // A tutorial level keeps its navigation canvas as the scene has it; other levels hide theirs
    // here until CloseIntro turns it on.
    if (Level >= kTutorialBelow) SetActive(navigationCanvas, false);
}

void LevelController::Start() {
    if (PlayerController* p = playerController.Get()) p->FadeInAllAndStart();
    // The tutorial test comes first, so a tutorial scene runs the normal intro even if a fast
    // start is waiting in pendingStart_.
    if (Level < kTutorialBelow) {
        StartLevel(false);
    } else if (pendingStart_) {
        // The value is copied out and cleared before the call, because StartLevel may itself write
        // pendingStart_.
        const bool fast = *pendingStart_;
        pendingStart_.reset();
        StartLevel(fast);
    } else {
        PrepareMenuView();
    }
}

void LevelController::OnDestroy() {
    // The holder is emptied only while it still names this level. If the next level has already
    // registered itself, its entry must survive the destruction of this one.
    if (ActiveLevel::controller == this) ActiveLevel::controller.Reset();
}

void LevelController::AfterAwake() {
    Database::SetMaxLevel(Level);
    PF::SetStat("MaxLevel", Level);
}

// ---- helpers ----

TweenRef LevelController::After(float delay, std::function<void()> fn) {
    // The link to Watch() is what ties the call to this component. A delayed call made without it
    // could run with a dangling `this` after the level scene is gone.
    return Tween::DelayedCall(delay, std::move(fn)).SetLink(Watch());
}

void LevelController::SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

void LevelController::SetNavigation(bool on) {
    SetActive(navigationCanvas, on);
    SetActive(navigationSystem, on);
}

void LevelController::MovePlayer(Vec3 position) {
    if (PlayerController* p = playerController.Get()) p->transform().SetPosition(position);
}

// The controller sits on the parent of FairyObj, so hiding FairyObj leaves it reachable. Null
// comes back when the object, its parent or the component is missing.
FairyController* LevelController::Fairy() const {
    engine::Object* fairy = FairyObj.Get();
    if (!fairy) return nullptr;
    engine::Transform* parent = fairy->transform().Parent();
    return parent ? parent->gameObject().GetComponent<FairyController>() : nullptr;
}

void LevelController::ShowBanner(const std::string& s) {
    if (LevelScenerio* banner = Gaming::Scenerio.Get()) banner->Show(s);
}

void LevelController::HideBanner() {
    if (LevelScenerio* banner = Gaming::Scenerio.Get()) banner->Hide();
}

// Changes only the alpha and keeps the colour the fade view has at each step. It does not activate
// the view, so callers use SetFadeActive(true) before a fade-in and SetFadeActive(false) once it
// has become transparent.
void LevelController::FadeTo(float alpha, float duration, std::function<void()> done) {
    engine::SpriteRenderer* fade = FadeRenderer();
    if (!fade) {
        After(duration, std::move(done));
        return;
    }
    // The tween holds a handle instead of the raw pointer, since the fade view may be destroyed
    // while the tween runs; the getter then gives 0 and the setter does nothing.
    engine::Handle<engine::SpriteRenderer> view(fade);
    Tween::To(
        [view] {
            engine::SpriteRenderer* r = view.Get();
            return r ? r->GetColor().a : 0.0f;
        },
        [view](float a) {
            if (engine::SpriteRenderer* r = view.Get()) {
                engine::Color c = r->GetColor();
                c.a = a;
                r->SetColor(c);
            }
        },
        alpha, duration)
        .SetLink(Watch())
        .OnComplete(std::move(done));
}

// ---- views ----

void LevelController::PrepareMenuView() {
    // The confiner is switched off for the menu view, where the player stands at the origin and
    // not in the level. PrepareLevelView switches it on again and moves the screen height back
    // from 0.825 to 0.675.
    if (engine::Confiner* confiner = ConfinerOf(vcam.Get())) confiner->SetEnabled(false);
    if (engine::VirtualCamera* cam = vcam.Get()) cam->SetScreenY(0.825f);
    MovePlayer({0, 0, 0});
    SetActive(Enviroment, false);
}

void LevelController::PrepareLevelView(bool firstTime) {
    // Runs for each started intro and for each continue, so both count as attempts; OnRetryClicked
    // does not come through here. The saturating addition keeps a full counter at its limit
    // instead of overflowing.
    Database::SetAttempt(ZelkoraAddOns::SaturatingAdd(Database::Attempt(), 1));
    PF::SetStat("Attempt", Database::Attempt());
    if (engine::VirtualCamera* cam = vcam.Get()) {
        if (engine::TargetGroup* group = targetGroup.Get()) cam->SetFollow(group);
        if (engine::Confiner* confiner = ConfinerOf(cam)) confiner->SetEnabled(true);
        // The camera area keeps the view on the level, never at the cost of the player: the
        // room round the camera lead that the group keeps, and beyond it the satellites'
        // jump and colliders and the lead itself.
        cam->SetKeepFollowInView(true);
        cam->SetKeepFollowMargin(kSatelliteRoom);
        cam->SetScreenY(0.675f);
    }
    // The fade view has to be active before the later FadeTo calls, which change its alpha but not
    // its active state.
    SetFadeActive(true);
    SetActive(Enviroment, true);
    if (firstTime)
        if (engine::Object* env = Enviroment.Get(); env && PlayHooks::StartBombsIdle) PlayHooks::StartBombsIdle(*env);
    // This collider stays off during normal play; OnContinueClicked turns it on for 1.5 s.
    SetActive(RebornCorrectionCollider, false);
}

// ---- the intro ----

void LevelController::StartLevel(bool FastMode) {
    if (!HasStarted()) {
        pendingStart_ = FastMode;
        return;
    }
    // Reopens the gate that OnWin and OnLose close, so the coming attempt can end once.
    ended_ = false;
    PrepareLevelView(true);
    Analytics::LogEvent("level_" + std::to_string(Level) + "_start");
    ShowBanner(LevelName);
    // Each level scene is fresh for each attempt; connecting once keeps a second start in
    // the same scene from ending the attempt twice.
    if (!listening_)
        if (PlayerController* p = playerController.Get()) {
            listening_ = true;
            Listen(p->onWin, [this] { OnWin(); });
            Listen(p->onLose, [this] { OnLose(); });
            Listen(p->onContinueClicked, [this] { OnContinueClicked(); });
            Listen(p->onRetryClicked, [this] { OnRetryClicked(); });
        }

    // Fast mode is live at 1 + 1 = 2 s, and its 1.5 s fade then closes the intro at 3.5 s. In
    // normal mode the player is moved at 1 + 0.5 = 1.5 s, the start sound plays at 2.5 s, and the
    // attempt is live at 1 + 2.5 = 3.5 s.
    After(1.0f, [this, FastMode] {
        if (FastMode) {
            if (playerBornPosition) MovePlayer(playerBornPosition->Position());
            PlayIfOn(Gaming::gameStartSoundEffect);
            // Fast mode sets the same three camera states that the end of the fly-through sets, so
            // both modes reach CloseIntro with the play camera on and the fly-through camera off.
            Gaming::IsDollyActive = false;
            if (engine::VirtualCamera* cam = vcam.Get()) cam->gameObject().SetActive(true);
            if (engine::VirtualCamera* dolly = vcamDolly.Get()) dolly->gameObject().SetActive(false);
            After(1.0f, [this] {
                if (PlayerController* p = playerController.Get()) p->isFinished = false;
                HideBanner();
                if (!FadeRenderer()) return;
                FadeTo(0.0f, 1.5f, [this] {
                    SetFadeActive(false);
                    CloseIntro();
                });
            });
            return;
        }
        After(0.5f, [this] {
            if (playerBornPosition) MovePlayer(playerBornPosition->Position());
        });
        After(1.5f, [] { PlayIfOn(Gaming::gameStartSoundEffect); });
        After(2.5f, [this] {
            if (PlayerController* p = playerController.Get()) p->isFinished = false;
            HideBanner();
            if (!FadeRenderer()) return;
            // The flag goes up before the cameras change, and it comes down again in the callback
            // that gives the view back to vcam.
            Gaming::IsDollyActive = true;
            if (engine::VirtualCamera* cam = vcam.Get()) cam->gameObject().SetActive(false);
            engine::PathAnimator* path = dollyPath.Get();
            if (path && !path->Wps().empty()) {
                // The main camera jumps to the first waypoint before the fly-through camera is
                // switched on 0.03 s later, so the view is already at the start of the route. Only
                // x and y are taken from the waypoint; the camera keeps its own z.
                if (engine::Camera* main = engine::Camera::Main()) {
                    const Vec3 first = path->Wps().front();
                    const float z = main->transform().Position().z;
                    main->transform().SetPosition({first.x, first.y, z});
                }
            } else {
                // An empty route is logged but does not stop the intro: the fade and the return to
                // the play camera still follow.
                engine::Log::Error("Level ", Level, ": the fly-through route has no waypoints.");
            }
            After(0.03f, [this] {
                if (engine::VirtualCamera* dolly = vcamDolly.Get()) dolly->gameObject().SetActive(true);
            });
            // This 1.5 s equals the length of the fade started just below, so the route begins to
            // move as the picture becomes clear.
            After(1.5f, [this] {
                if (engine::PathAnimator* p = dollyPath.Get()) p->Play();
            });
            FadeTo(0.0f, 1.5f, [this] {
                SetFadeActive(false);
                engine::PathAnimator* p = dollyPath.Get();
                // The flight time includes the route's own start delay. With a 6 s route and a 1 s
                // delay, the play camera returns 6 + 1 + 0.5 = 7.5 s after the fade ends. A
                // missing route counts as 0, so the intro still closes after 0.5 s.
                const float flight = p ? p->Duration() + p->Delay() : 0.0f;
                After(flight + 0.5f, [this] {
                    Gaming::IsDollyActive = false;
                    if (engine::VirtualCamera* cam = vcam.Get()) cam->gameObject().SetActive(true);
                    if (engine::VirtualCamera* dolly = vcamDolly.Get()) dolly->gameObject().SetActive(false);
                    CloseIntro();
                });
            });
        });
    });
}

void LevelController::CloseIntro() {
    SetScoreBar(0.0f);
    SetNavigation(true);
    if (engine::Object* fairy = FairyObj.Get()) {
        // The fairy's object is shown before OnStart is called on the controller at its parent.
        fairy->SetActive(true);
        if (FairyController* f = Fairy()) f->OnStart();
    }
}

// ---- scoring ----

void LevelController::Path(Vec2 a, Vec2 b) {
    // The old segment must be banked before distanceAB and B are replaced, because currentScore
    // was measured against them. If the player had scored 17 on a segment, SolidScore grows by 17
    // and the new segment starts from 0.
    CanScore = false;
    SolidScore += currentScore;
    currentScore = 0;
    distanceAB = ScorePoint::Between(a, b);
    A = a;
    B = b;
    SumOfPrevLevels = Algorithms::Sum(Database::ScoreOfLevel(), Level);
    CanScore = true;
}

void LevelController::SetPathTable(const std::map<int, int>& sliderPath, int totalPath) {
    SliderPath = sliderPath;
    TotalPath = totalPath;
}

void LevelController::FixedUpdate() {
    // Without a player, or while the player is finished, the bar is set to 0 in every physics
    // step. The stored scores stay as they are, so a continue can go on from them.
    PlayerController* player = Gaming::playerController.Get();
    if (!player || player->isFinished) {
        SetScoreBar(0.0f);
        return;
    }
    engine::Object* env = Enviroment.Get();
    if (!CanScore || !Gaming::ScoreView || !env || !env->ActiveInHierarchy()) return;
    fark = ScorePoint::Between(player->transform().Position().xy(), B);
    // Closer than 1 to the waypoint nothing is updated, and the score keeps its last value until
    // Path opens the next segment.
    if (fark < 1) return;
    // Progress is the distance covered toward B. On a segment of 20 with 3 left, the score is 17;
    // a player who has strayed to 25 away gets -5, which is taken off the banked part. When the
    // sum falls below 0, the bar keeps its last position.
    currentScore = distanceAB - fark;
    const int sum = currentScore + SolidScore;
    // A path of no length shares nothing out: the bar is full once anything was scored.
    if (sum >= 0) SetScoreBar(ScorePoint::Fraction(sum, TotalPath));
}

// ---- the end of an attempt ----

void LevelController::StoreResult() {
    // Scoring stops first, so the score being stored can no longer be changed by a physics step
    // during the finish effects.
    CanScore = false;
    Database::SetCurrentScore(AttemptScore());
    std::vector<ZelkoraAddOns::LevelScore> scores = Database::ScoreOfLevel();
    const ZelkoraAddOns::LevelScore entry = Algorithms::Get(scores, Level);
    // Only a strictly higher score is written. With a best of 40, an attempt of 35 or of 40 leaves
    // the entry alone, though CurrentScore still takes the attempt's value.
    if (entry.MaxScore < Database::CurrentScore()) {
        std::vector<ZelkoraAddOns::LevelScore> fresh = Database::ScoreOfLevel();
        Algorithms::Set(fresh, Level, Database::CurrentScore());
    }
    // The total never drops below what is stored (a best-score list set aside as damaged
    // starts afresh), and is not stored at all while that list's file cannot be read.
    if (!Database::IsUnreadable("ScoreOfLevel"))
        Database::SetMaxScore(std::max(Database::MaxScore(), Algorithms::Sum(Database::ScoreOfLevel())));
}

void LevelController::OnWin() {
    if (ended_) return;
    ended_ = true;
    StoreResult();
    SetNavigation(false);
    Analytics::LogEvent("level_" + std::to_string(Level) + "_end_win");
    if (LevelScenerio* banner = Gaming::Scenerio.Get()) banner->Clear();
    // The result reaches the main scene after 1.5 + 1.5 + 1.5 + 0.7 s of effects and 1 s more, 6.2
    // s in all. The menu view is prepared just before Finish, so the level is already laid out for
    // it.
    FinishEffects(true, [this] {
        After(1.0f, [this] {
            PrepareMenuView();
            // The count is read when the result is handed over, not at the moment of winning; a
            // player that no longer exists counts as 0.
            const int alive = playerController ? playerController->orbitCount : 0;
            if (GameManager* gm = Gaming::gameManager.Get()) gm->Finish(true, alive, TotalPath);
        });
    });
}

void LevelController::OnLose() {
    engine::Log::Error("OnLose");
    // This test stands before ended_ is set, so a loss in a tutorial leaves the attempt open and a
    // later win is still handled.
    if (Level < kTutorialBelow) return;
    if (ended_) return;
    ended_ = true;
    StoreResult();
    SetNavigation(false);
    Analytics::LogEvent("level_" + std::to_string(Level) + "_end_lose");
    SetActive(FairyObj, false);
    FinishEffects(false, [this] {
        // The player is moved to the origin 0.1 s before ReviveAll, so the revival does not take
        // place at the spot of the loss. The total to Finish is 3.5 + 1.5 + 1.5 + 0.7 + 0.1 = 7.3
        // s.
        MovePlayer({0, 0, 0});
        After(0.1f, [this] {
            if (PlayerController* p = playerController.Get()) p->ReviveAll();
            PrepareMenuView();
            const int alive = playerController ? playerController->orbitCount : 0;
            if (GameManager* gm = Gaming::gameManager.Get()) gm->Finish(false, alive, TotalPath);
        });
    });
}

// Fades to black, holds for 1.5 s, turns the black into the fade view's earlier colour, then runs
// xx behind the still opaque view. The nested lambdas are mutable so that xx can be moved from one
// to the next instead of copied.
void LevelController::FinishEffects(bool IsWin, std::function<void()> xx) {
    After(IsWin ? 1.5f : 3.5f, [this, xx = std::move(xx)]() mutable {
        // Opaque black stands in when there is no fade view to read. An existing view keeps its
        // own colour here, because the next step overwrites it with transparent black.
        engine::Color remembered{0, 0, 0, 1};
        if (engine::SpriteRenderer* fade = FadeRenderer()) {
            remembered = fade->GetColor();
            fade->SetColor({0, 0, 0, 0});
        }
        SetFadeActive(true);
        FadeTo(1.0f, 1.5f, [this, remembered, xx = std::move(xx)]() mutable {
            After(1.5f, [this, remembered, xx = std::move(xx)]() mutable {
                if (engine::SpriteRenderer* fade = FadeRenderer()) {
                    engine::Handle<engine::SpriteRenderer> view(fade);
                    // The alpha is forced to 1 because the remembered colour is normally
                    // transparent after the intro's fade: (0.2, 0.3, 0.5, 0) becomes (0.2, 0.3,
                    // 0.5, 1), and the screen stays covered.
                    const engine::Color target = Algorithms::Alpha(remembered, 1.0f);
                    Tween::To([view] { return view ? view->GetColor() : engine::Color{}; },
                              [view](engine::Color c) {
                                  if (engine::SpriteRenderer* r = view.Get()) r->SetColor(c);
                              },
                              target, 0.5f)
                        .SetLink(Watch());
                }
                // Counted from the start of the 0.5 s colour change, so xx runs about 0.2 s after
                // the colour has settled.
                After(0.7f, std::move(xx));
            });
        });
    });
}

// ---- continue and retry ----

void LevelController::OnContinueClicked() {
    // Passing false leaves out the idling of the bombs, which belongs to the first start. From the
    // click, the player is moved at 1 s, the banner goes at 3 s, the fade begins at 4 s and the
    // attempt is live at 5 s.
    PrepareLevelView(false);
    if (GameManager* gm = Gaming::gameManager.Get()) gm->Shining(false);
    Analytics::LogEvent(Analytics::EventLevelStart,
                        {{Analytics::ParameterLevelName, "Level " + std::to_string(Level)}});
    After(1.0f, [this] {
        ShowBanner("continue...");
        if (PlayerController* p = playerController.Get()) {
            MovePlayer({p->deathPosition.x, p->deathPosition.y, 0});
            // A temporary collider on the player, removed 1.5 s later together with the switch-off
            // of RebornCorrectionCollider. The handle makes the removal harmless if the player has
            // gone in the meantime.
            rebornCollider_ = p->gameObject().AddComponent<engine::CircleCollider2D>(6.0f);
        }
        SetActive(RebornCorrectionCollider, true);
        After(1.5f, [this] {
            if (engine::CircleCollider2D* c = rebornCollider_.Get()) engine::Object::Destroy(c);
            rebornCollider_.Reset();
            SetActive(RebornCorrectionCollider, false);
        });
        After(2.0f, [this] {
            HideBanner();
            After(1.0f, [this] {
                PlayIfOn(Gaming::gameContinueSoundEffect);
                FadeTo(0.0f, 1.0f, [this] {
                    SetFadeActive(false);
                    SetActive(FairyObj, true);
                    SetNavigation(true);
                    // The attempt goes live only after the fade has finished; until then ended_
                    // still blocks a win or loss. CanScore has to be set again because StoreResult
                    // cleared it, while the banked score carries on.
                    if (PlayerController* p = playerController.Get()) p->isFinished = false;
                    ended_ = false;
                    CanScore = true;
                });
            });
        });
    });
}

void LevelController::OnRetryClicked() {
    After(1.0f, [this] {
        // The fairy's controller resets its own waypoints when it can be found; otherwise the
        // chain is rebuilt by hand from the waypoints in the loaded scenes.
        if (FairyController* fairy = FairyObj ? Fairy() : nullptr) {
            fairy->ResetWayPoints();
        } else {
            std::vector<FairyWaypoint*> all = engine::Object::FindObjectsOfType<FairyWaypoint>();
            // Finds a waypoint by its Index, since the search order of the scene says nothing
            // about the route. A missing number gives null, and with duplicates the first one
            // found is used.
            auto numbered = [&all](int index) -> FairyWaypoint* {
                for (FairyWaypoint* w : all)
                    if (w->Index == index) return w;
                return nullptr;
            };
            const int count = static_cast<int>(all.size());
            // Expects the waypoints to be numbered from 1 up to their count. With three of them, 1
            // is linked to 2 and 2 to 3, while 3 finds no successor and keeps the link it has.
            for (int i = 1; i <= count; ++i) {
                FairyWaypoint* w = numbered(i);
                if (!w) continue;
                w->isReached = false;
                if (FairyWaypoint* next = numbered(i + 1)) w->SetNextWaypoint(&next->transform());
            }
            if (FairyWaypoint* first = numbered(1)) first->SetAsTargetZone();
        }
        if (playerBornPosition) MovePlayer(playerBornPosition->Position());
        After(2.0f, [this] {
            // The attempt is live 3 s after the click, before the fade begins at 4 s; the fairy
            // appears at 5 s, when the view is clear.
            if (PlayerController* p = playerController.Get()) p->isFinished = false;
            ended_ = false;
            After(1.0f, [this] {
                FadeTo(0.0f, 1.0f, [this] {
                    SetFadeActive(false);
                    SetActive(FairyObj, true);
                });
            });
        });
    });
}

// ---- markers ----

void LevelController::SetFairyElementColors() {
    // The target marker is shown even when there is no palette or no fairy marker to colour.
    SetActive(targetElement, true);
    const ColorPalette* palette = Gaming::colorPalette.get();
    engine::Object* marker = fairyElement.Get();
    if (!palette || !marker) return;
    const engine::Color icon = palette->IsDark ? palette->WarningColor : palette->ErrorColor;
    std::vector<engine::UIImage*> images = marker->GetComponentsInChildren<engine::UIImage>(true);
    // The first image is the off-screen pointer, the others the icons (minimap included).
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetColor(i == 0 ? palette->UIColor : icon);
}

}  // namespace ProjectNembra
