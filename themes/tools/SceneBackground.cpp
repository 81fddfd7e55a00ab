/*
 * Resolves the background by name from the scene on each request and stores nothing, so callers
 * wanting to avoid the search keep the material and use the Read overload that takes it.
 */
#include "themes/tools/SceneBackground.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

std::shared_ptr<engine::Material> SceneBackground::Material() {
    engine::Object* background = engine::Object::Find(kObjectName);
    if (!background) return nullptr;
    auto* sprite = background->GetComponent<engine::SpriteRenderer>();
    // A missing object and a missing sprite both end as null, which Read reports with the same
    // message.
    return sprite ? sprite->SharedMaterial() : nullptr;
}

bool SceneBackground::Exists() { return engine::Object::Find(kObjectName) != nullptr; }

bool SceneBackground::Read(const char* who, engine::Color& color) { return Read(who, Material(), color); }

bool SceneBackground::Read(const char* who, const std::shared_ptr<engine::Material>& material, engine::Color& color) {
    if (!material) {
        engine::Log::Error(who, ": no background material (a sprite with a material on \"", kObjectName, "\")");
        return false;
    }
    color = material->GetColor(kColorProperty);
    return true;
}

}  // namespace ProjectNembra
