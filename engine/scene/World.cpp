#include "engine/scene/World.h"

#include <cassert>

namespace skyrun {

namespace {
World* g_current = nullptr;
}  // namespace

World::World() {
    assert(!g_current && "only one World may exist at a time");
    g_current = this;
    // Room for a busy scene up front, so a crowded moment in play (a level's end clearing
    // every enemy at once) does not grow these lists.
    objects_.reserve(2048);
    updates_.reserve(1024);
    newComponents_.reserve(256);
    timedDestroys_.reserve(64);
    destroyQueue_.reserve(256);
    objectBatch_.reserve(256);
    componentDestroyQueue_.reserve(64);
    componentBatch_.reserve(64);
}

World::~World() {
    for (auto& object : objects_)
        if (!object->transform().parent()) MarkForDestroy(*object);
    ReleaseDestroyed();
    g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no World exists");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

GameObject* World::CreateObject(std::string_view name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    ++objectsMade_;
    GameObject* object = objects_.back().get();
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void World::AddToUpdates(Component& component) {
    newComponents_.push_back(&component);
    if (buildDepth_ > 0) {
        component.waitingForBuild_ = true;
        waitingForBuild_.push_back(&component);
    } else {
        RefreshComponent(component);
    }
}

void World::RefreshComponent(Component& component) {
    if (component.destroyed_ || component.waitingForBuild_) return;
    if (component.gameObject().activeInHierarchy() && !component.awake_) {
        component.awake_ = true;
        component.Awake();
    }
    // Read again: Awake may have hidden its own object (a panel that starts hidden) or
    // disabled itself.
    const bool live = component.gameObject().activeInHierarchy() && component.enabled_ &&
                      component.awake_ && !component.destroyed_;
    if (live && !component.live_) {
        component.live_ = true;
        component.OnEnable();
    } else if (!live && component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // Deactivating an object stops its sequences; disabling only the component does not.
    if (!component.gameObject().activeInHierarchy()) routines_.StopSequences(&component);
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ == 0) world_.EndBuild();
}

void World::EndBuild() {
    // An Awake that builds more objects ends that build inside this loop: each build works on
    // its own top segment of one list that keeps its room.
    const std::size_t start = buildBatch_.size();
    buildBatch_.insert(buildBatch_.end(), waitingForBuild_.begin(), waitingForBuild_.end());
    waitingForBuild_.clear();
    const std::size_t end = buildBatch_.size();
    for (std::size_t i = start; i < end; ++i) buildBatch_[i]->waitingForBuild_ = false;
    for (std::size_t i = start; i < end; ++i) RefreshComponent(*buildBatch_[i]);
    buildBatch_.resize(start);
}

World::DispatchScope::DispatchScope(World* world) : world_(world) {
    if (world_) ++world_->dispatchDepth_;
}

World::DispatchScope::~DispatchScope() {
    if (world_) --world_->dispatchDepth_;
}

void World::StartAndUpdate() {
    frameOpen_ = true;
    // Components created during the previous frame join now: Start first, then Update.
    updates_.insert(updates_.end(), newComponents_.begin(), newComponents_.end());
    newComponents_.clear();
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updates_[i];
        if (component->live_ && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updates_[i];
        if (component->live_ && component->started_) component->Update();
    }
}

void World::LateUpdate() {
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updates_[i];
        if (component->live_ && component->started_) component->LateUpdate();
    }
}

void World::BroadcastFocus(bool hasFocus) {
    DispatchScope scope(this);
    // Components created since the last Update have not joined the update list yet.
    for (const auto* list : {&updates_, &newComponents_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i)
            if ((*list)[i]->live_) (*list)[i]->OnApplicationFocus(hasFocus);
    }
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && !object->destroying_ && object->name() == name)
            return object.get();
    return nullptr;
}

}  // namespace skyrun
