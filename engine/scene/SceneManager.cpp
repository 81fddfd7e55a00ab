/*
 * Keeps the registered builders, the loaded scenes and a queue of load and unload requests. The
 * async calls only add to that queue; ProcessOperations carries the requests out in order, running
 * the builder, waking the scene and completing the operation. CreateScene skips the queue and
 * gives a usable scene at once. The scene for objects that outlive loads is held separately, so
 * lookups by name or index do not see it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The name is looked up when the request is processed, not when it is made, so an unknown scene
// shows up as a failed operation. The shared op keeps the operation alive even if the caller drops
// it.
struct Pending {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    AsyncOperationPtr op;
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> dontDestroy;
    Scene* active = nullptr;
    std::deque<Pending> pending;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// SceneManager reaches the private parts of Scene through these two helpers.
struct SceneAccess {
    static std::unique_ptr<Scene> Make(const std::string& name) { return std::unique_ptr<Scene>(new Scene(name)); }
    static void SetLoaded(Scene& s, bool v) { s.loaded_ = v; }
    static void SetBuilding(Scene& s, bool v) { s.building_ = v; }
};

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::HasBuilder(const std::string& name) { return S().builders.count(name) > 0; }

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    S().pending.push_back({Pending::Load, name, mode, op});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // The mode is not read for an unload; Additive just fills the field.
    S().pending.push_back({Pending::Unload, name, LoadSceneMode::Additive, op});
    return op;
}

// The scene is never in the building state, so components added to active objects in it wake at
// once. Names are not checked for duplicates, and GetSceneByName returns the earliest match.
Scene& SceneManager::CreateScene(const std::string& name) {
    State& s = S();
    s.loaded.push_back(SceneAccess::Make(name));
    Scene& scene = *s.loaded.back();
    SceneAccess::SetLoaded(scene, true);
    if (!s.active) s.active = &scene;
    return scene;
}

int SceneManager::SceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : S().loaded)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const std::string& name) {
    Scene* s = GetSceneByName(name);
    return s && s->IsLoaded();
}

Scene* SceneManager::ActiveScene() { return S().active; }
void SceneManager::SetActiveScene(Scene* scene) { S().active = scene; }

Scene& SceneManager::DontDestroyOnLoadScene() {
    State& s = S();
    if (!s.dontDestroy) {
        s.dontDestroy = SceneAccess::Make("DontDestroyOnLoad");
        SceneAccess::SetLoaded(*s.dontDestroy, true);
    }
    return *s.dontDestroy;
}

// A fresh list each time, so a callback that creates a scene does not disturb a caller's loop. The
// scene that outlives loads comes last.
std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    out.reserve(S().loaded.size() + 1);
    for (auto& s : S().loaded) out.push_back(s.get());
    if (S().dontDestroy) out.push_back(S().dontDestroy.get());
    return out;
}

namespace {
void EndScene(State& s, Scene* scene) {
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == scene; });
    if (it == s.loaded.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(it);
    // Done before the scene is destroyed, so its destroy handlers no longer find it as the active
    // scene or in AllScenes. With A and B loaded and A active, ending A makes B active; ending the
    // last one leaves null.
    if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
    owned.reset();  // ends every object of the scene
}

}  // namespace

void SceneManager::ProcessOperations() {
    State& s = S();
    // Operations requested while these run wait for the next frame.
    std::deque<Pending> batch;
    batch.swap(s.pending);
    // Sets the results before raising the event, so handlers read the final state.
    auto complete = [](AsyncOperation& op, bool ok) {
        op.done_ = true;
        op.succeeded_ = ok;
        op.completed.Raise(op);
    };
    for (auto& p : batch) {
        if (p.kind == Pending::Unload) {
            Scene* scene = GetSceneByName(p.name);
            if (!scene) {
                Log::Error("Scene '", p.name, "' cannot be unloaded: it is not loaded");
                complete(*p.op, false);
                continue;
            }
            EndScene(s, scene);
            complete(*p.op, true);
            continue;
        }
        // Looked up before any scene is ended, so a single load of an unknown name leaves the
        // current scenes as they are.
        auto builder = s.builders.find(p.name);
        if (builder == s.builders.end()) {
            Log::Error("Scene '", p.name, "' cannot be loaded: no such scene");
            complete(*p.op, false);
            continue;
        }
        if (p.mode == LoadSceneMode::Single) {
            while (!s.loaded.empty()) EndScene(s, s.loaded.back().get());
        }
        s.loaded.push_back(SceneAccess::Make(p.name));
        Scene* scene = s.loaded.back().get();
        Scene* previousActive = s.active;
        s.active = scene;  // objects the builder makes without a scene land here
        SceneAccess::SetBuilding(*scene, true);
        bool ok = true;
        try {
            builder->second(*scene);
        } catch (const std::exception& e) {
            Log::Error("Scene '", p.name, "' failed to load: ", e.what());
            ok = false;
        }
        // Cleared before WakeScene, because Attach holds back Awake while it is set; components
        // added by an Awake handler can then wake directly.
        SceneAccess::SetBuilding(*scene, false);
        // An additive load gives the active role back to the scene that had it. This happens
        // before WakeScene, so Awake handlers see the final active scene.
        s.active = (p.mode == LoadSceneMode::Single || !previousActive) ? scene : previousActive;
        if (!ok) {
            // The half-built scene is ended without having been woken by WakeScene.
            EndScene(s, scene);
        } else {
            SceneAccess::SetLoaded(*scene, true);
            ComponentRunner::WakeScene(*scene);
        }
        // Raised after waking, so handlers of a successful load find the scene's active components
        // awake.
        complete(*p.op, ok);
    }
}

bool SceneManager::HasPendingOperations() { return !S().pending.empty(); }

void SceneManager::UnloadAll() {
    State& s = S();
    // Requests still queued are dropped without completing their operations.
    s.pending.clear();
    while (!s.loaded.empty()) EndScene(s, s.loaded.back().get());
    s.dontDestroy.reset();
    s.active = nullptr;
}

// Separate from UnloadAll, which leaves the builders registered so that scenes can be loaded
// again.
void SceneManager::ClearBuilders() { S().builders.clear(); }

}  // namespace engine
