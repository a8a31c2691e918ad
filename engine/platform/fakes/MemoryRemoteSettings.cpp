/*
 * Answers integer settings from a map and logs each key asked for, including those that fall back
 * to the default.
 */
#include "engine/platform/fakes/MemoryRemoteSettings.h"

namespace skyrun {

int MemoryRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    requests_.emplace_back(key);
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void MemoryRemoteSettings::Set(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

}  // namespace skyrun
