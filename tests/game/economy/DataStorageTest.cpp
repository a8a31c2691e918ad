/*
 * Pins down the stored form of the saved data: the key, type and value each write leaves behind,
 * and what reads make of absent, odd or damaged values. Tests either write through Saved() and
 * inspect prefs directly, or plant a raw value in prefs and read it through Saved(), so reader and
 * writer cannot agree on a wrong key unnoticed. Keys are spelled out as literals for the same
 * reason: a changed spelling would orphan data already saved. Tests that depend on time fix the
 * clock, and the time zone where local time matters, before they make or read a stamp.
 */
#include "game/save/DataStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/common/ClockScopes.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/PrefsNames.h"
#include "game/services/ReviewManager.h"
#include "game/session/GameSession.h"

namespace skyrun {
namespace {

using Value = MemoryPreferenceStore::Value;
using Contents = std::map<std::string, Value, std::less<>>;
using test::ScopedTimeZone;
using test::ScopedWallClock;
using test::Utc;

// prefs, Int and Has come from the fixture. Int gives -999999 for a key that is absent or holds
// another type, so a value stored with the wrong type fails a comparison too.
class DataStorageTest : public test::SavedDataFixture {};

TEST_F(DataStorageTest, FreshStoreReadsTheDefaults) {
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Saved().GetCurrencyBalance(static_cast<CurrencyName>(c)), 0);
    EXPECT_EQ(Saved().GetHighscore(), 0);
    EXPECT_EQ(Saved().GetLastLevel(), 0);
    EXPECT_EQ(Saved().GetCurrentPlayedRound(), 0);
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 0);
    EXPECT_EQ(Saved().LoadSelectedCharacter(), 0);
    // The default -1 keeps an absent follower selection apart from a saved index 0, while an
    // absent character selection reads as 0.
    EXPECT_EQ(Saved().LoadSelectedFollower(), -1);
    EXPECT_EQ(Saved().GetCharacterUsedVideos(CharacterNames::Mozart), 0);
    // The two volumes start at full and graphics at half, so the sections do not share one
    // default.
    EXPECT_FLOAT_EQ(Saved().GetSettings(DataStorage::SettingSections::SFX), 1.0f);
    EXPECT_FLOAT_EQ(Saved().GetSettings(DataStorage::SettingSections::Music), 1.0f);
    EXPECT_FLOAT_EQ(Saved().GetSettings(DataStorage::SettingSections::Graphics), 0.5f);
    EXPECT_FALSE(Saved().LoadNotificationStatus());
    EXPECT_FALSE(Saved().LoadRateRequestStatus());
    for (const ComfortOption option :
         {ComfortOption::ReduceShake, ComfortOption::ReduceFlashes, ComfortOption::VibrationOff})
        EXPECT_FALSE(Saved().LoadComfortOption(option));
    for (int page = 0; page < 4; ++page)
        EXPECT_FALSE(Saved().GetCatalogueShownStatus(static_cast<CatalogueObjects>(page)));
    EXPECT_FALSE(Saved().IsCharacterPurchased(CharacterNames::Robot));
    EXPECT_FALSE(Saved().IsFollowerPurchased(FollowerNames::Alien));
    EXPECT_FALSE(Saved().LoadAssignedItem(CharacterNames::Robot, "Propler"));
    EXPECT_FALSE(Saved().LoadUnLockedItem(CharacterNames::Robot, "Propler"));
    EXPECT_FALSE(Saved().IsSkippedThisVersion("1.0"));
    // Comes last so that a key created by one of the reads above is caught. GetSpinTime and
    // GetLastSessionTime are not among them, because they do store a stamp on their first read;
    // their own tests cover that.
    EXPECT_TRUE(prefs.Values().empty()) << "reading must not write";
}

