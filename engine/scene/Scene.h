#pragma once
// A loaded scene: the objects it owns. Scenes are made by SceneManager from registered
// builders (code or content files).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace engine {

class Object;

class Scene : public Lifetime {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // While its builder runs, new components wait with Awake until the whole scene exists.
    bool IsBuilding() const { return building_; }
    // Every object of the scene, roots and children, in creation order.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    std::vector<Object*> RootObjects() const;

private:
    friend class Object;
    friend class SceneManager;
    friend class ComponentRunner;
    friend struct SceneAccess;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    Object& Add(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);
    void DropDestroyed();
    void DestroyAllNow();

    std::string name_;
    bool loaded_ = false;
    bool building_ = false;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
