#pragma once
// A fresh in-memory preference store and session for each test, with the service registry
// emptied, so saved-data tests neither see nor leave data.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/services/PluginManager.h"
#include "game/session/FreshSession.h"

namespace skyrun::test {

class SavedDataScope {
public:
    SavedDataScope() {
        Platform::SetPrefs(&prefs);
        PluginManager::Reset();
        Log::SetQuiet(true);
    }
    ~SavedDataScope() {
        Log::SetQuiet(false);
        PluginManager::Reset();
        Platform::SetPrefs(nullptr);
    }

    int Int(const std::string& key) const {
        const auto it = prefs.Values().find(key);
        return it != prefs.Values().end() && std::holds_alternative<int>(it->second)
                   ? std::get<int>(it->second)
                   : -999999;
    }
    bool Has(const std::string& key) const { return prefs.Values().contains(key); }

    SavedDataScope(const SavedDataScope&) = delete;
    SavedDataScope& operator=(const SavedDataScope&) = delete;

    FreshSession fresh;
    MemoryPreferenceStore prefs;
};

class SavedDataFixture : public ::testing::Test, public SavedDataScope {};

}  // namespace skyrun::test
