/*
 * Runs the shared parts of a lesson as chains of delayed calls and tweens, in which one step
 * starts the next when it ends. After, RunSteps and FadeSprite keep a life watch beside the
 * callback, so work that captures this is dropped once the controller is gone. Scene objects are
 * looked up through their handles at the moment of use: a missing one loses its effect, but the
 * fades still call their follow-up on time.
 */
#include "lessons/frame/LessonFrame.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "engine/video/SpriteRenderer.h"
#include "lessons/frame/Learning.h"
#include "lessons/frame/StepSequence.h"
#include "play/player/PlayerController.h"
#include "play/sound/ButtonAudio.h"
#include "play/sound/OrbitAudio.h"
#include "services/analytics/Analytics.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

void LessonFrame::After(float seconds, std::function<void()> fn) {
    engine::Tween::DelayedCall(seconds, [watch = Watch(), fn = std::move(fn)] {
        if (!watch.expired()) fn();
    });
}

engine::SequenceRef LessonFrame::RunSteps(const std::vector<Scenerio>& steps, std::function<void(int)> action,
                                          std::function<void()> done) {
    const engine::LifeWatch watch = Watch();
    // The steps and the action are captured by value, because the callbacks run after this method
    // has returned and the caller's list may be gone by then.
    engine::SequenceRef sequence = StepSequence::Run(steps, [this, watch, action, steps](int k) {
        if (watch.expired()) return;
        ShowLine(steps[k].text, steps[k].textFadeDelay);
        if (action) action(k);
    });
    sequence.OnComplete([watch, done = std::move(done)] {
        if (!watch.expired() && done) done();
    });
    return sequence;
}

void LessonFrame::ShowLine(const std::string& text, float fadeSeconds) {
    engine::UIText* t = scenerioText.Get();
    if (!t) return;
    t->SetAlpha(0);
    t->SetText(text);
    engine::tweens::Fade(*t, 1, fadeSeconds).SetUpdate(true);
}

void LessonFrame::ClearText() {
    if (engine::UIText* t = scenerioText.Get()) t->SetText("");
}

void LessonFrame::FadeText(float a, float t, std::function<void()> then) {
    engine::UIText* text = scenerioText.Get();
    if (!text) {
        // With no text element the follow-up still comes after t seconds, so a chain built on the
        // fade does not stall.
        if (then) After(t, std::move(then));
        return;
    }
    engine::TweenRef fade = engine::tweens::Fade(*text, a, t).SetUpdate(true);
    if (then) fade.OnComplete(std::move(then));
}

void LessonFrame::FadeSprite(float a, float t, std::function<void()> then) {
    engine::Handle<engine::SpriteRenderer> sprite = fadeView;
    // Without a sprite the tween runs from a to a and paints nothing, but it still takes its t
    // seconds before the follow-up.
    const float from = sprite ? sprite->GetColor().a : a;
    engine::TweenRef fade = engine::Tween::Float(from, a, t, [sprite](float v) {
                                // Reads the colour anew at each update and replaces only its
                                // alpha, so a colour set during the fade is kept.
                                if (engine::SpriteRenderer* s = sprite.Get())
                                    s->SetColor(Algorithms::Alpha(s->GetColor(), v));
                            }).SetUpdate(true);
    if (then)
        fade.OnComplete([watch = Watch(), then = std::move(then)] {
            if (!watch.expired()) then();
        });
}

void LessonFrame::FadeOutView(float t, std::function<void()> then) {
    FadeSprite(0, t, [this, then = std::move(then)] {
        // The sprite is off before the follow-up runs; FinishEffects has to switch it on again for
        // the closing fade.
        if (engine::SpriteRenderer* s = fadeView.Get()) s->gameObject().SetActive(false);
        if (then) then();
    });
}

void LessonFrame::SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

