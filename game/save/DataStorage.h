#pragma once
// The one way to the saved player data: an object over a preference store whose operations
// read and write the store directly, so every read sees the last write.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/platform/IPreferenceStore.h"
#include "game/common/CatalogueObjects.h"
#include "game/common/CharacterNames.h"
#include "game/common/CurrencyName.h"
#include "game/common/FollowerNames.h"
#include "game/common/TimeStamp.h"
#include "game/save/ComfortOption.h"

namespace skyrun {

class DataStorage {
public:
    // Which of the three settings values an operation addresses.
    enum class SettingSections : std::int32_t { SFX = 0, Music = 1, Graphics = 2 };

    explicit DataStorage(IPreferenceStore& store) : store_(store) {}

    // Every write made while the returned transaction lives reaches the disk in one commit.
    [[nodiscard]] PreferenceTransaction WritesTogether();
    // False when the saved data could not be opened and changes last only for this run.
    bool KeepsChanges() const;
    // True while changes wait in memory for a database another program has locked.
    bool HasUnsavedChanges() const;
    // Runs `writeComplete` against an empty scratch store standing in for the installed one,
    // then copies here, with a warning each, the keys it wrote that this store lacks; keys
    // present keep their values.
    void RestoreMissing(const std::function<void()>& writeComplete);
    // True when this store holds any key `writeComplete` writes (run against a scratch store
    // the same way): a played profile, even one that lost its first-launch mark.
    bool HoldsAnyOf(const std::function<void()>& writeComplete);

    // The first-launch mark. The start-up counts a launch as first when the key is absent;
    // the developer start when it holds no number other than 0.
    bool HasFirstLaunchMark();
    bool FirstLaunchMarkIsSet();
    void MarkFirstLaunch();
    // The same for a played profile that lost its mark, with a warning naming the key.
    void RestoreFirstLaunchMark();
    // Whether the first session's default settings were applied once already.
    bool HasFirstSessionSettings();
    void MarkFirstSessionSettings();

    // Characters, followers and items.
    void PurchasedCharacter(CharacterNames characterName);
    // True when the purchase key is present, whatever it holds.
    bool IsCharacterPurchased(CharacterNames characterName);
    void SaveSelectedCharacter(CharacterNames characterName);
    // The stored character number; 0 (Alien) when absent or not a character.
    int LoadSelectedCharacter();
    // The stored character number unchecked; the Robot's when absent.
    int LoadSelectedCharacterAsStored();
    void PurchaseFollower(FollowerNames followerName);
    // True when the purchase key is present, whatever it holds.
    bool IsFollowerPurchased(FollowerNames followerName);
    void SaveSelectedFollower(int followerIndex);
    void SaveSelectedFollower(FollowerNames followerName);
    // The stored follower number; -1 (none) when absent or not a follower.
    int LoadSelectedFollower();
    // Unlocks the item, then marks it worn (true) or taken off (false); it stays unlocked.
    void SaveAssignedItem(CharacterNames ownerName, std::string_view itemName, bool isAssigned);
    bool LoadAssignedItem(CharacterNames ownerName, std::string_view itemName);
    bool LoadUnLockedItem(CharacterNames ownerName, std::string_view itemName);
    // Rewarded videos used toward the character's item unlocks; like the rounds played, a
    // counter read at most one below the int limit so that counting on never overflows.
    void SetCharacterUsedVideos(CharacterNames characterName, int videos);
    int GetCharacterUsedVideos(CharacterNames characterName);
    // The worn top accessory's number, unchecked; 0 when absent.
    int LoadSelectedTopAccessory();
    void SaveSelectedTopAccessory(int index);

    // Currencies: a signed amount is added; callers check the balance before spending.
    int GetCurrencyBalance(CurrencyName currencyName);
    void AddCurrencyItem(CurrencyName currencyName, int amount);

    // Progress and counters.
    void SaveHighscore(int highscore);
    int GetHighscore();
    // Levels are zero-based and kept in [0, kHighestLevel]: far past any run played, and low
    // enough that the level's score and star values stay well inside int's range.
    static constexpr int kHighestLevel = 100000;
    void SaveLastLevel(int level);
    // A stored level outside that range (damaged data) is read as its nearest end, with a warning.
    int GetLastLevel();
    // The experience carried over between runs.
    int GetRemainedXp();
    void SaveRemainedXp(int experience);
    void SetCurrentPlayedRound(int currentPlayedRound);
    int GetCurrentPlayedRound();
    void SaveCurrentRewardDay(int day);
    int GetCurrentRewardDay();

    // Time stamps; a reader whose key is absent or unreadable first stores now there.
    void SaveLastSpinTime(TimeStamp time);
    // Real seconds since the last spin time.
    double GetSpinTime();
    void SaveLastSessionTime(TimeStamp time);
    // Local calendar days from the last session's date to today's.
    int GetLastSessionTime();

    // Settings and screens.
    // SFX and Music default to 1, Graphics to 0.5; another section gives 0 without reading.
    float GetSettings(SettingSections section);
    // Writes the section's value; another section writes nothing.
    void SaveSettings(SettingSections section, float value);
    void SaveNotificationStatus(bool enabled);
    // True only when the stored value is exactly 1.
    bool LoadNotificationStatus();
    void SaveComfortOption(ComfortOption option, bool on);
    // True only when the option's stored value is exactly 1; off when absent or damaged.
    bool LoadComfortOption(ComfortOption option);
    void SaveRateRequestStatus(bool rated);
    // True only when the stored value is 1.
    bool LoadRateRequestStatus();
    // The rate request's answer: 1 asks no more, 0 asks again later.
    void SaveRateRequestDisplayed(int displayed);
    // True only when the stored answer is 1.
    bool IsRateRequestDisplayed();
    // True only when the page's flag holds exactly 1; an unknown page gives false.
    bool GetCatalogueShownStatus(CatalogueObjects catalogueObject);
    // Sets the page's flag; an unknown page writes nothing.
    void SetCatalogueShownStatus(CatalogueObjects catalogueObject);
    void SkipThisVersion(std::string_view version);
    // True when the skipped version text equals `version` exactly.
    bool IsSkippedThisVersion(std::string_view version);
    // Empties the whole preference store.
    void DeleteAll();

private:
    IPreferenceStore& store_;
};

// The saved data of the preference store the platform has installed.
DataStorage Saved();

}  // namespace skyrun