// Comparing the complete contents, not just one key, also catches stray extra keys. The values are
// variants, so an int 1 and a float 1.0 are different.
TEST_F(DataStorageTest, EachWriterStoresExactlyItsKeyTypeAndValue) {
    using S = DataStorage::SettingSections;
    struct Case {
        const char* what;
        std::function<void()> write;
        Contents expected;
    };
    // Some rows fix details that look like slips but are part of the stored format: Cezar's
    // purchase key says "Caezar" while his item keys say "Cezar", and used videos are filed by
    // character number, Yokozu being 8. A setting section 3 or catalogue page 7 must store
    // nothing. SaveAssignedItem writes two keys, and unlocks the item even when it is being taken
    // off.
    const Case cases[] = {
        {"PurchasedCharacter",
         [] { Saved().PurchasedCharacter(CharacterNames::Cezar); },
         {{"character_Caezar_purchased", 1}}},
        {"SaveSelectedCharacter",
         [] { Saved().SaveSelectedCharacter(CharacterNames::Viking); },
         {{"selected_player_character_index", 7}}},
        {"PurchaseFollower",
         [] { Saved().PurchaseFollower(FollowerNames::Poop); },
         {{"follower_Poop_purchased", 1}}},
        {"SaveSelectedFollower(int)",
         [] { Saved().SaveSelectedFollower(3); },
         {{"selected_player_follower_index", 3}}},
        {"SaveSelectedFollower(name)",
         [] { Saved().SaveSelectedFollower(FollowerNames::Kiss); },
         {{"selected_player_follower_index", 8}}},
        {"SetCharacterUsedVideos",
         [] { Saved().SetCharacterUsedVideos(CharacterNames::Yokozu, 4); },
         {{"remained_videos_8", 4}}},
        {"SetCharacterUsedVideos Alien",
         [] { Saved().SetCharacterUsedVideos(CharacterNames::Alien, 1); },
         {{"remained_videos_0", 1}}},
        {"AddCurrencyItem Eraser",
         [] { Saved().AddCurrencyItem(CurrencyName::Eraser, 7); },
         {{"currency_Eraser_balance", 7}}},
        {"AddCurrencyItem KiroCoin",
         [] { Saved().AddCurrencyItem(CurrencyName::KiroCoin, 9); },
         {{"currency_KiroCoin_balance", 9}}},
        {"AddCurrencyItem SpinnerTicket",
         [] { Saved().AddCurrencyItem(CurrencyName::SpinnerTicket, -2); },
         {{"currency_SpinnerTicket_balance", -2}}},
        {"SaveHighscore", [] { Saved().SaveHighscore(1234); }, {{"player_highscore", 1234}}},
        {"SaveLastLevel", [] { Saved().SaveLastLevel(6); }, {{"last_level_reached", 6}}},
        {"SetCurrentPlayedRound", [] { Saved().SetCurrentPlayedRound(3); }, {{"rounds_played", 3}}},
        {"SaveCurrentRewardDay", [] { Saved().SaveCurrentRewardDay(5); }, {{"reward_day", 5}}},
        {"SaveSettings SFX", [] { Saved().SaveSettings(S::SFX, 0.25f); }, {{"sfx_volume", 0.25f}}},
        {"SaveSettings Music",
         [] { Saved().SaveSettings(S::Music, 0.75f); },
         {{"music_volume", 0.75f}}},
        {"SaveSettings Graphics",
         [] { Saved().SaveSettings(S::Graphics, 1.0f); },
         {{"graphics_quality", 1.0f}}},
        {"SaveSettings other", [] { Saved().SaveSettings(static_cast<S>(3), 1.0f); }, {}},
        {"SaveNotificationStatus on",
         [] { Saved().SaveNotificationStatus(true); },
         {{"notification_enabled", 1}}},
        {"SaveNotificationStatus off",
         [] { Saved().SaveNotificationStatus(false); },
         {{"notification_enabled", 0}}},
        {"SaveRateRequestStatus", [] { Saved().SaveRateRequestStatus(true); }, {{"rated", 1}}},
        {"SaveComfortOption ReduceShake",
         [] { Saved().SaveComfortOption(ComfortOption::ReduceShake, true); },
         {{"reduce_screen_shake", 1}}},
        {"SaveComfortOption ReduceFlashes off",
         [] { Saved().SaveComfortOption(ComfortOption::ReduceFlashes, false); },
         {{"reduce_flashes", 0}}},
        {"SaveComfortOption VibrationOff",
         [] { Saved().SaveComfortOption(ComfortOption::VibrationOff, true); },
         {{"vibration_off", 1}}},
        {"Catalogue AirPlane",
         [] { Saved().SetCatalogueShownStatus(CatalogueObjects::AirPlane); },
         {{"airplane_catalogue_shown", 1}}},
        {"Catalogue Cloud",
         [] { Saved().SetCatalogueShownStatus(CatalogueObjects::Cloud); },
         {{"cloud_catalogue_shown", 1}}},
        {"Catalogue Tree",
         [] { Saved().SetCatalogueShownStatus(CatalogueObjects::Tree); },
         {{"tree_catalogue_shown", 1}}},
        {"Catalogue Invert",
         [] { Saved().SetCatalogueShownStatus(CatalogueObjects::Invert); },
         {{"invert_catalogue_shown", 1}}},
        {"Catalogue 7",
         [] { Saved().SetCatalogueShownStatus(static_cast<CatalogueObjects>(7)); },
         {}},
        {"SkipThisVersion",
         [] { Saved().SkipThisVersion("1.4.2"); },
         {{"SkipThisVersion", std::string("1.4.2")}}},
        {"SaveLastSpinTime",
         [] { Saved().SaveLastSpinTime(TimeStamp::FromInstant(Utc(2024, 1, 1))); },
         {{"last_spin_time", std::string("-8584975396854775808")}}},
        {"SaveLastSessionTime",
         [] { Saved().SaveLastSessionTime(TimeStamp::FromInstant(Utc(2024, 1, 1))); },
         {{"last_session_time", std::string("-8584975396854775808")}}},
        {"SaveAssignedItem on",
         [] { Saved().SaveAssignedItem(CharacterNames::Cezar, "HeadBand05", true); },
         {{"Cezar_HeadBand05_isUnLocked", 1}, {"Cezar_HeadBand05_isAssigned", 1}}},
        {"SaveAssignedItem off",
         [] { Saved().SaveAssignedItem(CharacterNames::Vampire, "Bow Tie", false); },
         {{"Vampire_Bow Tie_isUnLocked", 1}, {"Vampire_Bow Tie_isAssigned", 0}}},
        {"MarkFirstLaunch", [] { Saved().MarkFirstLaunch(); }, {{"is_first_session", 1}}},
        {"MarkFirstSessionSettings",
         [] { Saved().MarkFirstSessionSettings(); },
         {{"fist_session_settings", 1}}},
        {"SaveRateRequestDisplayed",
         [] { Saved().SaveRateRequestDisplayed(1); },
         {{"store_review_displayed", 1}}},
        {"SaveSelectedTopAccessory",
         [] { Saved().SaveSelectedTopAccessory(2); },
         {{"selectedTopAccessory", 2}}},
        {"SaveRemainedXp", [] { Saved().SaveRemainedXp(870); }, {{"xp_count", 870}}},
    };
    for (const Case& c : cases) {
        // The store is emptied before each write, so the expected map is all there is. It also
        // makes the currency rows start from an absent balance: adding 7 leaves exactly 7.
        prefs.DeleteAll();
        c.write();
        EXPECT_EQ(prefs.Values(), c.expected) << c.what;
    }
}

