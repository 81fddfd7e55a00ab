#include "play/effects/SetupShadowInherit.h"

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void SetupShadowInherit::Setup() {
    // Collected first so that the copies made below are not copied in turn.
    const std::vector<engine::SpriteRenderer*> sources = gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
    for (engine::SpriteRenderer* source : sources) {
        engine::Object& original = source->gameObject();
        // The copy is the sprite's look on a new child; its other parts are left behind, the
        // same as removing the collider and the contact handling from a full copy.
        std::string name = original.Name() + "(Clone)";
        name.resize(name.size() - _lengthOfAddedString);
        engine::Object* copy = engine::Object::Create(name + kShadowSuffix, original.transform());
        auto* sprite = copy->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(source->GetSprite());
        sprite->SetFlipX(source->FlipX());
        sprite->SetFlipY(source->FlipY());
        sprite->SetSortingLayerName(source->SortingLayerName());
        sprite->SetSortingOrder(source->SortingOrder());
        sprite->SetSharedMaterial(source->SharedMaterial());
        sprite->SetColor({1, 1, 1, 0.25f});
        engine::Transform& t = copy->transform();
        t.SetLocalScale({1.07f, 1.07f, 0});
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation(0);
    }
}

void SetupShadowInherit::Clear() {
    for (engine::SpriteRenderer* s : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        engine::Object& o = s->gameObject();
        if (o.Name().find(kShadowSuffix) != std::string::npos) engine::Object::Destroy(&o);
    }
}

}  // namespace ProjectNembra
