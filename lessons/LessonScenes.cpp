/*
 * Passes the registration on to two builders, first the lessons' and then the intro's.
 */
#include "lessons/LessonScenes.h"

#include "lessons/intro/IntroSceneBuilder.h"
#include "lessons/scenes/LessonSceneBuilder.h"

namespace ProjectNembra {

void LessonScenes::Register() {
    LessonSceneBuilder::Register();
    IntroSceneBuilder::Register();
}

}  // namespace ProjectNembra
