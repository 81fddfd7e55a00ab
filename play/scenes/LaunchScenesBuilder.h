#pragma once
// Builds the launch's two scenes from code:
//
//   "FirstScene"                 the first scene the app opens
//     "Main Camera"              Camera
//     "FirstScene"               FirstScene (build code from the setting "bundleVersionCode", 18)
//     "LaunchCanvas"             backdrop, the title and the update bar (LoadingBar, hidden)
//
//   "SplashScene"                loaded by the launch and by the lessons
//     "Main Camera"              Camera
//     "SplashCanvas"             backdrop
//       "Splash"                 the title, a line and the loading bar (SplashScene.proceduralImage)
//       "Consent"                the age and consent screen (DistributionControl): a title, the
//                                two digits with up and down buttons, the privacy link and CONTINUE
//     "SplashScene"              SplashScene
//     the alert dialog           for the gift pop-up
#include <string>

namespace engine {
class Scene;
}

namespace ProjectNembra {

class DistributionControl;
class FirstScene;
class SplashScene;

class LaunchScenesBuilder {
public:
    struct SplashParts {
        SplashScene* splash = nullptr;
        DistributionControl* consent = nullptr;
    };
    static FirstScene* BuildFirst(engine::Scene& scene);
    static SplashParts BuildSplash(engine::Scene& scene);
    // Registers the builders of "FirstScene" and "SplashScene".
    static void Register();
};

}  // namespace ProjectNembra
