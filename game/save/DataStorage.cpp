/*
 * Turns typed requests for player data into keys and values of a preference store. Helpers at the
 * top build the keys and apply the read rules for damaged values: counters are capped, indexes
 * fall back, and time stamps are created anew. DataStorage keeps no copy of the data, so objects
 * over the same store see each other's writes. RestoreMissing and HoldsAnyOf briefly install a
 * scratch store to learn which keys a callback writes, which works because Saved() asks the
 * platform for its store on each call.
 */
#include "game/save/DataStorage.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/common/EnumNames.h"
#include "game/common/KeyWords.h"
#include "game/save/PrefsNames.h"

namespace skyrun {

namespace {
constexpr std::string_view kSkipThisVersionKey = "SkipThisVersion";

// The currency's name is part of the saved key, so a change to the text EnumName gives would leave
// the old balance stored under a key that is no longer read.
std::string CurrencyKey(CurrencyName currency) {
    return "currency_" + EnumName(currency) + "_balance";
}

std::string CharacterPurchaseKey(CharacterNames character) {
    return "character_" + std::string(CharacterKeyWord(character)) + "_purchased";
}

std::string FollowerPurchaseKey(FollowerNames follower) {
    return "follower_" + std::string(FollowerKeyWord(follower)) + "_purchased";
}

// Item keys use the character's own name ("Cezar_…"), unlike the purchase key ("Caezar").
std::string ItemKey(CharacterNames owner, std::string_view itemName, std::string_view suffix) {
    return EnumName(owner) + "_" + std::string(itemName) + std::string(suffix);
}

// A value outside the enum gives an empty key, which the save and load of comfort options take as
// a sign not to touch the store.
std::string_view ComfortKey(ComfortOption option) {
    switch (option) {
        case ComfortOption::ReduceShake:
            return PrefsNames::REDUCE_SCREEN_SHAKE;
        case ComfortOption::ReduceFlashes:
            return PrefsNames::REDUCE_FLASHES;
        case ComfortOption::VibrationOff:
            return PrefsNames::VIBRATION_OFF;
    }
    return {};
}

// Uses the character's number, not its name, so renumbering CharacterNames would hand one
// character's count to another.
std::string UsedVideosKey(CharacterNames character) {
    return std::string(PrefsNames::CHARACTER_REMAINDE_VIDEOS) + "_" +
           std::to_string(static_cast<int>(character));
}

// Counters that only grow are read at most one below the limit, so the caller's next count
// (the read plus one) stops at the limit instead of wrapping to a large negative number.
int ReadCounter(IPreferenceStore& store, std::string_view key) {
    // A stored 2147483647 reads as 2147483646; the caller adds one and writes 2147483647 back, so
    // the counter stays there. Negative values pass through unchanged.
    constexpr int kHighestRead = std::numeric_limits<int>::max() - 1;
    return std::min(store.GetInt(key), kHighestRead);
}

struct SettingKey {
    std::string_view key;
    float defaultValue = 0.0f;
};

// Pairs each section with the default used when its key is absent. A number cast to the enum
// without a matching section gives nullopt, so callers must test the result before using it.
std::optional<SettingKey> KeyOf(DataStorage::SettingSections section) {
    switch (section) {
        case DataStorage::SettingSections::SFX:
            return SettingKey{PrefsNames::SFX_VOLUME, 1.0f};
        case DataStorage::SettingSections::Music:
            return SettingKey{PrefsNames::MUSIC_VOLUME, 1.0f};
        case DataStorage::SettingSections::Graphics:
            return SettingKey{PrefsNames::GRAPHICS_QUALITY, 0.5f};
    }
    return std::nullopt;
}

std::optional<std::string_view> KeyOf(CatalogueObjects page) {
    switch (page) {
        case CatalogueObjects::AirPlane:
            return PrefsNames::AIRPLANE_CATALOGUE_SHOWN;
        case CatalogueObjects::Cloud:
            return PrefsNames::CLOUD_CATALOGUE_SHOWN;
        case CatalogueObjects::Tree:
            return PrefsNames::TREE_CATALOGUE_SHOWN;
        case CatalogueObjects::Invert:
            return PrefsNames::INVERT_CATALOGUE_SHOWN;
    }
    return std::nullopt;
}

// A stored number outside [lo, hi] is damaged data: it reads as `fallback`, with a warning.
int ReadIndex(IPreferenceStore& store, std::string_view key, int lo, int hi, int fallback) {
    // The fallback is also the default for an absent key, so a new profile gets it without a
    // warning as long as it lies within the range. Both callers pass one that does.
    const int stored = store.GetInt(key, fallback);
    if (stored >= lo && stored <= hi) return stored;
    Log::Warning("saved data: key '" + std::string(key) + "' holds " + std::to_string(stored) +
                 ", outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; using " +
                 std::to_string(fallback));
    // The damaged number stays in the store, so the warning comes back on each read until a good
    // value is saved.
    return fallback;
}

// The moment stored under `key`; an absent or unreadable stamp is replaced by `now` first.
TimeStamp ReadOrCreateStamp(IPreferenceStore& store, std::string_view key, TimeStamp now) {
    // Reading can therefore write: after a first call with no stamp, later calls measure from the
    // moment of that call.
    if (store.HasKey(key)) {
        const std::string text = store.GetString(key);
        if (const std::optional<TimeStamp> stored = TimeStamp::Parse(text)) return *stored;
        Log::Warning("saved data: key '" + std::string(key) + "' holds '" + text +
                     "', not a time stamp; counting from now");
    }
    store.SetString(key, now.ToText());
    return now;
}

// Points the installed store at `scratch` for its lifetime, then back at `real`.
class ScratchPrefs {
public:
    ScratchPrefs(IPreferenceStore& real, IPreferenceStore& scratch) : real_(real) {
        // From here Saved() returns an object over the scratch store, so code that saves in the
        // usual way writes there without knowing it.
        Platform::SetPrefs(&scratch);
    }
    // Restoring in the destructor also covers an exception thrown by the callback. What gets
    // installed is the store given as `real`, so that should be the one that was installed before.
    ~ScratchPrefs() { Platform::SetPrefs(&real_); }
    // A copy would put the real store back when it died, while the first object still relied on
    // the scratch one.
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

private:
    IPreferenceStore& real_;
};

void CopyValue(IPreferenceStore& store, const std::string& key,
               const MemoryPreferenceStore::Value& value) {
    // The stored type is kept, so an int is restored as an int and a float as a float; whatever is
    // neither must be a string, since std::get throws otherwise.
    if (const int* number = std::get_if<int>(&value))
        store.SetInt(key, *number);
    else if (const float* real = std::get_if<float>(&value))
        store.SetFloat(key, *real);
    else
        store.SetString(key, std::get<std::string>(value));
}
}  // namespace

// Looks up the installed store on every call. An object made earlier keeps its own store, even
// while a scratch store is installed.
DataStorage Saved() {
    return DataStorage(Platform::Prefs());
}

PreferenceTransaction DataStorage::WritesTogether() {
    return PreferenceTransaction(store_);
}

bool DataStorage::KeepsChanges() const {
    return store_.KeepsChanges();
}

bool DataStorage::HasUnsavedChanges() const {
    return store_.HasPendingWrites();
}

void DataStorage::RestoreMissing(const std::function<void()>& writeComplete) {
    // Declared outside the inner block because it must outlive the time it is installed and is
    // read afterwards.
    MemoryPreferenceStore complete;
    {
        ScratchPrefs scratch(store_, complete);
        // The callback has to reach the data through Saved() or the platform's store. Writes
        // through a DataStorage made beforehand would go to the real store and would not be seen
        // here.
        writeComplete();
    }
    // Opened only after the scratch store is out of use, so it groups just the restored keys into
    // one commit.
    PreferenceTransaction group(store_);
    for (const auto& [key, value] : complete.Values()) {
        // If the callback writes three keys and the store has two of them, only the third is
        // copied; a balance the player has already changed is not reset to its first value.
        if (store_.HasKey(key)) continue;
        Log::Warning("saved data: first-launch key '" + key + "' was missing; restored it");
        CopyValue(store_, key, value);
    }
}

bool DataStorage::HoldsAnyOf(const std::function<void()>& writeComplete) {
    MemoryPreferenceStore complete;
    {
        // Same swap as in RestoreMissing, but only the key names matter here; the real store is
        // not written.
        ScratchPrefs scratch(store_, complete);
        writeComplete();
    }
    for (const auto& entry : complete.Values())
        if (store_.HasKey(entry.first)) return true;
    return false;
}

// Tests presence alone, unlike FirstLaunchMarkIsSet: a key holding 0 counts as a mark here but not
// there.
bool DataStorage::HasFirstLaunchMark() {
    return store_.HasKey(PrefsNames::IS_FIRST_SESSION);
}

bool DataStorage::FirstLaunchMarkIsSet() {
    return store_.GetInt(PrefsNames::IS_FIRST_SESSION, 0) != 0;
}

void DataStorage::MarkFirstLaunch() {
    store_.SetInt(PrefsNames::IS_FIRST_SESSION, 1);
}

void DataStorage::RestoreFirstLaunchMark() {
    Log::Warning("saved data: key '" + std::string(PrefsNames::IS_FIRST_SESSION) +
                 "' was missing from a played profile; restored it");
    MarkFirstLaunch();
}

bool DataStorage::HasFirstSessionSettings() {
    return store_.HasKey(PrefsNames::FIRST_SESSION_DEFAULT_SETTING);
}

void DataStorage::MarkFirstSessionSettings() {
    store_.SetInt(PrefsNames::FIRST_SESSION_DEFAULT_SETTING, 1);
}

// The 1 is only a placeholder, since IsCharacterPurchased looks for the key and not its value.
// Writing 0 would not take the purchase back.
void DataStorage::PurchasedCharacter(CharacterNames characterName) {
    store_.SetInt(CharacterPurchaseKey(characterName), 1);
}

bool DataStorage::IsCharacterPurchased(CharacterNames characterName) {
    return store_.HasKey(CharacterPurchaseKey(characterName));
}

void DataStorage::SaveSelectedCharacter(CharacterNames characterName) {
    store_.SetInt(PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX, static_cast<int>(characterName));
}

int DataStorage::LoadSelectedCharacter() {
    // A stored number equal to kCharacterCount is already one too high, so it reads as 0 with a
    // warning.
    return ReadIndex(store_, PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX, 0, kCharacterCount - 1,
                     0);
}

int DataStorage::LoadSelectedCharacterAsStored() {
    return store_.GetInt(PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX,
                         static_cast<int>(CharacterNames::Robot));
}

void DataStorage::PurchaseFollower(FollowerNames followerName) {
    store_.SetInt(FollowerPurchaseKey(followerName), 1);
}

bool DataStorage::IsFollowerPurchased(FollowerNames followerName) {
    return store_.HasKey(FollowerPurchaseKey(followerName));
}

// Stores any number as given; the range is checked when LoadSelectedFollower reads it.
void DataStorage::SaveSelectedFollower(int followerIndex) {
    store_.SetInt(PrefsNames::SELECTED_PLAYER_FOLLOWER_INDEX, followerIndex);
}

void DataStorage::SaveSelectedFollower(FollowerNames followerName) {
    SaveSelectedFollower(static_cast<int>(followerName));
}

int DataStorage::LoadSelectedFollower() {
    // None is the lower end of the range as well as the fallback, so having no follower is a valid
    // stored choice and causes no warning.
    constexpr int kNone = static_cast<int>(FollowerNames::None);
    return ReadIndex(store_, PrefsNames::SELECTED_PLAYER_FOLLOWER_INDEX, kNone, kFollowerCount - 1,
                     kNone);
}

void DataStorage::SaveAssignedItem(CharacterNames ownerName, std::string_view itemName,
                                   bool isAssigned) {
    // Written even when the item is being taken off, so any call to this method unlocks the item.
    store_.SetInt(ItemKey(ownerName, itemName, "_isUnLocked"), 1);
    store_.SetInt(ItemKey(ownerName, itemName, "_isAssigned"), isAssigned ? 1 : 0);
}

bool DataStorage::LoadAssignedItem(CharacterNames ownerName, std::string_view itemName) {
    return store_.GetInt(ItemKey(ownerName, itemName, "_isAssigned")) != 0;
}

bool DataStorage::LoadUnLockedItem(CharacterNames ownerName, std::string_view itemName) {
    return store_.GetInt(ItemKey(ownerName, itemName, "_isUnLocked")) != 0;
}

void DataStorage::SetCharacterUsedVideos(CharacterNames characterName, int videos) {
    store_.SetInt(UsedVideosKey(characterName), videos);
}

// The cap applies only to reading; SetCharacterUsedVideos stores what it is given.
int DataStorage::GetCharacterUsedVideos(CharacterNames characterName) {
    return ReadCounter(store_, UsedVideosKey(characterName));
}

int DataStorage::LoadSelectedTopAccessory() {
    return store_.GetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX);
}

