#pragma once
// A named object in a scene: a transform, a tag, a layer, an active flag and its components.
// Objects are owned by their scene; keep Handle<Object> rather than raw pointers across
// frames, since destroyed objects are freed at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class Object : public Lifetime {
public:
    // A new root object in the scene (the active scene when null).
    static Object* Create(std::string name, Scene* scene = nullptr);
    // A new object under parent, at the parent's origin.
    static Object* Create(std::string name, Transform& parent);
    // Destroys the object, its children and its components at the end of this frame.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Keeps the object (a root) alive across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // First active object with this name / tag in the loaded scenes.
    static Object* Find(std::string_view name);
    static Object* FindWithTag(std::string_view tag);
    // First component of type T in the loaded scenes (active and enabled unless includeInactive).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }
    // Ended: its components have heard OnDestroy; freed at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Counts every component added or destroyed anywhere: what a component found on an
    // object stays good for while it and Transform::ParentChanges stay the same.
    static uint64_t ComponentChanges() { return componentChanges_; }

private:
    friend class Scene;
    friend class Transform;
    friend class ComponentRunner;
    friend class Component;

    Object(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> c);
    void MoveToScene(Scene& scene);
    void OnParentChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool nowActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.Children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    static std::vector<Scene*> SearchScenes();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // ActiveInHierarchy as last worked out, good while no object was switched on or off and
    // no parent changed anywhere since.
    mutable bool activeInHierarchy_ = true;
    mutable uint64_t activeAtSwitches_ = ~uint64_t{0}, activeAtParents_ = ~uint64_t{0};
    static inline uint64_t switches_ = 0;
    static inline uint64_t componentChanges_ = 0;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    // Per-step calls (Component's idle bits) none of the components does anything in; a new
    // component clears them.
    uint8_t idleComponents_ = 0;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/Scene.h"

namespace engine {

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Scene* s : SearchScenes())
        for (auto& o : s->Objects()) {
            if (o->destroyed_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (auto& c : o->components_) {
                if (c->destroyed_ || (!includeInactive && !c->Enabled())) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            }
        }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : SearchScenes())
        for (auto& o : s->Objects()) {
            if (o->destroyed_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (auto& c : o->components_) {
                if (c->destroyed_ || (!includeInactive && !c->Enabled())) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
    return out;
}

}  // namespace engine
