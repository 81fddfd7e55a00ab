#pragma once
// The scenes of the lessons and the intro, built in code. Register adds their builders to the
// scene manager under the names the launch asks for.
namespace ProjectNembra {

class LessonScenes {
public:
    static void Register();
};

}  // namespace ProjectNembra
