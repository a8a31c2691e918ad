#pragma once
// The children a transform has now, kept while the callbacks of a walk over them re-parent or
// destroy some. The copies share one stack that nested walks grow and shrink, so switching or
// tearing down a hierarchy takes nothing from the heap once the stack has room.
#include <cstddef>

namespace skyrun {

class Transform;

class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const Transform& parent);
    ~ChildrenSnapshot();
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    std::size_t size() const { return count_; }
    Transform* operator[](std::size_t index) const;

private:
    std::size_t start_ = 0;
    std::size_t count_ = 0;
};

}  // namespace skyrun