TEST_F(DataStorageTest, ReadersApplyTheirExactTestsToStoredValues) {
    // Purchases are tested by the presence of the key, whatever its value, so even a stored 0
    // means bought.
    prefs.SetInt("character_Caezar_purchased", 0);
    EXPECT_TRUE(Saved().IsCharacterPurchased(CharacterNames::Cezar)) << "presence counts";
    EXPECT_FALSE(Saved().IsCharacterPurchased(CharacterNames::Alien));
    prefs.SetInt("follower_Dumb_purchased", 0);
    EXPECT_TRUE(Saved().IsFollowerPurchased(FollowerNames::Dumb));
    // The on/off flags here compare with exactly 1. A 2 would pass a "not zero" test, so it tells
    // the two rules apart.
    prefs.SetInt("notification_enabled", 2);
    EXPECT_FALSE(Saved().LoadNotificationStatus()) << "only exactly 1 is on";
    prefs.SetInt("rated", 2);
    EXPECT_FALSE(Saved().LoadRateRequestStatus());
    prefs.SetInt("tree_catalogue_shown", 2);
    EXPECT_FALSE(Saved().GetCatalogueShownStatus(CatalogueObjects::Tree));
    // A page outside the known ones reads as not shown, matching the writer, which stores nothing
    // for it.
    EXPECT_FALSE(Saved().GetCatalogueShownStatus(static_cast<CatalogueObjects>(7)));
    // Item flags follow the other rule: any value but 0 is on, so both 2 and -1 read as true.
    prefs.SetInt("Robot_Anten_isAssigned", 2);
    prefs.SetInt("Robot_Anten_isUnLocked", -1);
    EXPECT_TRUE(Saved().LoadAssignedItem(CharacterNames::Robot, "Anten")) << "not 0 is on";
    EXPECT_TRUE(Saved().LoadUnLockedItem(CharacterNames::Robot, "Anten"));
    // An unknown section reads as 0, not as one of the defaults 1.0 or 0.5.
    EXPECT_FLOAT_EQ(Saved().GetSettings(static_cast<DataStorage::SettingSections>(5)), 0.0f);
    Saved().SkipThisVersion("1.2");
    EXPECT_TRUE(Saved().IsSkippedThisVersion("1.2"));
    // Versions are compared as text, not as numbers: "1.2.0" and "1.20" are not the skipped "1.2".
    EXPECT_FALSE(Saved().IsSkippedThisVersion("1.2.0"));
    EXPECT_FALSE(Saved().IsSkippedThisVersion("1.20"));
    // The first-launch mark: the start-up asks for the key, the developer start for a number.
    EXPECT_FALSE(Saved().HasFirstLaunchMark());
    // Text under a key meant for a number separates the two questions: the key is present, so
    // there is a mark, but it is not the number 1, so the mark is not set.
    prefs.SetString("is_first_session", "damaged");
    EXPECT_TRUE(Saved().HasFirstLaunchMark());
    EXPECT_FALSE(Saved().FirstLaunchMarkIsSet());
    prefs.SetInt("is_first_session", 1);
    EXPECT_TRUE(Saved().FirstLaunchMarkIsSet());
    prefs.SetInt("store_review_displayed", 2);
    EXPECT_FALSE(Saved().IsRateRequestDisplayed()) << "only exactly 1 asks no more";
    // This reader differs from LoadSelectedCharacter twice: an absent key gives 5 instead of 0,
    // and an out-of-range index such as 42 comes back as it is instead of being replaced by the
    // default.
    EXPECT_EQ(Saved().LoadSelectedCharacterAsStored(), 5) << "the Robot when absent";
    prefs.SetInt("selected_player_character_index", 42);
    EXPECT_EQ(Saved().LoadSelectedCharacterAsStored(), 42) << "unchecked";
}

