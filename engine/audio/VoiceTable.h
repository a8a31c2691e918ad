#pragma once
// Playing voices by id, in one array kept in id order. Ids only grow, so a new voice goes at the
// end and a lookup is a binary search; sounds that start and end all the time reuse the same
// room instead of taking a map node from the heap for every sound.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Assert.h"

namespace skyrun {

template <typename T>
class VoiceTable {
public:
    struct Entry {
        VoiceId id = 0;
        T value{};
    };

    explicit VoiceTable(std::size_t room = 64) { entries_.reserve(room); }

    T* Find(VoiceId id) { return FindIn(entries_, id); }
    const T* Find(VoiceId id) const { return FindIn(entries_, id); }
    // `id` must be above every id already in the table (voices are numbered in start order).
    void Add(VoiceId id, T value) {
        SKYRUN_ASSERT(entries_.empty() || entries_.back().id < id, "voice ids must grow");
        entries_.push_back({id, std::move(value)});
    }
    bool Erase(VoiceId id) {
        auto it = Lower(entries_, id);
        if (it == entries_.end() || it->id != id) return false;
        entries_.erase(it);
        return true;
    }
    // Removes every voice for which pred(id, value) holds, keeping the order of the others.
    template <typename Pred>
    void EraseIf(Pred pred) {
        std::erase_if(entries_, [&pred](Entry& entry) { return pred(entry.id, entry.value); });
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    template <typename Entries>
    static auto Lower(Entries& entries, VoiceId id) {
        return std::lower_bound(entries.begin(), entries.end(), id,
                                [](const Entry& entry, VoiceId key) { return entry.id < key; });
    }
    template <typename Entries>
    static auto FindIn(Entries& entries, VoiceId id) -> decltype(&entries.front().value) {
        auto it = Lower(entries, id);
        return it != entries.end() && it->id == id ? &it->value : nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace skyrun
