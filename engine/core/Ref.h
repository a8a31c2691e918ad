#pragma once
// A by-value reference to an engine object that reads as empty once the object is gone.
#include <cstddef>
#include <type_traits>

#include "engine/core/Assert.h"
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
    // Reaching through an empty or stale ref is a programmer error: check IsAlive first.
    T* operator->() const {
        T* object = Get();
        SKYRUN_ASSERT(object, "dereferenced an empty or destroyed Ref");
        return object;
    }
    T& operator*() const { return *operator->(); }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { id_ = {}; }
    HandleId id() const { return id_; }
    // The same live object, or both empty or destroyed.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

private:
    HandleId id_{};
};

}  // namespace skyrun