TEST_F(DataStorageTest, RestoringMissingKeysKeepsWhatIsThereAndAddsTheRest) {
    prefs.SetInt("currency_KiroCoin_balance", 77);
    LogCapture log;
    // The callback's writes go to a scratch store, and only keys the real store lacks are taken
    // over. Had AddCurrencyItem reached the real store, the balance would be 77 + 5000 = 5077; it
    // stays 77, and last_level_reached is the one key added.
    Saved().RestoreMissing([] {
        Saved().AddCurrencyItem(CurrencyName::KiroCoin, 5000);
        Saved().SaveLastLevel(0);
    });
    EXPECT_EQ(prefs.Values(),
              (Contents{{"currency_KiroCoin_balance", 77}, {"last_level_reached", 0}}));
    // One warning for the one restored key; the key that was already there causes none.
    EXPECT_EQ(log.CountWarnings(), 1);
    EXPECT_TRUE(log.Contains("'last_level_reached' was missing"));
    // The real store must be installed again afterwards, or later saves would go to the scratch
    // store and be lost.
    EXPECT_EQ(&Platform::Prefs(), &prefs) << "the scratch store is gone again";
}

TEST_F(DataStorageTest, TakingAnItemOffKeepsItUnlocked) {
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bow Tie", true);
    // The second save sets the assigned flag to 0 but writes the unlocked flag as 1 again, so an
    // item can be put back on without unlocking it anew.
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bow Tie", false);
    EXPECT_TRUE(Saved().LoadUnLockedItem(CharacterNames::Vampire, "Bow Tie"));
    EXPECT_FALSE(Saved().LoadAssignedItem(CharacterNames::Vampire, "Bow Tie"));
    // Item keys begin with the character, so what the Vampire unlocks stays locked for Cezar.
    EXPECT_FALSE(Saved().LoadUnLockedItem(CharacterNames::Cezar, "Bow Tie"));
}