void DataStorage::SaveSelectedTopAccessory(int index) {
    store_.SetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, index);
}

int DataStorage::GetCurrencyBalance(CurrencyName currencyName) {
    return store_.GetInt(CurrencyKey(currencyName));
}

void DataStorage::AddCurrencyItem(CurrencyName currencyName, int amount) {
    const std::string key = CurrencyKey(currencyName);
    // The sum is taken wide: a 32-bit overflow would turn a huge balance into a debt.
    const std::int64_t sum = std::int64_t{store_.GetInt(key)} + amount;
    const std::int64_t kept = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max());
    if (kept != sum)
        Log::Warning("saved data: key '" + key + "' would pass the 32-bit range (" +
                     std::to_string(sum) + "); keeping " + std::to_string(kept));
    store_.SetInt(key, static_cast<int>(kept));
}

void DataStorage::SaveHighscore(int highscore) {
    store_.SetInt(PrefsNames::PLAYER_HIGH_SCORE, highscore);
}

int DataStorage::GetHighscore() {
    return store_.GetInt(PrefsNames::PLAYER_HIGH_SCORE);
}

void DataStorage::SaveLastLevel(int level) {
    // Clamped on writing as well as on reading, so -1 is saved as 0 and 100001 as 100000, without
    // a warning.
    store_.SetInt(PrefsNames::LAST_LEVEL_REACHED, std::clamp(level, 0, kHighestLevel));
}

