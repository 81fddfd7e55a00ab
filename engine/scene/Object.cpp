/*
 * Creates objects, hands destroys to ComponentRunner, and turns changes of the active state into
 * Awake, OnEnable and OnDisable calls. Whether an object is active depends on its own flag and
 * those of all its parents; the result is cached against two global counters. While a scene is
 * being built no callbacks run from here, and ComponentRunner::WakeScene makes up for them
 * afterwards.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Object::Object(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::ActiveScene();
    // CreateScene makes its scene the active one when there is none, so later calls without a
    // scene land in this same "Untitled" scene.
    if (!scene) scene = &SceneManager::CreateScene("Untitled");
    return &scene->Add(std::unique_ptr<Object>(new Object(std::move(name), *scene)));
}

Object* Object::Create(std::string name, Transform& parent) {
    Object* o = Create(std::move(name), parent.gameObject().GetScene());
    o->transform_.SetParent(&parent, false);
    return o;
}

void Object::Destroy(Object* object) {
    if (!object || object->pendingDestroy_ || object->destroyed_) return;
    ComponentRunner::QueueDestroy(*object);
}

void Object::Destroy(Component* component) {
    if (!component || component->pendingDestroy_ || component->destroyed_) return;
    ComponentRunner::QueueDestroy(*component);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (object->transform_.Parent()) {
        Log::Error("DontDestroyOnLoad only works for root objects: ", object->name_);
        return;
    }
    // That scene is kept apart from the loaded list, so a single load does not end it.
    object->MoveToScene(SceneManager::DontDestroyOnLoadScene());
}

std::vector<Scene*> Object::SearchScenes() { return SceneManager::AllScenes(); }

Object* Object::Find(std::string_view name) {
    for (Scene* s : SearchScenes())
        for (auto& o : s->Objects())
            if (!o->destroyed_ && o->name_ == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

Object* Object::FindWithTag(std::string_view tag) {
    for (Scene* s : SearchScenes())
        for (auto& o : s->Objects())
            if (!o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

// The cached answer holds while neither counter has moved, so a switch or parent change anywhere
// makes every object work it out again once. The stamps start at the largest value, which cannot
// match the switch counter's starting 0, so the first call walks the parents.
bool Object::ActiveInHierarchy() const {
    const uint64_t parents = Transform::ParentChanges();
    if (activeAtSwitches_ == switches_ && activeAtParents_ == parents) return activeInHierarchy_;
    bool active = true;
    for (const Transform* t = &transform_; t && active; t = t->Parent()) active = t->gameObject().activeSelf_;
    activeInHierarchy_ = active;
    activeAtSwitches_ = switches_;
    activeAtParents_ = parents;
    return active;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    // Must come before the second ActiveInHierarchy call, or that would return the cached old
    // answer. Under an inactive parent both answers are false and nothing is propagated.
    ++switches_;
    const bool after = ActiveInHierarchy();
    if (before != after) PropagateActivation(after);
}

void Object::OnParentChanged(bool wasActiveInHierarchy) {
    const bool now = ActiveInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void Object::PropagateActivation(bool nowActive) {
    if (destroyed_ || (scene_ && scene_->IsBuilding())) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            // A component added while its object was inactive gets its Awake here, on first
            // activation.
            if (!c->awoken_) c->RunAwake();
            if (c->enabled_ && !c->enableCalled_ && !c->destroyed_) c->RunEnable();
        } else if (c->enableCalled_) {
            c->RunDisable();
        }
    }
    // Children whose own flag is off do not change state.
    std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf_) child->gameObject().PropagateActivation(nowActive);
}

void Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    idleComponents_ = 0;
    ++componentChanges_;
    // Awake is put off in these cases: WakeScene runs it once a build is finished,
    // PropagateActivation once the object becomes active. Otherwise Awake and OnEnable have run by
    // the time AddComponent returns.
    if (destroyed_ || (scene_ && scene_->IsBuilding()) || !ActiveInHierarchy()) return;
    raw->RunAwake();
    if (raw->enabled_ && !raw->destroyed_) raw->RunEnable();
}

void Object::MoveToScene(Scene& scene) {
    if (&scene == scene_) return;
    std::unique_ptr<Object> self = scene_->Release(*this);
    // Null when the old scene does not hold the object; nothing has changed yet then. Otherwise
    // only ownership moves, so pointers to the object stay valid.
    if (!self) return;
    scene_ = &scene;
    scene.Add(std::move(self));
    for (Transform* child : transform_.Children()) child->gameObject().MoveToScene(scene);
}

}  // namespace engine