TEST_F(DataStorageTest, CurrencyAddsSignedAmountsWithoutFloorAndSaturatesAtIntRange) {
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 1000);
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, -3000);
    // 1000 - 3000 = -2000: the balance may go negative, so a caller that must not overspend has to
    // check the balance first.
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), -2000);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), 0);

    LogCapture log;
    // Planted 647 below the int limit, so adding 1000 would pass it by 353. The sum must stop at
    // 2147483647 and not wrap to a negative balance, with one warning that names the key.
    prefs.SetInt("currency_Eraser_balance", 2147483000);
    Saved().AddCurrencyItem(CurrencyName::Eraser, 1000);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), 2147483647);
    EXPECT_EQ(log.CountWarnings("currency_Eraser_balance"), 1);
}

TEST_F(DataStorageTest, CountersThatOnlyGrowStopAtTheLimit) {
    // The callers count on with read + 1; at the limit that must stay the limit.
    const int kMax = std::numeric_limits<int>::max();
    // From kMax - 1 the step reaches the limit normally. From kMax, read + 1 would overflow in the
    // caller, so the reader has to return less than what is stored: kMax - 1, which plus 1 is the
    // limit again.
    for (const int stored : {kMax - 1, kMax}) {
        SCOPED_TRACE(stored);
        Saved().SetCurrentPlayedRound(stored);
        Saved().SetCurrentPlayedRound(Saved().GetCurrentPlayedRound() + 1);
        EXPECT_EQ(Int("rounds_played"), kMax);
        Saved().SetCharacterUsedVideos(CharacterNames::Viking, stored);
        Saved().SetCharacterUsedVideos(CharacterNames::Viking,
                                       Saved().GetCharacterUsedVideos(CharacterNames::Viking) + 1);
        // Viking is character 7, and the used-video count is kept under that number.
        EXPECT_EQ(Int("remained_videos_7"), kMax);
    }
    Saved().SetCurrentPlayedRound(41);
    EXPECT_EQ(Saved().GetCurrentPlayedRound(), 41) << "ordinary counts read unchanged";
}

TEST_F(DataStorageTest, RatedIsAlwaysTrueOnTarvinoAndroid) {
    // On this store IsRated answers true by itself, whatever is saved. The saved flag is checked
    // as still false, so switching to another store brings back the player's real answer.
    Session().targetAppStore = TargetAppstore::Tarvino_Android;
    EXPECT_TRUE(ReviewManager::IsRated());
    EXPECT_FALSE(Saved().LoadRateRequestStatus()) << "the rule is the store's, not saved";
    Session().targetAppStore = TargetAppstore::Tarvino_iOS;
    EXPECT_FALSE(ReviewManager::IsRated());
    // On the other store the saved flag decides, so IsRated turns true only after this save.
    Saved().SaveRateRequestStatus(true);
    EXPECT_TRUE(ReviewManager::IsRated());
}

TEST_F(DataStorageTest, DamagedSelectionsReadAsTheirDefaultsWithAWarning) {
    LogCapture log;
    // 42 and -7 are not valid indices. Each reader replaces its bad value with the default for an
    // absent key and logs one warning, which makes two.
    prefs.SetInt("selected_player_character_index", 42);
    prefs.SetInt("selected_player_follower_index", -7);
    EXPECT_EQ(Saved().LoadSelectedCharacter(), 0);
    EXPECT_EQ(Saved().LoadSelectedFollower(), -1);
    EXPECT_EQ(log.CountWarnings(), 2);
    // Dumb is follower 9 and Yokozu character 8; high but valid indices must pass the range check
    // unchanged.
    Saved().SaveSelectedFollower(FollowerNames::Dumb);
    Saved().SaveSelectedCharacter(CharacterNames::Yokozu);
    EXPECT_EQ(Saved().LoadSelectedFollower(), 9);
    EXPECT_EQ(Saved().LoadSelectedCharacter(), 8);
}

