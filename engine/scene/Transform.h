#pragma once
// An object's place in the world: local pose relative to its parent, and its ordered children.
#include <string_view>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Math.h"

namespace skyrun {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    using ChildList = std::vector<Transform*, RecyclingAllocator<Transform*>>;

    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    // Setters refuse NaN or infinite values (an assert): the object keeps its pose.
    void SetLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    // World-space pose.
    Vec3 position() const;
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    // Scale in world space, ignoring shear from rotated parents.
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    // Moves by `delta`, given in this object's own axes or in world axes.
    void Translate(Vec3 delta, Space relativeTo = Space::Self);
    // Turns by Euler angles in degrees about this object's own axes or the world's.
    void Rotate(Vec3 degrees, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    // Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const ChildList& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(childCount()); }
    // The descendant at a "/"-separated path of child names, or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;
    void DetachFromParent();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    ChildList children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = IdentityQuat();
    Vec3 localScale_{1, 1, 1};
};

}  // namespace skyrun
