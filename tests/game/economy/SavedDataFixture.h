#pragma once
// A fresh in-memory preference store for each test, with the process-wide registry state of
// the store target reset, so saved-data tests neither see nor leave data.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/economy/StoreProducts.h"
#include "game/services/PluginManager.h"

namespace skyrun::test {

class SavedDataScope {
public:
    SavedDataScope() {
        Platform::SetPrefs(&prefs);
        PluginManager::Reset();
        StoreProducts::ResetToInitialValues();
        Log::SetQuiet(true);
    }
    ~SavedDataScope() {
        Log::SetQuiet(false);
        StoreProducts::ResetToInitialValues();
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

    MemoryPreferenceStore prefs;
};

class SavedDataFixture : public ::testing::Test, public SavedDataScope {};

}  // namespace skyrun::test
