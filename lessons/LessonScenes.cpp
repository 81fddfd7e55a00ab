#include "lessons/LessonScenes.h"

#include "lessons/intro/IntroSceneBuilder.h"

namespace ProjectNembra {

void LessonScenes::Register() { IntroSceneBuilder::Register(); }

}  // namespace ProjectNembra
