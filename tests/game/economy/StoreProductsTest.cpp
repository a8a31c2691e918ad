/*
 * Checks the prices and free pack amounts in force at process start, after start-up and after
 * remote settings are applied. The amounts are process-wide and reached through static functions,
 * so what one case sets stays until something resets it; the loops over stores therefore reset
 * first. A test sets up a state, reads both price tables back through the public lookups and
 * compares them whole with the expected tables. Remote values come from an in-memory settings
 * object that also records the names it was asked for.
 */
#include "game/economy/StoreProducts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/platform/fakes/MemoryRemoteSettings.h"
#include "game/economy/SavedDataFixture.h"
#include "game/session/GameSession.h"

namespace skyrun {
namespace {

using CharacterTable = std::array<int, kCharacterCount>;
using FollowerTable = std::array<int, kFollowerCount>;

// Positions follow the numeric values of CharacterNames, so reordering that enum breaks the
// comparison. The 28500 at index 2 is Caesar's price, and the 0 at index 5 is Robot's.
constexpr CharacterTable kInitialCharacters{15000, 20000,  28500, 39500, 52000,
                                            0,     650000, 90000, 100000};
constexpr FollowerTable kInitialFollowers{6000,  15579, 28549, 18823, 44000,
                                          78565, 11445, 38795, 86156, 66622};
// Same order as the initial table, with the same 0 at index 5.
constexpr CharacterTable kMorvexCharacters{5000, 7200, 9500, 13400, 17500, 0, 22000, 30000, 35000};
constexpr FollowerTable kMorvexFollowers{2000,  3000, 8500,  6000,  14000,
                                         25000, 3750, 12500, 36000, 22000};

// Goes through the lookup for every enum value, so a comparison covers the mapping from name to
// price as well as the numbers.
CharacterTable CharacterPrices() {
    CharacterTable prices{};
    for (int i = 0; i < kCharacterCount; ++i)
        prices[i] = StoreProducts::GetCharacterPrice(static_cast<CharacterNames>(i));
    return prices;
}

FollowerTable FollowerPrices() {
    FollowerTable prices{};
    for (int i = 0; i < kFollowerCount; ++i)
        prices[i] = StoreProducts::GetFollowerPrice(static_cast<FollowerNames>(i));
    return prices;
}

class StoreProductsTest : public test::SavedDataFixture {};

TEST_F(StoreProductsTest, ProcessStartsWithTheInitialTables) {
    EXPECT_EQ(CharacterPrices(), kInitialCharacters);
    EXPECT_EQ(FollowerPrices(), kInitialFollowers);
    EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT(), 20);
    EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT(), 500);
    EXPECT_EQ(StoreProducts::VAMPIRE_PRICE(), 650000);
    EXPECT_EQ(StoreProducts::CAESAR_PRICE(), 28500);
    EXPECT_EQ(StoreProducts::FOLLOWER_HAPPY_PRICE(), 15579);
    // 9 is one past the last character and -1 lies before the first. Both give 0 instead of
    // reading outside the table, as do None and 10 for followers.
    EXPECT_EQ(StoreProducts::GetCharacterPrice(static_cast<CharacterNames>(9)), 0);
    EXPECT_EQ(StoreProducts::GetCharacterPrice(static_cast<CharacterNames>(-1)), 0);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::None), 0);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(static_cast<FollowerNames>(10)), 0);
}

// With no remote values set, the results are the defaults for the store: four stores pay 40
// erasers and 1000 coins, the others 20 and 500. Store 11 has no entry of its own here and expects
// the initial prices with the smaller payouts.
TEST_F(StoreProductsTest, PricesAndPayoutsPerTargetStoreWithAnEmptyRemoteConfiguration) {
    struct Case {
        TargetAppstore store;
        CharacterTable characters;
        FollowerTable followers;
        int erasers, coins;
    };
    const Case cases[] = {
        {TargetAppstore::Appstore, kInitialCharacters, kInitialFollowers, 40, 1000},
        {TargetAppstore::GooglePlay, kInitialCharacters, kInitialFollowers, 40, 1000},
        {TargetAppstore::Tarvino_iOS, kInitialCharacters, kInitialFollowers, 40, 1000},
        {TargetAppstore::Tarvino_Android, kInitialCharacters, kInitialFollowers, 40, 1000},
        {TargetAppstore::CafeBazaar, kInitialCharacters, kInitialFollowers, 20, 500},
        {TargetAppstore::Charkhoone, kInitialCharacters, kInitialFollowers, 20, 500},
        {TargetAppstore::Amazon, kInitialCharacters, kInitialFollowers, 20, 500},
        {TargetAppstore::Morvex, kMorvexCharacters, kMorvexFollowers, 20, 500},
        {static_cast<TargetAppstore>(11), kInitialCharacters, kInitialFollowers, 20, 500},
    };
    for (const Case& c : cases) {
        // Without the reset, the Morvex prices of one case could still be in place when the next
        // case is checked.
        StoreProducts::ResetToInitialValues();
        const MemoryRemoteSettings empty;
        StoreProducts::SetProductsInfo(c.store, empty);
        const int store = static_cast<int>(c.store);
        EXPECT_EQ(CharacterPrices(), c.characters) << store;
        EXPECT_EQ(FollowerPrices(), c.followers) << store;
        EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT(), c.erasers) << store;
        EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT(), c.coins) << store;
    }
}