int DataStorage::GetLastLevel() {
    const int stored = store_.GetInt(PrefsNames::LAST_LEVEL_REACHED);
    // The corrected level is returned but not written back; the stored number changes only at the
    // next SaveLastLevel.
    const int kept = std::clamp(stored, 0, kHighestLevel);
    if (kept != stored)
        Log::Warning("saved data: key '" + std::string(PrefsNames::LAST_LEVEL_REACHED) +
                     "' holds level " + std::to_string(stored) + ", outside 0.." +
                     std::to_string(kHighestLevel) + "; playing level " + std::to_string(kept));
    return kept;
}

int DataStorage::GetRemainedXp() {
    return store_.GetInt(PrefsNames::REMAINED_XP, 0);
}

void DataStorage::SaveRemainedXp(int experience) {
    store_.SetInt(PrefsNames::REMAINED_XP, experience);
}

void DataStorage::SetCurrentPlayedRound(int currentPlayedRound) {
    store_.SetInt(PrefsNames::ROUNDS_PLAYED, currentPlayedRound);
}

int DataStorage::GetCurrentPlayedRound() {
    // Capped like the used videos, so the caller can add one and pass the sum to
    // SetCurrentPlayedRound without overflow.
    return ReadCounter(store_, PrefsNames::ROUNDS_PLAYED);
}

