#include "game/startup/FirstSessionContents.h"

#include "engine/core/Log.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/common/TimeStamp.h"
#include "game/save/DataStorage.h"
#include "game/startup/StartingItems.h"

namespace skyrun {

namespace {
// Points the saved data at `scratch` for its lifetime, then back at `real`.
class ScratchPrefs {
public:
    ScratchPrefs(IPreferenceStore& real, IPreferenceStore& scratch) : real_(real) {
        Platform::SetPrefs(&scratch);
    }
    ~ScratchPrefs() { Platform::SetPrefs(&real_); }
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

private:
    IPreferenceStore& real_;
};

void CopyValue(IPreferenceStore& store, const std::string& key,
               const MemoryPreferenceStore::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        store.SetInt(key, *number);
    else if (const float* real = std::get_if<float>(&value))
        store.SetFloat(key, *real);
    else
        store.SetString(key, std::get<std::string>(value));
}
}  // namespace

const FirstSessionContents FirstSessionContents::kNormal{StartingItems::kRobotItems, 5000, true};
const FirstSessionContents FirstSessionContents::kDeveloper{StartingItems::kDeveloperRobotItems,
                                                            1000, false};

void FirstSessionContents::Write() const {
    StartingItems::Give(robotItems);
    Saved().AddCurrencyItem(CurrencyName::Eraser, 50);
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, coins);
    Saved().PurchasedCharacter(CharacterNames::Robot);
    Saved().SaveSelectedCharacter(CharacterNames::Robot);
    if (!writesProgress) return;
    Saved().SaveLastLevel(0);
    Saved().SaveLastSessionTime(TimeStamp::Now());
    Saved().SaveCurrentRewardDay(0);
}

void FirstSessionContents::CompleteMissing() const {
    // The complete contents are written to a scratch store by the very code a first launch
    // runs, so the repair can never drift from it.
    IPreferenceStore& store = Platform::Prefs();
    MemoryPreferenceStore complete;
    {
        ScratchPrefs scratch(store, complete);
        Write();
    }
    PreferenceTransaction group(store);
    for (const auto& [key, value] : complete.Values()) {
        if (store.HasKey(key)) continue;
        Log::Warning("saved data: first-launch key '" + key + "' was missing; restored it");
        CopyValue(store, key, value);
    }
}

}  // namespace skyrun
