#include "lessons/LessonScenes.h"

#include "lessons/scenes/LessonSceneBuilder.h"

namespace ProjectNembra {

void LessonScenes::Register() { LessonSceneBuilder::Register(); }

}  // namespace ProjectNembra
