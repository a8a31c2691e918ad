#pragma once
// A named thing in a scene: a transform, a tag, an active flag and its components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Handle.h"
#include "engine/core/InternedName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace skyrun {

class World;

class GameObject : public Handled {
public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, RecyclingAllocator<std::unique_ptr<Component>>>;

    GameObject(World& world, std::string_view name);
    ~GameObject() override;

    // Objects come and go all through play: their memory is recycled.
    static void* operator new(std::size_t size) { return BlockRecycler::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockRecycler::Give(block, size);
    }

    const std::string& name() const { return name_.str(); }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_.str(); }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Free-form layer number (sorting and query filters may use it).
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates this object and, through the hierarchy, its children.
    void SetActive(bool active);
    // True once Destroy was called on it (it still exists until the end of the frame).
    bool isBeingDestroyed() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T on this object, or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or its descendants, depth first; inactive ones only if asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Calls visit(T&) for each T on this object and its descendants, depth first, without
    // building a list. The visit must not add or remove objects or components.
    template <typename T, typename Visit>
    void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const;
    // The first T on this object or its ancestors.
    template <typename T>
    T* GetComponentInParent() const;
    const ComponentList& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void RefreshActiveInHierarchy();
    void RegisterComponent(Component& component);

    World* world_;
    InternedName name_;
    InternedName tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    Transform transform_;
    ComponentList components_;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    RegisterComponent(*raw);
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_)
            return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_)
            found.push_back(typed);
    return found;
}

template <typename T, typename Visit>
void GameObject::ForEachComponentInChildren(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_)
            visit(*typed);
    for (const Transform* child : transform_.children())
        child->gameObject().ForEachComponentInChildren<T>(visit, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponentInChildren<T>([&found](T& typed) { found.push_back(&typed); }, includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace skyrun
