/*
 * Keeps typed values in a map and counts how often a disk would have been synced. Setters and
 * deletions change the map and then call Wrote, which counts at once outside a group but only
 * marks an open one; the outermost EndGroup turns that mark into a single count.
 */
#include "engine/platform/fakes/MemoryPreferenceStore.h"

#include "engine/core/Assert.h"

namespace skyrun {

template <typename T>
T MemoryPreferenceStore::Read(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Stored types aren't converted: an int 3 read as a float gives the caller's default.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

template <typename T>
void MemoryPreferenceStore::Write(std::string_view key, T value) {
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    Wrote();
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key, defaultValue);
}
float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue);
}
std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    // An owned string is passed so that Write stores the alternative GetString looks for.
    Write(key, std::string(value));
}
bool MemoryPreferenceStore::HasKey(std::string_view key) {
    return values_.contains(key);
}
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Deleting an absent key still counts as a write.
    Wrote();
}
void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
    Wrote();
}

void MemoryPreferenceStore::BeginGroup() {
    // Only the outermost group clears the mark, so a nested one can't forget an earlier write.
    // Three writes spread over two nested groups raise the count by one.
    if (groupDepth_++ == 0) groupWrote_ = false;
}
void MemoryPreferenceStore::EndGroup() {
    if (!SKYRUN_ASSERT(groupDepth_ > 0, "EndGroup without a matching BeginGroup")) return;
    if (--groupDepth_ == 0 && groupWrote_) ++syncCount_;
}
void MemoryPreferenceStore::Wrote() {
    if (groupDepth_ > 0)
        groupWrote_ = true;
    else
        ++syncCount_;
}

}  // namespace skyrun
