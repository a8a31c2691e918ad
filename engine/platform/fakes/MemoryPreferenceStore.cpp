#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun {

template <typename T>
T MemoryPreferenceStore::Read(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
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
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
bool MemoryPreferenceStore::HasKey(std::string_view key) {
    return values_.contains(key);
}
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

}  // namespace skyrun
