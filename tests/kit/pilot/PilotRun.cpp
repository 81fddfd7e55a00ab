/*
 * Steps the engine to bring up a level, tap labelled buttons and let a Pilot fly an attempt, then
 * sums the flight up in a Result. Boot goes first, since StartAndFly needs a GameManager in its
 * Waiting state. PressAndFly finds and taps a button while StartAndFly calls the game manager
 * directly, and both hand over to Fly, which owns the frame loop. Judge measures what is on screen
 * independently of the pilot. Limits are counted on the unscaled clock, so the game's time scale
 * does not stretch them.
 */
#include "kit/pilot/PilotRun.h"

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "kit/pilot/Pilot.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/GameManager.h"
#include "play/flow/LevelController.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/aftergame/ScoreSlider.h"

namespace ProjectNembra {

namespace {

float Now() { return engine::Time::UnscaledTime(); }

int CurrentLevel() {
    LevelController* level = ActiveLevel::controller.Get();
    return level ? level->Level : 0;
}

// The button a text labels: on the text's object or the nearest one above it.
engine::UIButton* ButtonOf(engine::UIText& text) {
    for (engine::Transform* t = &text.transform(); t; t = t->Parent())
        if (auto* b = t->gameObject().GetComponent<engine::UIButton>()) return b;
    return nullptr;
}

bool OnScreen(const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec2 p = camera.WorldToScreenPoint(world).xy();
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::Width()) &&
           p.y <= static_cast<float>(engine::Screen::Height());
}

// What the judge of a flight sees in one frame, beside the pilot: whether the centre and
// the satellites are on screen (from the end of the fly-through on), the score and the bar.
struct Frame {
    bool playing = false;  // an attempt runs and the play camera shows it
    bool centreOff = false;
    bool satelliteOff = false;
    int satellites = 0;
};

// Returns a default frame, with playing false, when there is no player or camera, the player has
// finished or the dolly is active. Fly then counts no off-screen time for that frame.
Frame Judge() {
    Frame f;
    PlayerController* player = Gaming::playerController.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!player || !camera || player->isFinished || Gaming::IsDollyActive) return f;
    f.playing = true;
    engine::Transform* centre = &player->transform();
    for (const auto& h : player->orbitorList) {
        Orbitor* o = h.Get();
        if (!o || o->gameObject().IsPendingDestroy() || !o->gameObject().ActiveInHierarchy()) continue;
        // Once centre has moved off the player's transform, later satellites no longer change it.
        if (o->Center && centre == &player->transform()) centre = o->Center;
        ++f.satellites;
        if (!OnScreen(*camera, o->transform().Position())) f.satelliteOff = true;
    }
    f.centreOff = !OnScreen(*camera, centre->Position());
    return f;
}

}  // namespace

const char* PilotRun::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::TimedOut: return "timed out";
        case Outcome::NotStarted: return "not started";
    }
    return "?";
}

bool PilotRun::Boot(int level, float maxSeconds) {
    // Checking for the builder lets Boot be called again without registering the scenes twice.
    if (!engine::SceneManager::HasBuilder(MainSceneBuilder::kSceneName)) GameScenes::Register();
    // Stored before the load is requested, so the level is in place when the scene comes up.
    ZelkoraAddOns::Database::SetMaxLevel(level);
    engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
    const bool waiting = engine::Engine::RunUntil(
        [] {
            GameManager* gm = GameManager::Instance.Get();
            return gm && gm->State() == GameManager::LevelState::Waiting;
        },
        maxSeconds);
    if (!waiting) engine::Log::Error("PilotRun: level ", level, " did not come up behind the menu");
    return waiting;
}

bool PilotRun::FindButton(const std::string& label, engine::Vec2& screen) {
    for (engine::UIText* text : engine::Object::FindObjectsOfType<engine::UIText>()) {
        // A text that fails a check only moves the search on, as another one may carry the same
        // label. `screen` is written on success alone.
        if (text->Text() != label) continue;
        engine::UIButton* button = ButtonOf(*text);
        if (!button || !button->IsInteractable()) continue;
        auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        engine::UICanvas* canvas = rect ? rect->Canvas() : nullptr;
        if (!canvas) continue;
        const engine::Vec2 at = canvas->CanvasToScreen(rect->CanvasRect().Center());
        // Only what a finger would hit: the button itself, not something over it.
        engine::Object* hit = engine::UISystem::Raycast(at);
        if (!hit) continue;
        bool ours = false;
        // The ray may hit a child of the button, such as its label, so the walk goes up from the
        // hit object until it meets the button.
        for (engine::Transform* t = &hit->transform(); t && !ours; t = t->Parent())
            ours = &t->gameObject() == &button->gameObject();
        if (!ours) continue;
        screen = at;
        return true;
    }
    return false;
}

bool PilotRun::WaitForButton(const std::string& label, float maxSeconds) {
    engine::Vec2 at;
    return engine::Engine::RunUntil([&] { return FindButton(label, at); }, maxSeconds);
}

void PilotRun::Tap(engine::Vec2 screen) {
    // Press and release each get a frame of their own; without the step between them, the finger
    // would go down and up within a single frame.
    engine::Input::PressFinger(kButtonFinger, screen);
    engine::Engine::Step();
    engine::Input::ReleaseFinger(kButtonFinger);
    engine::Engine::Step();
}

