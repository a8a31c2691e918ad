// World: deferred destruction and scene changes.
#include <algorithm>
#include <map>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ChildrenSnapshot.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {
std::map<std::string, World::SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, World::SceneBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void World::Destroy(GameObject* object, float delay) {
    // A second call for an object already marked does nothing, so Destroy queues it once.
    if (!object || object->destroying_) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so queries still find it until the time comes. A call at
        // time 10 with delay 2 is due at 12.
        timedDestroys_.push_back({Ref<GameObject>(object), Time::timeAsDouble() + delay});
        return;
    }
    // Marked at once, so queries and isBeingDestroyed see it for the rest of the frame.
    MarkForDestroy(*object);
    destroyQueue_.push_back(object);
}

void World::DestroyComponent(Component* component) {
    if (!component || component->destroyed_) return;
    // Nothing is marked here, so a component can be queued twice; TearDown skips the second entry.
    componentDestroyQueue_.push_back(component);
}

void World::MarkForDestroy(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    anyDestroyed_ = true;
    for (Transform* child : object.transform().children()) MarkForDestroy(child->gameObject());
}

void World::TearDown(Component& component) {
    if (component.destroyed_) return;
    if (component.live_) {
        // Cleared before the hook, so a nested refresh or teardown does not call OnDisable again.
        component.live_ = false;
        component.OnDisable();
    }
    // OnDestroy is paired with Awake: a component that never woke gets neither.
    if (component.awake_) component.OnDestroy();
    component.destroyed_ = true;
    // Stopped after the hooks, so routines they start for this component end too.
    routines_.StopAll(&component);
    anyDestroyed_ = true;
}

void World::TearDown(GameObject& object) {
    // Hooks may re-parent children, so the walk uses a snapshot. Children are torn down before
    // their parent's components.
    const ChildrenSnapshot children(object.transform());
    for (std::size_t i = 0; i < children.size(); ++i) TearDown(children[i]->gameObject());
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
}

void World::FlushDestroys() {
    const double now = Time::timeAsDouble();
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (now + Time::kDeadlineTolerance < it->at) {
            ++it;
            continue;
        }
        // The object may have been freed before its time came, in which case the entry is just
        // dropped.
        if (GameObject* object = it->object.Get()) {
            MarkForDestroy(*object);
            destroyQueue_.push_back(object);
        }
        it = timedDestroys_.erase(it);
    }
    // OnDestroy hooks may destroy more; keep going until nothing is queued.
    // Each queue trades places with its batch, so both keep their room from frame to frame.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapping first means that a hook calling Destroy adds to the queue, not to the list
        // being walked.
        objectBatch_.swap(destroyQueue_);
        for (GameObject* object : objectBatch_) TearDown(*object);
        objectBatch_.clear();
        componentBatch_.swap(componentDestroyQueue_);
        for (Component* component : componentBatch_) TearDown(*component);
        componentBatch_.clear();
    }
    if (anyDestroyed_) ReleaseDestroyed();
}

void World::ReleaseDestroyed() {
    for (auto& object : objects_)
        if (object->destroying_) {
            // Does nothing for components already torn down by the queues, but the World
            // destructor marks objects without queueing them, so their hooks run here.
            TearDown(*object);
            object->transform().DetachFromParent();
            // A child that outlives this object must not keep a pointer to a freed parent.
            for (Transform* child : object->transform().children()) child->parent_ = nullptr;
        }
    auto isDestroyed = [](const Component* component) { return component->destroyed_; };
    // These lists hold plain pointers, so they are cleaned before the components themselves are
    // freed below.
    std::erase_if(updates_, isDestroyed);
    std::erase_if(newComponents_, isDestroyed);
    std::erase_if(waitingForBuild_, isDestroyed);
    for (auto& object : objects_)
        std::erase_if(object->components_, [](const auto& c) { return c->destroyed_; });
    // Deleting last: hooks above could still reach the objects through their refs.
    objectsFreed_ += static_cast<long>(
        std::erase_if(objects_, [](const auto& object) { return object->destroying_; }));
    anyDestroyed_ = false;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    Scenes().insert_or_assign(std::move(name), std::move(builder));
}

bool World::IsSceneRegistered(std::string_view name) { return Scenes().contains(name); }

void World::RequestSceneLoad(std::string_view name) {
    if (!IsSceneRegistered(name)) {
        Log::Warning("Scene '" + std::string(name) + "' is not registered; load ignored");
        return;
    }
    // A later request in the same frame replaces an earlier one.
    pendingScene_ = std::string(name);
}

void World::MarkPersistent(GameObject& object) {
    // Marks the root because a scene load checks the flag on roots only, which keeps or destroys a
    // tree as a whole.
    object.transform().root().gameObject().persistent_ = true;
}

void World::ApplyPendingSceneLoad() {
    // Must come before the load, since LoadSceneNow defers again while insideFrame() is true.
    frameOpen_ = false;
    if (pendingScene_.empty()) return;
    // Emptied before loading, so a request made by the new scene's builder is kept for the next
    // call.
    const std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
}

bool World::LoadSceneNow(std::string_view name) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        Log::Warning("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    if (!SKYRUN_ASSERT(!insideFrame(), "LoadSceneNow inside a frame; use RequestSceneLoad")) {
        pendingScene_ = std::string(name);
        // True here means that the name is known, not that the scene is loaded yet.
        return true;
    }
    for (auto& object : objects_)
        if (!object->transform().parent() && !object->persistent_) {
            MarkForDestroy(*object);
            destroyQueue_.push_back(object.get());
        }
    // Old objects run their hooks and are freed before the builder starts, while activeSceneName()
    // still gives the old scene.
    FlushDestroys();
    routines_.StopAll(nullptr);
    activeScene_ = std::string(name);
    Time::MarkLevelLoaded();
    // Copied so that the builder can register its own scene name again without replacing the
    // function being run.
    const SceneBuilder builder = it->second;
    // Awake and OnEnable wait until the whole scene is built.
    BuildScope scope(*this);
    builder(*this);
    return true;
}

}  // namespace skyrun