void DataStorage::SaveCurrentRewardDay(int day) {
    store_.SetInt(PrefsNames::REWARD_DAY, day);
}

int DataStorage::GetCurrentRewardDay() {
    return store_.GetInt(PrefsNames::REWARD_DAY);
}

void DataStorage::SaveLastSpinTime(TimeStamp time) {
    store_.SetString(PrefsNames::LAST_SPIN_TIME, time.ToText());
}

double DataStorage::GetSpinTime() {
    // The time is taken once and used both as the replacement stamp and as the end of the span, so
    // a missing stamp gives exactly 0 seconds and not a tiny difference between two clock
    // readings.
    const TimeStamp now = TimeStamp::Now();
    return now.SecondsSince(ReadOrCreateStamp(store_, PrefsNames::LAST_SPIN_TIME, now));
}

void DataStorage::SaveLastSessionTime(TimeStamp time) {
    store_.SetString(PrefsNames::LAST_SESSION_TIME, time.ToText());
}

int DataStorage::GetLastSessionTime() {
    const TimeStamp now = TimeStamp::Now();
    // Counts date changes, not 24-hour spans: a session at 23:50 followed by one at 00:10 gives 1,
    // while 00:10 to 23:50 on the same day gives 0.
    return now.CalendarDaysSince(ReadOrCreateStamp(store_, PrefsNames::LAST_SESSION_TIME, now));
}

