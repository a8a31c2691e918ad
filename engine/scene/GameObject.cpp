#include "engine/scene/GameObject.h"

#include "engine/scene/ChildrenSnapshot.h"
#include "engine/scene/World.h"

namespace skyrun {

GameObject::GameObject(World& world, std::string_view name)
    : world_(&world), name_(name), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Components first, then children: a parent's OnEnable sees its children still inactive,
    // as when the whole tree was switched at once.
    for (std::size_t i = 0; i < components_.size(); ++i) world_->RefreshComponent(*components_[i]);
    const ChildrenSnapshot children(transform_);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::RegisterComponent(Component& component) { world_->AddToUpdates(component); }

}  // namespace skyrun
