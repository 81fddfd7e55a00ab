#pragma once
// One level's attempts. Every level scene carries one: it shows the level behind the main
// menu, runs the intro when Play is pressed (a fade and, outside fast mode, a camera
// fly-through), turns the player's progress toward the fairy's current waypoint into the
// score bar in every physics step, stores the best score when the attempt ends, plays the
// finish fade and hands the result to the main scene (GameManager::Finish). It also
// answers the player's continue and retry events.
//
// Timings from StartLevel: the attempt is live at 2 s (fast mode) or 3.5 s (normal mode);
// the fairy starts at 3.5 s (fast) or 5.5 s + the fly-through's duration and delay
// (normal). GameManager::Finish follows 6.2 s after a win and 7.3 s after a loss.
//
// Every delayed call and tween of the level flow is tied to this component, so nothing
// runs into a level scene that has been unloaded. An attempt ends once: after the first
// OnWin or OnLose the other is ignored until a continue or a retry makes the attempt live
// again. A level number below -98 marks a tutorial scene: its attempt starts with the
// component and a loss there only logs.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Object;
class TargetGroup;
class TouchSelector;
class Transform;
class PathAnimator;
class VirtualCamera;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class FairyController;
class PlayerController;

class LevelController : public engine::Component {
public:
    static constexpr int kTutorialBelow = -98;

    engine::Handle<engine::TouchSelector> touchSelector;
    // The camera of the menu view and the play view (with a Confiner on its object).
    engine::Handle<engine::VirtualCamera> vcam;
    // The fly-through camera, active only during the fly-through.
    engine::Handle<engine::VirtualCamera> vcamDolly;
    // The fly-through route.
    engine::Handle<engine::PathAnimator> dollyPath;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::TargetGroup> targetGroup;
    // Parent of the obstacles, hazards and bombs; inactive in the menu view.
    engine::Handle<engine::Object> Enviroment;
    // The fairy's visible object; its parent carries the FairyController.
    engine::Handle<engine::Object> FairyObj;
    engine::Handle<engine::Object> RebornCorrectionCollider;
    engine::Transform* playerBornPosition = nullptr;
    std::string LevelName = "Level 1: Into The Origin";
    int Level = 1;
    // The indicator and minimap overlay, its canvas and its two markers.
    engine::Handle<engine::Object> navigationSystem;
    engine::Handle<engine::Object> navigationCanvas;
    engine::Handle<engine::Object> fairyElement;
    engine::Handle<engine::Object> targetElement;
    int SumOfPrevLevels = 0;
    bool CanScore = false;
    engine::Vec2 A;
    engine::Vec2 B;
    std::map<int, int> SliderPath;
    int TotalPath = 0;
    int distanceAB = 0;
    int currentScore = 0;
    int SolidScore = 0;
    int fark = 0;

    // After the level scene has loaded: Database::MaxLevel and the "MaxLevel" statistic.
    void AfterAwake();
    // Begins an attempt and runs the intro.
    void StartLevel(bool FastMode);
    // A new scoring segment from a to b.
    void Path(engine::Vec2 a, engine::Vec2 b);
    // The fairy's segment-length table and its total, handed over when the fairy starts.
    void SetPathTable(const std::map<int, int>& sliderPath, int totalPath);
    void SetFairyElementColors();

    // The attempt's score so far: banked segments plus the current one (may be negative).
    int AttemptScore() const { return currentScore + SolidScore; }
    // True from OnWin / OnLose until a continue or retry makes the attempt live again.
    bool HasEnded() const { return ended_; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void PrepareMenuView();
    void PrepareLevelView(bool firstTime);
    void OnWin();
    void OnLose();
    void OnContinueClicked();
    void OnRetryClicked();
    void FinishEffects(bool IsWin, std::function<void()> xx);
    // Stores the attempt's score, the level's best and the total of the bests.
    void StoreResult();
    // Score bar 0, navigation on, fairy shown and started.
    void CloseIntro();
    void MovePlayer(engine::Vec3 position);
    void SetNavigation(bool on);
    void SetActive(const engine::Handle<engine::Object>& o, bool on);
    FairyController* Fairy() const;
    // Runs fn `delay` seconds from now in real time, unless this level is gone by then.
    engine::TweenRef After(float delay, std::function<void()> fn);
    // Fades the fade view to `alpha` over `duration`, then calls done (also without a fade
    // view, after the same time).
    void FadeTo(float alpha, float duration, std::function<void()> done);
    void ShowBanner(const std::string& s);
    void HideBanner();

    // A start asked for before this component had started (a press queued during the
    // level swap runs from the load's completion): run from Start instead of the menu view.
    std::optional<bool> pendingStart_;
    bool listening_ = false;
    bool ended_ = false;
    engine::Handle<engine::CircleCollider2D> rebornCollider_;
};

}  // namespace ProjectNembra
