#include "engine/scene/ChildrenSnapshot.h"

#include <vector>

#include "engine/scene/Transform.h"

namespace skyrun {

namespace {
// Snapshots end in the reverse order they were taken, so each one owns the top of the stack.
std::vector<Transform*>& Stack() {
    static std::vector<Transform*> stack = [] {
        std::vector<Transform*> room;
        room.reserve(256);
        return room;
    }();
    return stack;
}
}  // namespace

ChildrenSnapshot::ChildrenSnapshot(const Transform& parent) : start_(Stack().size()) {
    const Transform::ChildList& children = parent.children();
    Stack().insert(Stack().end(), children.begin(), children.end());
    count_ = children.size();
}

ChildrenSnapshot::~ChildrenSnapshot() { Stack().resize(start_); }

Transform* ChildrenSnapshot::operator[](std::size_t index) const { return Stack()[start_ + index]; }

}  // namespace skyrun