bool PilotRun::Press(const std::string& label, float waitSeconds) {
    engine::Vec2 at;
    // The lambda fills `at` by reference, so the tap uses the position from the poll that
    // succeeded, with no frame stepped in between.
    if (!engine::Engine::RunUntil([&] { return FindButton(label, at); }, waitSeconds)) return false;
    Tap(at);
    return true;
}

std::vector<std::string> PilotRun::PressableButtons() {
    std::vector<std::string> labels;
    engine::Vec2 at;
    for (engine::UIText* text : engine::Object::FindObjectsOfType<engine::UIText>()) {
        if (text->Text().empty() || !ButtonOf(*text)) continue;
        // Going back through FindButton applies the same interactable and coverage checks that
        // Press relies on.
        if (FindButton(text->Text(), at)) labels.push_back(text->Text());
    }
    return labels;
}

bool PilotRun::WaitUntilLive(float maxSeconds) {
    return engine::Engine::RunUntil(
        [] {
            PlayerController* player = Gaming::playerController.Get();
            return player && !player->isFinished;
        },
        maxSeconds);
}

PilotRun::Result PilotRun::PressAndFly(Pilot& pilot, const std::string& label, float maxSeconds, float waitSeconds) {
    const float t0 = Now();
    Result r;
    engine::Vec2 at;
    if (!engine::Engine::RunUntil([&] { return FindButton(label, at); }, waitSeconds)) {
        r.message = "no button \"" + label + "\" to press";
        r.seconds = Now() - t0;
        return r;
    }
    Tap(at);
    // Waiting and tapping use up the same budget: with maxSeconds 240 and 12 seconds spent, Fly
    // gets 228. If nothing is left, Fly steps no frame and reports a timeout.
    Result flown = Fly(pilot, maxSeconds - (Now() - t0));
    // Replaces Fly's own duration with one that includes the wait for the button.
    flown.seconds = Now() - t0;
    return flown;
}

PilotRun::Result PilotRun::StartAndFly(Pilot& pilot, bool fastMode, float maxSeconds) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || gm->State() != GameManager::LevelState::Waiting) {
        Result r;
        r.message = "no level waits behind the menu";
        return r;
    }
    gm->PlayButtonClicked(fastMode);
    return Fly(pilot, maxSeconds);
}

PilotRun::Result PilotRun::Fly(Pilot& pilot, float maxSeconds) {
    const float t0 = Now();
    // The pilot's stats can carry over from earlier flights, so these baselines are subtracted at
    // the end: 40 taps before and 55 after are reported as 15.
    const float flown0 = pilot.stats().time;
    const int taps0 = pilot.stats().taps;
    const int marks0 = pilot.stats().marks;
    Result r;
    // Stands unless the finished branch in the loop replaces it.
    r.outcome = Outcome::TimedOut;
    bool sawLive = false;
    while (Now() - t0 < maxSeconds) {
        // The engine steps first, so Judge and the pilot both look at the new frame; touches the
        // pilot gives now meet the engine in the next step.
        engine::Engine::Step();
        const Frame frame = Judge();
        if (frame.playing) {
            const float dt = engine::Time::UnscaledDeltaTime();
            if (frame.centreOff) r.offScreen += dt;
            if (frame.satelliteOff) r.satellitesOffScreen += dt;
            // Zero doubles as "not recorded yet", so the first playing frame with satellites sets
            // the count.
            if (r.satellitesAtStart == 0) r.satellitesAtStart = frame.satellites;
        }
        pilot.Step();
        // Flight time rising above its baseline is the sign that this attempt has gone live.
        if (pilot.stats().time > flown0) {
            // If Judge has counted no satellites by then, the player's orbitCount stands in.
            if (!sawLive && r.satellitesAtStart == 0)
                if (PlayerController* player = Gaming::playerController.Get()) r.satellitesAtStart = player->orbitCount;
            sawLive = true;
            r.level = CurrentLevel();
        }
        // Copied every frame once live, so the last values remain if the level or the bar goes
        // away. Before that they could belong to an earlier attempt.
        if (LevelController* level = ActiveLevel::controller.Get(); level && sawLive) {
            r.score = level->AttemptScore();
            r.totalPath = level->TotalPath;
            if (ScoreSlider* bar = Gaming::ScoreView.Get())
                if (engine::UIImage* img = bar->SliderImg.Get()) r.bar = img->FillAmount();
        }
        // Needs sawLive, so a finished flag already set on entry cannot end this flight early.
        if (sawLive && pilot.stats().finished) {
            r.outcome = pilot.stats().won ? Outcome::Won : Outcome::Lost;
            break;
        }
    }
    // Runs after a timeout as well as a finish, so the pilot's fingers do not stay down.
    pilot.ReleaseAll();
    if (!sawLive) r.message = "the attempt never went live";
    r.seconds = Now() - t0;
    r.flown = pilot.stats().time - flown0;
    r.taps = pilot.stats().taps - taps0;
    r.marks = pilot.stats().marks - marks0;
    r.satellites = sawLive ? pilot.stats().satellites : 0;
    return r;
}

}  // namespace ProjectNembra