TEST_F(DataStorageTest, SpinTimeStartsCountingOnFirstReadAndCountsRealSeconds) {
    ScopedTimeZone tz("Europe/Berlin");
    // 00:40 UTC is 01:40 in Berlin, twenty minutes before the clocks there jump from 02:00 to
    // 03:00.
    ScopedWallClock clock(Utc(2024, 3, 31, 0, 40));
    // With no stamp stored, the first read saves the current time and returns 0. Later reads leave
    // that stamp alone, which is why the seconds add up below.
    EXPECT_DOUBLE_EQ(Saved().GetSpinTime(), 0.0);
    ASSERT_TRUE(Has("last_spin_time"));
    EXPECT_EQ(prefs.GetString("last_spin_time"),
              TimeStamp::FromInstant(Utc(2024, 3, 31, 0, 40)).ToText());
    clock.Advance(std::chrono::seconds(60));
    EXPECT_DOUBLE_EQ(Saved().GetSpinTime(), 60.0);
    // Across the spring-forward change one real hour stays one hour.
    clock.Advance(std::chrono::seconds(3540));
    // 60 + 3540 = 3600 seconds have passed, although the local clock went from 01:40 to 03:40.
    // Subtracting local times would give two hours.
    EXPECT_DOUBLE_EQ(Saved().GetSpinTime(), 3600.0);
}

TEST_F(DataStorageTest, SpinSkipStampThreeHoursBackCountsThreeHours) {
    ScopedWallClock clock(Utc(2024, 6, 1, 12, 0));
    // The stamp is set to 09:00 while the clock stands at 12:00, so 10800 seconds count as passed.
    // The key exists now, so the read does not start from 0.
    Saved().SaveLastSpinTime(TimeStamp::Now().AddSeconds(-3 * 3600.0));
    EXPECT_DOUBLE_EQ(Saved().GetSpinTime(), 3 * 3600.0);
}

TEST_F(DataStorageTest, UnreadableStampIsRewrittenAsNowWithAWarning) {
    ScopedWallClock clock(Utc(2024, 6, 1, 12, 0));
    // Taken after the clock is fixed, so the stamp rewritten later has exactly the same text.
    const std::string now = TimeStamp::Now().ToText();
    for (const char* key : {"last_spin_time", "last_session_time"}) {
        prefs.SetString(key, "yesterday");
        // A new capture for each key, so the warning of the first round is not counted in the
        // second.
        LogCapture log;
        // The two readers use different units, seconds as a double and days as an integer, but
        // handle damage alike: they return 0 and replace the text with the current time, so
        // counting can go on from there.
        if (std::string(key) == "last_spin_time") {
            EXPECT_DOUBLE_EQ(Saved().GetSpinTime(), 0.0);
        } else {
            EXPECT_EQ(Saved().GetLastSessionTime(), 0);
        }
        EXPECT_EQ(prefs.GetString(key), now) << key;
        EXPECT_EQ(log.CountWarnings(key), 1) << key;
    }
}

TEST_F(DataStorageTest, LastSessionCountsLocalCalendarDays) {
    // Must be set before any stamp is built from local time, since both the conversion and the day
    // boundaries depend on the zone.
    ScopedTimeZone tz("America/New_York");
    struct Case {
        int day, hour, minute;  // of the stored session, local time
        int nowMonth, nowDay, nowHour;
        int year;
        int days;
    };
    // Stored in December 2024 (or the given year); now on the given date.
    const Case cases[] = {
        {20, 0, 5, 12, 20, 23, 2024, 0},   // earlier the same day
        {19, 23, 59, 12, 20, 0, 2024, 1},  // 23:59 the day before
        {31, 22, 0, 1, 1, 1, 2024, 1},     // 31 December to 1 January
        {20, 12, 0, 12, 27, 12, 2024, 7},
    };
    // Calendar dates are compared, not spans of 24 hours: 00:05 to 23:00 on 20 December is almost
    // 23 hours but 0 days, while 23:59 on the 19th to 00:00 on the 20th is one minute but 1 day.
    for (const Case& c : cases) {
        const auto stored = TimeStamp::FromLocalTime(c.year, 12, c.day, c.hour, c.minute, 0);
        // The stored month is December, so an earlier month for "now" means the following year: 31
        // December 2024 is followed by 1 January 2025.
        const int nowYear = c.nowMonth < 12 ? c.year + 1 : c.year;
        const auto now = TimeStamp::FromLocalTime(nowYear, c.nowMonth, c.nowDay, c.nowHour, 0, 0);
        ASSERT_TRUE(stored && now);
        Saved().SaveLastSessionTime(*stored);
        // The fake clock takes a system_clock time, so the ticks are shifted to the Unix epoch and
        // divided down to seconds. The built times have no fraction of a second to lose.
        ScopedWallClock clock(std::chrono::system_clock::time_point(std::chrono::seconds(
            (now->UniversalTicks() - TimeStamp::kUnixEpochTicks) / TimeStamp::kTicksPerSecond)));
        EXPECT_EQ(Saved().GetLastSessionTime(), c.days) << c.day << " " << c.hour;
    }
}