void LessonFrame::FinishEffects(std::function<void()> xx) {
    SetActive(SkipButton, false);
    After(3.5f, [this, xx = std::move(xx)] {
        engine::SpriteRenderer* sprite = fadeView.Get();
        if (!sprite) {
            // Without a fade sprite the action still comes at its time.
            After(1.5f + 1.5f + 0.7f, xx);
            return;
        }
        // The sprite's own colour is saved before black overwrites it, for the turn at the end.
        // Black at alpha 0 is set before the object is switched on, so the old colour never
        // flashes up.
        const engine::Color c = sprite->GetColor();
        sprite->SetColor(engine::Color::Black().WithAlpha(0));
        sprite->gameObject().SetActive(true);
        FadeSprite(1, 1.5f, [this, c, xx] {
            After(1.5f, [this, c, xx] {
                engine::Handle<engine::SpriteRenderer> h = fadeView;
                const engine::Color from = h ? h->GetColor() : c;
                const engine::Color to = Algorithms::Alpha(c, 1);
                engine::Tween::Float(0, 1, 0.5f, [h, from, to](float s) {
                    if (engine::SpriteRenderer* r = h.Get()) r->SetColor(engine::Color::Lerp(from, to, s));
                }).SetUpdate(true);
                // Counted from the start of the 0.5 s turn, not its end, so the final colour
                // stands for about 0.2 s before xx: 3.5 + 1.5 + 1.5 + 0.7 = 7.2 s in all.
                After(0.7f, xx);
            });
        });
    });
}

void LessonFrame::SoundsCome(engine::AsyncOperation& s) {
    if (s.IsDone()) ConnectSounds();
}

void LessonFrame::ConnectSounds() {
    if (OrbitAudio* o = Gaming::orbitSounds.Get()) o->ConnectScripts();
    if (ButtonAudio* b = Gaming::buttonSounds.Get()) b->ConnectScripts();
}

void LessonFrame::LoadSounds() {
    engine::AsyncOperationPtr op =
        engine::SceneManager::LoadSceneAsync(kLearningSound, engine::LoadSceneMode::Additive);
    if (!op) return;
    // The load can finish after this controller is gone, so the watch is tested before this is
    // used.
    op->completed.Add([watch = Watch(), this](engine::AsyncOperation& s) {
        if (!watch.expired()) SoundsCome(s);
    });
}

void LessonFrame::LoadOrConnectSounds() {
    if (!Algorithms::IsLoaded(kLearningSound)) LoadSounds();
    else ConnectSounds();
}

void LessonFrame::PlayMusic() {
    engine::AudioSource* source = Learning::AudioSource();
    if (source && !source->IsPlaying()) source->Play();
}

void LessonFrame::KillAllAndLoad(const std::string& scene) {
    // Must come before the load: that is asynchronous, and pending calls would otherwise go on
    // acting on the old scene while it runs.
    engine::Tween::KillAll();
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
}

void LessonFrame::SkipAction() {
    engine::Tween::KillAll();
    // The music object survives scene loads, so loading the splash alone would leave it playing
    // there.
    Learning::DestroyMusic();
    engine::SceneManager::LoadSceneAsync(kSplashScene, engine::LoadSceneMode::Single);
}

void LessonFrame::ScreenView(const std::string& name) { Analytics::LogScreenView(name, name); }

void LessonFrame::Event(const std::string& name) { Analytics::LogEvent(name); }

void LessonFrame::ShakeAndBuzz() {
    engine::Tween::Restart(kCameraShakeId);
    engine::Haptics::Success();
}

void LessonFrame::PutPlayerBack() {
    PlayerController* p = playerController.Get();
    if (!p) return;
    // The body is moved along with the transform and loses both its speeds; otherwise the player
    // would drift away from the origin again.
    p->transform().SetPosition({0, 0, 0});
    if (auto* body = p->gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetPosition({0, 0});
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void LessonFrame::FlyAgain() {
    if (PlayerController* p = playerController.Get()) {
        p->isFinished = false;
        p->ReviveAll();
    }
}

void LessonFrame::RetryAction() {
    // Counted from the loss: the line shows at 1 s, the text clears and the fade starts at 3 s,
    // Skip returns at 5 s and the player flies at 5.1 s. The touch blocker goes last, so no touch
    // gets through before the satellites are back.
    After(1, [this] {
        ShowLine(kRetryText, 2);
        PutPlayerBack();
        After(2, [this] {
            ClearText();
            FadeOutView(2, [this] {
                SetActive(SkipButton, true);
                After(0.1f, [this] {
                    FlyAgain();
                    SetActive(raycast, false);
                });
            });
        });
    });
}

void LessonFrame::AttachOutcomes() {
    PlayerController* p = playerController.Get();
    if (!p) return;
    // Each call adds a new pair of listeners and keeps nothing to remove them by, so call it once
    // per controller. The watch makes them idle after the controller's end.
    const engine::LifeWatch watch = Watch();
    p->onWin.Add([this, watch] {
        if (!watch.expired()) OnWin();
    });
    p->onLose.Add([this, watch] {
        if (!watch.expired()) OnLose();
    });
}

}  // namespace ProjectNembra
