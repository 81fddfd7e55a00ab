#include "lessons/LessonScenes.h"

namespace ProjectNembra {

void LessonScenes::Register() {}

}  // namespace ProjectNembra