TEST_F(DataStorageTest, LastSessionReadCreatesItsKeyAsToday) {
    ScopedWallClock clock(Utc(2024, 6, 1, 12, 0));
    // As with the spin time, the first read stores the current stamp and returns 0, so this getter
    // writes to the store.
    EXPECT_EQ(Saved().GetLastSessionTime(), 0);
    EXPECT_EQ(prefs.GetString("last_session_time"), TimeStamp::Now().ToText());
}

TEST_F(DataStorageTest, DeleteAllEmptiesTheStore) {
    Saved().SaveHighscore(5);
    // A key that DataStorage does not know shows that the whole store is cleared, not just a list
    // of known keys.
    prefs.SetString("anything", "x");
    Saved().DeleteAll();
    EXPECT_TRUE(prefs.Values().empty());
}

// Spellings such as "fist_session_settings" are what existing saves contain, so they have to stay
// even where they look misspelt. "remained_videos" is only the start of a key; the character
// number is added to it, as in remained_videos_8.
TEST(PrefsNamesTest, EveryFieldKeepsItsStoredSpelling) {
    const std::pair<std::string_view, const char*> cases[] = {
        {PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, "selectedTopAccessory"},
        {PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX, "selected_player_character_index"},
        {PrefsNames::SELECTED_PLAYER_FOLLOWER_INDEX, "selected_player_follower_index"},
        {PrefsNames::CHARACTER_REMAINDE_VIDEOS, "remained_videos"},
        {PrefsNames::PLAYER_HIGH_SCORE, "player_highscore"},
        {PrefsNames::LAST_LEVEL_REACHED, "last_level_reached"},
        {PrefsNames::REMAINED_XP, "xp_count"},
        {PrefsNames::IS_FIRST_SESSION, "is_first_session"},
        {PrefsNames::LAST_SPIN_TIME, "last_spin_time"},
        {PrefsNames::SFX_VOLUME, "sfx_volume"},
        {PrefsNames::MUSIC_VOLUME, "music_volume"},
        {PrefsNames::GRAPHICS_QUALITY, "graphics_quality"},
        {PrefsNames::NOTIFICATION_ENABLED, "notification_enabled"},
        {PrefsNames::RATED, "rated"},
        {PrefsNames::FIRST_SESSION_DEFAULT_SETTING, "fist_session_settings"},
        {PrefsNames::ROUNDS_PLAYED, "rounds_played"},
        {PrefsNames::LAST_SESSION_TIME, "last_session_time"},
        {PrefsNames::REWARD_DAY, "reward_day"},
        {PrefsNames::STORE_REVIEW_DISPLAYED, "store_review_displayed"},
        {PrefsNames::AIRPLANE_CATALOGUE_SHOWN, "airplane_catalogue_shown"},
        {PrefsNames::CLOUD_CATALOGUE_SHOWN, "cloud_catalogue_shown"},
        {PrefsNames::TREE_CATALOGUE_SHOWN, "tree_catalogue_shown"},
        {PrefsNames::INVERT_CATALOGUE_SHOWN, "invert_catalogue_shown"},
    };
    // The field is a string_view, so this compares the characters, not the addresses.
    for (const auto& [field, key] : cases) EXPECT_EQ(field, key);
}

}  // namespace
}  // namespace skyrun
