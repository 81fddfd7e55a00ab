/*
 * Supplies the builder for the ad scene: Ads::Initialize loads nothing while no builder is
 * registered under Ads::kAdScene, and the component Build adds does the remaining work.
 */
#include "services/ads/AdScene.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "services/ads/Ads.h"
#include "services/ads/Yodo.h"

namespace ProjectNembra {

void AdScene::Build(engine::Scene& scene) {
    engine::Object* o = engine::Object::Create("Yodo", &scene);
    o->AddComponent<Yodo>();
}

void AdScene::Register() {
    if (!engine::SceneManager::HasBuilder(Ads::kAdScene))
        engine::SceneManager::Register(Ads::kAdScene, &AdScene::Build);
}

}  // namespace ProjectNembra
