/*
 * Stores each pose relative to the parent and works out world values on demand by recursing up the
 * parent chain. Nothing is cached, so moving a parent carries its descendants along with no update
 * step. World setters convert their input into the parent's space and store only the local result.
 * Links run both ways, so parent_ and the parent's children_ must change together.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
// A quaternion that normalises to a rotation: finite and not zero (which would silently
// normalise to no turn at all).
bool IsTurn(Quat q) { return IsFinite(q) && glm::dot(q, q) > 1e-12f; }
}  // namespace

// Scale acts on a point first, then rotation, then translation: with scale 2, no turn and position
// (5,0,0), the local point (1,0,0) lands at (7,0,0).
Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
    return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (!SKYRUN_ASSERT(IsFinite(position), "transform position is not finite")) return;
    localPosition_ = position;
}

void Transform::SetLocalRotation(Quat rotation) {
    if (!SKYRUN_ASSERT(IsTurn(rotation), "transform rotation is not finite")) return;
    // Kept at unit length because turning vectors and building the matrix both assume a unit
    // quaternion.
    rotation = glm::normalize(rotation);
    localRotation_ = rotation;
}

void Transform::SetLocalScale(Vec3 scale) {
    if (!SKYRUN_ASSERT(IsFinite(scale), "transform scale is not finite")) return;
    localScale_ = scale;
}

void Transform::SetPosition(Vec3 position) {
    if (!SKYRUN_ASSERT(IsFinite(position), "transform position is not finite")) return;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
    if (!SKYRUN_ASSERT(IsTurn(rotation), "transform rotation is not finite")) return;
    rotation = glm::normalize(rotation);
    // World rotation is parent times local, so the parent's turn is undone on the left: a parent
    // at 90 degrees about Y and a wanted 120 about Y store 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : rotation;
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis up the chain: 3 under a parent of 2 gives 6.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    return Vec3(localToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(worldPoint, 1.0f));
}

void Transform::Translate(Vec3 delta, Space relativeTo) {
    // A Self delta is turned but not scaled, so its length is in world units whatever the object's
    // scale.
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 degrees, Space relativeTo) {
    const Quat turn = Euler(degrees);
    // Multiplying the turn on the right applies it about the object's own axes, on the left about
    // the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

// Cuts the links only; the local pose stays as it is, so the world pose may jump unless the caller
// restores it.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make walks up parent_, such as root(), run forever.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Warning("SetParent refused: '" + gameObject_->name() +
                     "' cannot become a child of its own descendant");
        return;
    }
    // Read before the links change, because these values are computed through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: world scale 6 under a parent of 2 stores 3. An axis
        // where the parent's scale is 0 keeps the world value, which avoids dividing by zero.
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Comes last, so anything it sets off sees the new parent and pose.
    gameObject_->RefreshActiveInHierarchy();
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after this transform is taken out: in A, B, C, moving A to 1
    // gives B, A, C. Too large an index means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Walks down one name at a time, so "a/b" takes child "a", then its child "b". The first sibling
// with a matching name is followed with no backtracking, and an empty path gives this transform
// itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject_->name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace skyrun
