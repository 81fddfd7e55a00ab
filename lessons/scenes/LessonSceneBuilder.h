#pragma once
// Builds the lesson scenes "Level0_1", "Level0_2" and "Level0_3" from their lesson files
// (content/lessons/<scene>.json, read by LessonFile) and the additive "LearningSound" (the
// event, tap and click sounds, without music).
//
// Layout of a lesson scene:
//     "Main Camera"            Camera tagged "MainCamera", fixed on the lesson's view; the
//                              "CameraShake" tween shakes it
//       "Background"           MenuBackground gradient
//       "Fade"                 the fade sprite, opaque in the backdrop's colour at start
//     "LessonMusic"            AudioSource (the lessons' music) + LearningBackgroundSound
//     "Level"                  the play area of the layout (LevelSceneBuilder::BuildPlayArea);
//                              in lesson 3 its "Enviroment" (the obstacles) is off until shown
//     "Corners"                NotifyCorners with its shape and CornerGlow
//     "Hand"                   LearnOrbits and its hand (lessons with a "hand" entry)
//     "LessonTouchBlock"       a full-screen UI image that swallows touches while the
//                              lesson talks (the controller's `raycast`)
//     "LessonCanvas"           the line text, SKIP, and in lessons 1 and 2 NEXT with its
//                              click hint
//     "Lesson"                 the lesson controller
//
// A lesson file that cannot be read is logged and the scene only holds its camera and loads
// "SplashScene" at once, so a broken file never leaves the player stuck.
#include <string>

namespace engine {
class Scene;
}

namespace ProjectNembra {

class LessonFrame;

class LessonSceneBuilder {
public:
    static constexpr const char* kLessonCanvas = "LessonCanvas";
    static constexpr const char* kNextLabel = "NEXT";
    static constexpr const char* kSkipLabel = "SKIP";

    // The lesson's controller, or null when its file could not be read.
    static LessonFrame* Build(engine::Scene& scene, const std::string& sceneName);
    static void BuildLearningSound(engine::Scene& scene);
    // Registers the three lesson scenes and "LearningSound" (and the sounds they use).
    static void Register();
};

}  // namespace ProjectNembra
