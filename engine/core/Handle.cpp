/*
 * Hands out index and generation pairs for objects and turns them back into pointers. Releasing a
 * slot bumps its generation before the index joins the free list, so ids of the earlier object
 * stop matching once the slot is reused.
 */
#include "engine/core/Handle.h"

namespace skyrun {

namespace {
// Room for a few scenes' worth of objects, so objects made and freed in play do not grow the
// table's lists.
constexpr std::size_t kExpectedHandles = 8192;
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> table = [] {
        std::vector<Slot> room(1);  // slot 0 stays empty
        room.reserve(kExpectedHandles);
        return room;
    }();
    return table;
}

std::vector<std::uint32_t>& HandleTable::freeSlots() {
    static std::vector<std::uint32_t> list = [] {
        std::vector<std::uint32_t> room;
        room.reserve(kExpectedHandles);
        return room;
    }();
    return list;
}

HandleId HandleTable::Allocate(Handled* object) {
    auto& table = slots();
    auto& free = freeSlots();
    std::uint32_t index = 0;
    if (!free.empty()) {
        // The most recently released slot is reused first.
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.size());
        table.push_back({});
    }
    table[index].object = object;
    return {index, table[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& table = slots();
    if (id.index == 0 || id.index >= table.size()) return;
    Slot& slot = table[id.index];
    // A second release of the same id fails this match, which keeps its index from entering the
    // free list twice.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    // Wrapping past 4294967295 skips 0, the generation of a default id.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots().push_back(id.index);
}

Handled* HandleTable::Resolve(HandleId id) {
    const auto& table = slots();
    if (id.index == 0 || id.index >= table.size()) return nullptr;
    const Slot& slot = table[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace skyrun