// Three names are set and the rest keep their defaults, so the erasers stay at the 40 this store
// gives. The character called Cezar in code is read under the remote name Caesar.
TEST_F(StoreProductsTest, RemoteSettingsAreReadInTableOrderWithoutRobot) {
    MemoryRemoteSettings remote;
    remote.Set("CharacterPrice_Caesar", 1234);
    remote.Set("FollowerPrice_Cute", 99);
    remote.Set("FreeCoinsByVideo", 250);
    StoreProducts::SetProductsInfo(TargetAppstore::GooglePlay, remote);
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames::Cezar), 1234);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::Cute), 99);
    EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT(), 250);
    EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT(), 40);
    EXPECT_EQ(StoreProducts::ROBOT_PRICE(), 0);
    // Pins order and number of requests: the two payouts, then eight characters, then ten
    // followers. An extra, repeated or missing request fails the comparison.
    const std::vector<std::string> expected{
        "FreeErasersByVideo",    "FreeCoinsByVideo",       "CharacterPrice_Alien",
        "CharacterPrice_Angel",  "CharacterPrice_Caesar",  "CharacterPrice_Cowboy",
        "CharacterPrice_Mozart", "CharacterPrice_Vampire", "CharacterPrice_Viking",
        "CharacterPrice_Yokozu", "FollowerPrice_Alien",    "FollowerPrice_Happy",
        "FollowerPrice_Pirate",  "FollowerPrice_Ghost",    "FollowerPrice_Cool",
        "FollowerPrice_Devil",   "FollowerPrice_Cute",     "FollowerPrice_Poop",
        "FollowerPrice_Kiss",    "FollowerPrice_Dumb"};
    EXPECT_EQ(remote.Requests(), expected);
}

// A refused amount leaves the default in force and not zero: Viking stays at 90000, and the
// erasers get the 40 of this store, not the 20 of process start. Each refusal logs one warning
// with the setting's name.
TEST_F(StoreProductsTest, NegativeRemoteAmountIsRefusedWithAWarning) {
    MemoryRemoteSettings remote;
    remote.Set("CharacterPrice_Viking", -5);
    remote.Set("FreeErasersByVideo", -1);
    LogCapture log;
    StoreProducts::SetProductsInfo(TargetAppstore::Appstore, remote);
    EXPECT_EQ(StoreProducts::VIKING_PRICE(), 90000);
    EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT(), 40);
    EXPECT_EQ(log.CountWarnings("CharacterPrice_Viking"), 1);
    EXPECT_EQ(log.CountWarnings("FreeErasersByVideo"), 1);
}

// Start-up takes the store from the session and changes prices alone. Payouts stay at 20 and 500
// even for the stores where SetProductsInfo raises them to 40 and 1000.
TEST_F(StoreProductsTest, StartUpAppliesTheMorvexTablesOnlyForMorvex) {
    for (int store = 0; store < kTargetAppstoreCount; ++store) {
        StoreProducts::ResetToInitialValues();
        Session().targetAppStore = static_cast<TargetAppstore>(store);
        StoreProducts::InitializeStoreProducts();
        const bool morvex = Session().targetAppStore == TargetAppstore::Morvex;
        EXPECT_EQ(CharacterPrices(), morvex ? kMorvexCharacters : kInitialCharacters) << store;
        EXPECT_EQ(FollowerPrices(), morvex ? kMorvexFollowers : kInitialFollowers) << store;
        EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT(), 20) << store;
        EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT(), 500) << store;
    }
}

// The named functions return references into the same data the lookups read, so an assignment
// through one changes the price the game sees.
TEST_F(StoreProductsTest, NamedFieldsAreTheValuesThePriceLookupsGive) {
    StoreProducts::YOKOZU_PRICE() = 7;
    StoreProducts::FOLLOWER_DUMB_PRICE() = 8;
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames::Yokozu), 7);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::Dumb), 8);
}

}  // namespace
}  // namespace skyrun
