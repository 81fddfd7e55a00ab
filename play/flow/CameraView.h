#pragma once
// The main scene's camera record: the camera and the image effect on it.
#include "engine/camera/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/video/PostEffects.h"

namespace ProjectNembra {

struct CameraView {
    int key = 0;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::PostEffects> postProcessingBlur;
};

}  // namespace ProjectNembra
