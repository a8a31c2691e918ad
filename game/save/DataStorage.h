#pragma once
// The one facade over the saved player data: stateless static operations that read and write
// the preference store directly, so every read sees the last write.
#include <cstdint>
#include <string_view>

#include "game/common/CatalogueObjects.h"
#include "game/common/CharacterNames.h"
#include "game/common/CurrencyName.h"
#include "game/common/FollowerNames.h"
#include "game/common/TimeStamp.h"

namespace skyrun {

class DataStorage {
public:
    // Which of the three settings values an operation addresses.
    enum class SettingSections : std::int32_t { SFX = 0, Music = 1, Graphics = 2 };

    // Characters, followers and items.
    static void PurchasedCharacter(CharacterNames characterName);
    // True when the purchase key is present, whatever it holds.
    static bool IsCharacterPurchased(CharacterNames characterName);
    static void SaveSelectedCharacter(CharacterNames characterName);
    // The stored character number; 0 (Alien) when absent or not a character.
    static int LoadSelectedCharacter();
    static void PurchaseFollower(FollowerNames followerName);
    // True when the purchase key is present, whatever it holds.
    static bool IsFollowerPurchased(FollowerNames followerName);
    static void SaveSelectedFollower(int followerIndex);
    static void SaveSelectedFollower(FollowerNames followerName);
    // The stored follower number; -1 (none) when absent or not a follower.
    static int LoadSelectedFollower();
    // Unlocks the item, then marks it worn (true) or taken off (false); it stays unlocked.
    static void SaveAssignedItem(CharacterNames ownerName, std::string_view itemName,
                                 bool isAssigned);
    static bool LoadAssignedItem(CharacterNames ownerName, std::string_view itemName);
    static bool LoadUnLockedItem(CharacterNames ownerName, std::string_view itemName);
    // Rewarded videos used toward the character's item unlocks; like the rounds played, a
    // counter read at most one below the int limit so that counting on never overflows.
    static void SetCharacterUsedVideos(CharacterNames characterName, int videos);
    static int GetCharacterUsedVideos(CharacterNames characterName);

    // Currencies: a signed amount is added; callers check the balance before spending.
    static int GetCurrencyBalance(CurrencyName currencyName);
    static void AddCurrencyItem(CurrencyName currencyName, int amount);

    // Progress and counters.
    static void SaveHighscore(int highscore);
    static int GetHighscore();
    static void SaveLastLevel(int level);
    static int GetLastLevel();
    static void SetCurrentPlayedRound(int currentPlayedRound);
    static int GetCurrentPlayedRound();
    static void SaveCurrentRewardDay(int day);
    static int GetCurrentRewardDay();

    // Time stamps; a reader whose key is absent or unreadable first stores now there.
    static void SaveLastSpinTime(TimeStamp time);
    // Real seconds since the last spin time.
    static double GetSpinTime();
    static void SaveLastSessionTime(TimeStamp time);
    // Local calendar days from the last session's date to today's.
    static int GetLastSessionTime();

    // Settings and screens.
    // SFX and Music default to 1, Graphics to 0.5; another section gives 0 without reading.
    static float GetSettings(SettingSections section);
    // Writes the section's value; another section writes nothing.
    static void SaveSettings(SettingSections section, float value);
    static void SaveNotificationStatus(bool enabled);
    // True only when the stored value is exactly 1.
    static bool LoadNotificationStatus();
    static void SaveRateRequestStatus(bool rated);
    // True only when the stored value is 1.
    static bool LoadRateRequestStatus();
    // True only when the page's flag holds exactly 1; an unknown page gives false.
    static bool GetCatalogueShownStatus(CatalogueObjects catalogueObject);
    // Sets the page's flag; an unknown page writes nothing.
    static void SetCatalogueShownStatus(CatalogueObjects catalogueObject);
    static void SkipThisVersion(std::string_view version);
    // True when the skipped version text equals `version` exactly.
    static bool IsSkippedThisVersion(std::string_view version);
    // Empties the whole preference store.
    static void DeleteAll();
};

}  // namespace skyrun
