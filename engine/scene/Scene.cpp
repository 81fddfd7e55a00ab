/*
 * Owns the objects of one scene and frees them in two stages: ComponentRunner ends an object, and
 * its memory goes later. Destroying a scene ends whatever still lives in it, handlers included.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Object.h"

namespace engine {

Scene::~Scene() { DestroyAllNow(); }

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->transform().Parent() && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

Object& Scene::Add(std::unique_ptr<Object> object) {
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<Object> out = std::move(*it);
    objects_.erase(it);
    return out;
}

void Scene::DropDestroyed() {
    for (auto& o : objects_) {
        if (!o->destroyed_) {
            std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
            continue;
        }
        // Unlinks the object from a parent that lives on. This needs a full pass before the erase
        // below, since it reads the parent, which may itself be about to be freed.
        if (Transform* parent = o->transform_.parent_; parent && !parent->owner_->destroyed_)
            std::erase(parent->children_, &o->transform_);
    }
    std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

void Scene::DestroyAllNow() {
    // Roots first so every child ends with its parent; objects made by OnDestroy handlers
    // are ended in the next pass.
    while (true) {
        bool any = false;
        for (size_t i = 0; i < objects_.size(); ++i) {
            Object* o = objects_[i].get();
            if (o->destroyed_) continue;
            any = true;
            ComponentRunner::EndObjectNow(*o);
        }
        if (!any) break;
    }
    // Reached once a whole pass found nothing left to end, so no handler runs while the objects
    // are freed.
    objects_.clear();
    loaded_ = false;
    EndLifetime();
}

}  // namespace engine
