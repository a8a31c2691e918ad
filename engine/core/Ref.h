#pragma once
// A by-value reference to an engine object that reads as empty once the object is gone.
#include <type_traits>

#include "engine/core/Handle.h"

namespace skyrun {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : id_(object ? object->handleId() : HandleId{}) {}  // NOLINT: implicit by design
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    // The object, or nullptr when empty or destroyed.
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { id_ = {}; }
    HandleId id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }

private:
    HandleId id_{};
};

}  // namespace skyrun
