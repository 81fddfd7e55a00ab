#pragma once
// What the three lesson controllers share: the step sequence that shows a list of timed
// lines and runs the lesson's action for each, the closing fade, the outcomes' common
// parts (Skip, the retry after a loss), the music and the sounds of the lesson scene.
//
// A lesson scene holds the player with its satellites and target zone, a fade sprite over
// the whole view, a text element for the lines, a Skip button, and one controller. The
// controller reveals the player's parts under its lines, then lets the player fly; a win,
// Next or Skip closes the lesson with the fade and loads the next scene, a loss lets the
// player try again in place.
//
// Every delay is a delayed call in real time bound to no object (it skips its work when
// the controller is gone); before it loads the next scene a lesson kills every pending
// call and tween.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Sequence.h"
#include "play/fairy/Scenerio.h"

namespace engine {
class AsyncOperation;
class Object;
class SpriteRenderer;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class PlayerController;

class LessonFrame : public engine::Component {
public:
    // The scene the lessons end in.
    static constexpr const char* kSplashScene = "SplashScene";
    // The additive scene of the lessons' event, tap and click sounds.
    static constexpr const char* kLearningSound = "LearningSound";
    // The camera shake set up in the scene, restarted by Next and Skip.
    static constexpr const char* kCameraShakeId = "CameraShake";
    static constexpr const char* kRetryText = "Let's try again...";

    engine::Handle<engine::UIText> scenerioText;
    // The fade sprite over the whole view.
    engine::Handle<engine::SpriteRenderer> fadeView;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::Object> SkipButton;
    // Swallows touches while the lesson talks; switched off when the player gets control.
    engine::Handle<engine::Object> raycast;
    engine::Handle<engine::Object> TargetZone;

    // The closing fade: Skip off at once; after 3.5 s the fade sprite goes from black at
    // alpha 0 to black at alpha 1 over 1.5 s; 1.5 s after that it turns to its own colour
    // (alpha 1) over 0.5 s, and 0.7 s after that turn began xx runs (7.2 s after the call).
    void FinishEffects(std::function<void()> xx);
    // Completion of the additive load of "LearningSound": connects the sound components.
    void SoundsCome(engine::AsyncOperation& s);

    // Each line shown: its alpha 0, its text, then a fade to 1 over fadeSeconds.
    void ShowLine(const std::string& text, float fadeSeconds);
    void ClearText();

    // Stops every pending call and tween and loads a scene (single, asynchronous).
    static void KillAllAndLoad(const std::string& scene);

protected:
    // The step sequence: step k fires when the delays of steps 0 to k have passed; it shows
    // its line and then runs action(k). done runs when the last step has fired. Killing
    // the returned sequence stops the steps not yet fired and done.
    engine::SequenceRef RunSteps(const std::vector<Scenerio>& steps, std::function<void(int)> action,
                                 std::function<void()> done);
    // fn after `seconds` of real time, skipped when this controller is gone by then.
    void After(float seconds, std::function<void()> fn);
    // The text fades to alpha a over t seconds; then (when given) runs.
    void FadeText(float a, float t, std::function<void()> then = nullptr);
    // The fade sprite's alpha to a over t seconds; then (when given) runs.
    void FadeSprite(float a, float t, std::function<void()> then = nullptr);
    // The fade sprite fades out over t seconds and is switched off at the end.
    void FadeOutView(float t, std::function<void()> then = nullptr);

    void SetActive(const engine::Handle<engine::Object>& o, bool on);
    // The screen view of the lesson.
    static void ScreenView(const std::string& name);
    static void Event(const std::string& name);
    // The success haptic and the camera shake of Next and Skip.
    static void ShakeAndBuzz();

    // The music kept from an earlier lesson (or this scene's) is started when it is not
    // playing.
    static void PlayMusic();
    // "LearningSound" loaded additively when it is not loaded yet, else the sounds
    // connected at once.
    void LoadOrConnectSounds();
    static void ConnectSounds();
    // "LearningSound" loaded additively, SoundsCome on completion.
    void LoadSounds();

    // The action of Skip in every lesson: kill all, destroy the music when registered,
    // load the splash.
    static void SkipAction();
    // The retry after a loss in lessons 1 and 2: after 1 s the retry line and the player
    // back at the origin; 2 s later the text cleared and the fade sprite faded out over 2 s;
    // then Skip on and, 0.1 s later, the player flies again with every satellite back.
    void RetryAction();
    // Player back at the origin, at rest.
    void PutPlayerBack();
    // The player may fly again with every satellite back.
    void FlyAgain();
    void AttachOutcomes();
    virtual void OnWin() = 0;
    virtual void OnLose() = 0;
};

}  // namespace ProjectNembra
