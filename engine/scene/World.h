#pragma once
// Every live object of the loaded scene, the per-frame dispatch to their components, deferred
// destruction and scene changes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running app (there is exactly one while an App exists).
    static World& Current();
    static World* CurrentOrNull();

    // Creates an empty active object, under `parent` when given.
    GameObject* CreateObject(std::string_view name, Transform* parent = nullptr);
    // Destroys `object` and its children at the end of the frame, or after `delay` scaled seconds.
    void Destroy(GameObject* object, float delay = 0.0f);
    // Removes one component at the end of the frame.
    void DestroyComponent(Component* component);

    // Components of type T on active objects, in creation order.
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    template <typename T>
    T* FindObjectOfType() const;
    // Calls `visit(GameObject&)` for every active object, in creation order; allocates nothing,
    // so a per-frame scan stays free.
    template <typename Visit>
    void ForEachActiveObject(Visit&& visit) const;
    // The first active object with this name, or nullptr.
    GameObject* Find(std::string_view name) const;
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // Objects made and freed since the world began (benches tell frames that spawn apart).
    long objectsMade() const { return objectsMade_; }
    long objectsFreed() const { return objectsFreed_; }

    RoutineScheduler& routines() { return routines_; }

    // While a build scope is open, Awake and OnEnable wait until the outermost scope closes,
    // so builders can finish setting fields first.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Marks component code run outside the world's own frame steps (pointer and physics
    // messages) as part of the frame.
    class DispatchScope {
    public:
        explicit DispatchScope(World* world);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        World* world_;
    };

    // Scenes: builders registered by name; a load is applied at the end of the frame.
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsSceneRegistered(std::string_view name);
    void RequestSceneLoad(std::string_view name);
    // Loads a scene at once, between frames only (start-up, tests); false for an unknown name.
    // Inside a frame it would free components that are still being walked, so there it is an
    // assert and the load is deferred to the end of the frame like RequestSceneLoad.
    bool LoadSceneNow(std::string_view name);
    // True from the first Update of a frame until its scene load, and while a DispatchScope
    // is open (input and physics messages before the Updates).
    bool insideFrame() const { return frameOpen_ || dispatchDepth_ > 0; }
    const std::string& activeSceneName() const { return activeScene_; }
    bool hasPendingSceneLoad() const { return !pendingScene_.empty(); }
    void MarkPersistent(GameObject& object);

    // Frame steps, called by the app in the frame order.
    void StartAndUpdate();
    void LateUpdate();
    void BroadcastFocus(bool hasFocus);
    void FlushDestroys();
    void ApplyPendingSceneLoad();

    // Internal: called by GameObject and Component.
    void AddToUpdates(Component& component);
    void RefreshComponent(Component& component);

private:
    void MarkForDestroy(GameObject& object);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void ReleaseDestroyed();
    void EndBuild();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updates_;
    std::vector<Component*> newComponents_;
    std::vector<Component*> waitingForBuild_;
    // The components whose builds are ending (see EndBuild).
    std::vector<Component*> buildBatch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // The destroys being torn down.
    std::vector<GameObject*> objectBatch_;
    std::vector<Component*> componentBatch_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double at = 0.0;
    };
    std::vector<TimedDestroy> timedDestroys_;
    RoutineScheduler routines_;
    long objectsMade_ = 0;
    long objectsFreed_ = 0;
    int buildDepth_ = 0;
    int dispatchDepth_ = 0;
    bool frameOpen_ = false;
    bool anyDestroyed_ = false;
    std::string activeScene_;
    std::string pendingScene_;
};

template <typename T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        for (T* typed : object->GetComponents<T>()) found.push_back(typed);
    }
    return found;
}

template <typename Visit>
void World::ForEachActiveObject(Visit&& visit) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && !object->isBeingDestroyed()) visit(*object);
}

template <typename T>
T* World::FindObjectOfType() const {
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        if (T* typed = object->GetComponent<T>()) return typed;
    }
    return nullptr;
}

// Shorthands for the current world.
inline void Destroy(GameObject* object, float delay = 0.0f) {
    World::Current().Destroy(object, delay);
}
template <typename T>
std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}
template <typename T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

}  // namespace skyrun