float DataStorage::GetSettings(SettingSections section) {
    const std::optional<SettingKey> setting = KeyOf(section);
    // The default belongs to the section, so a player who never moved the slider gets full sound
    // volume but middle graphics quality.
    return setting ? store_.GetFloat(setting->key, setting->defaultValue) : 0.0f;
}

void DataStorage::SaveSettings(SettingSections section, float value) {
    if (const std::optional<SettingKey> setting = KeyOf(section))
        store_.SetFloat(setting->key, value);
}

void DataStorage::SaveNotificationStatus(bool enabled) {
    store_.SetInt(PrefsNames::NOTIFICATION_ENABLED, enabled ? 1 : 0);
}

bool DataStorage::LoadNotificationStatus() {
    return store_.GetInt(PrefsNames::NOTIFICATION_ENABLED) == 1;
}

void DataStorage::SaveComfortOption(ComfortOption option, bool on) {
    const std::string_view key = ComfortKey(option);
    if (!key.empty()) store_.SetInt(key, on ? 1 : 0);
}

bool DataStorage::LoadComfortOption(ComfortOption option) {
    const std::string_view key = ComfortKey(option);
    // The empty check comes first, so an unknown option is off without a read under an empty key.
    return !key.empty() && store_.GetInt(key) == 1;
}

void DataStorage::SaveRateRequestStatus(bool rated) {
    store_.SetInt(PrefsNames::RATED, rated ? 1 : 0);
}

bool DataStorage::LoadRateRequestStatus() {
    return store_.GetInt(PrefsNames::RATED) == 1;
}

void DataStorage::SaveRateRequestDisplayed(int displayed) {
    // The number is stored unchanged, yet IsRateRequestDisplayed accepts only 1, so a 2 would
    // count as not displayed.
    store_.SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, displayed);
}

bool DataStorage::IsRateRequestDisplayed() {
    return store_.GetInt(PrefsNames::STORE_REVIEW_DISPLAYED, 0) == 1;
}

bool DataStorage::GetCatalogueShownStatus(CatalogueObjects catalogueObject) {
    const std::optional<std::string_view> key = KeyOf(catalogueObject);
    // The key is tested before it is dereferenced; reading an empty optional would be undefined
    // behaviour.
    return key && store_.GetInt(*key) == 1;
}

void DataStorage::SetCatalogueShownStatus(CatalogueObjects catalogueObject) {
    if (const std::optional<std::string_view> key = KeyOf(catalogueObject)) store_.SetInt(*key, 1);
}

void DataStorage::SkipThisVersion(std::string_view version) {
    // One version is remembered at a time, so skipping another replaces it and the earlier one no
    // longer counts as skipped.
    store_.SetString(kSkipThisVersionKey, version);
}

bool DataStorage::IsSkippedThisVersion(std::string_view version) {
    return store_.GetString(kSkipThisVersionKey) == version;
}

void DataStorage::DeleteAll() {
    // Purchases, balances and the first-launch mark go too, so HasFirstLaunchMark is false
    // afterwards until the mark is written again.
    store_.DeleteAll();
}

}  // namespace skyrun
