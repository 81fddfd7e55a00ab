#pragma once
// Named scenes built by registered builder functions; single and additive loads and
// unloads that complete on a later frame, a list of the loaded scenes, and the scene that
// objects kept with DontDestroyOnLoad live in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    // False when the scene was unknown or its builder failed.
    bool Succeeded() const { return succeeded_; }
    const std::string& SceneName() const { return sceneName_; }
    // Raised once, on the frame the operation completes.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    bool done_ = false;
    bool succeeded_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class SceneManager {
public:
    // A builder fills a fresh scene; it may throw to fail the load (the error is logged).
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);

    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
    // An empty loaded scene, made at once (scenes built in code, tests).
    static Scene& CreateScene(const std::string& name);

    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static bool IsLoaded(const std::string& name);
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene& DontDestroyOnLoadScene();
    // The loaded scenes followed by the DontDestroyOnLoad scene, for searches.
    static std::vector<Scene*> AllScenes();

    // Engine loop: runs the operations requested before this frame.
    static void ProcessOperations();
    static bool HasPendingOperations();
    // Destroys every scene and forgets pending operations (shutdown, tests). Builders stay.
    static void UnloadAll();
    static void ClearBuilders();
};

}  // namespace engine
