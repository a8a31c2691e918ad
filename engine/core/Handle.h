#pragma once
// Index + generation ids for engine objects, so stale references read as empty.
#include <cstdint>
#include <vector>

namespace skyrun {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const HandleId&) const = default;
};

class Handled;

// The table every handled object registers in; a slot's generation grows on release.
class HandleTable {
public:
    static HandleId Allocate(Handled* object);
    static void Release(HandleId id);
    // The object `id` names, or nullptr once it was released.
    static Handled* Resolve(HandleId id);

private:
    struct Slot {
        Handled* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<std::uint32_t>& freeSlots();
};

// Base of everything a Ref<T> can point at.
class Handled {
public:
    Handled() : handleId_(HandleTable::Allocate(this)) {}
    virtual ~Handled() { HandleTable::Release(handleId_); }
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    HandleId handleId() const { return handleId_; }

private:
    HandleId handleId_;
};

}  // namespace skyrun
