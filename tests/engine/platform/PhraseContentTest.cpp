// The game's own phrase table: complete in every language and holding every key the game uses.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PhraseTable.h"

namespace skyrun {
namespace {

// Loads the real table from the content folder. The capture has to exist before the load to count
// its warnings, so the caller makes it and passes it in; a skipped or repeated row then fails the
// test.
PhraseTable GameTable(LogCapture& capture) {
    PhraseTable table = PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv");
    EXPECT_EQ(capture.CountWarnings(), 0);
    return table;
}

// The list is written out by hand and not taken from the table, so that a key lost from the table
// is noticed. A new key in the game is checked only once it is added here.
std::vector<std::string> KeysTheGameLooksUp() {
    std::vector<std::string> keys = {
        "General/OK",
        "General/Yes",
        "General/No",
        "Game/LevelNo",
        "Game/LastWave",
        "Game/Mystery Box Items/Invert",
        "Game/Mystery Box Items/Thunder",
        "Game/Mystery Box Items/Wind",
        "Game/Mystery Box Items/Plus N Erasers",
        "Game/Mystery Box Items/Plus N Coins",
        "Game/Character Unlocked",
        "Game/Next Character Target",
        "Game/Game Over/Share Score Text",
        "Item Selection/Coin Packs/Free N Coins",
        "Item Selection/Eraser Packs/Free N Erasers",
        "Item Selection/Flip to buy",
        "Item Selection/Flip to select",
        "Item Selection/Follower Description/Health Regeneration Time",
        "Item Selection/Follower Description/Plus N Max Heart",
        "Item Selection/Follower Description/Plus N Speed",
        "Main Menu/Daily Reward/Collect NX",
        "Main Menu/Daily Reward/Day N",
        "Main Menu/Daily Reward/NX Daily Reward",
        "Main Menu/Daily Reward/NX Popup message",
        "Notifications/Daily Reward",
        "Popup Messages/Ads Messages/Ad present failed",
        "Popup Messages/Ads Messages/No ads available",
        "Popup Messages/Ads Messages/Video Ads",
        "Popup Messages/Ads Messages/Video Available",
        "Popup Messages/Ads Messages/Video Not Available",
        "Spinner/Good Luck",
        "Spinner/Ready",
        "Spinner/Wait",
        "Spinner/Rewards/Empty",
        "Spinner/Rewards/N Coins",
        "Spinner/Rewards/N Erasers",
    };
    // Alien is in both name lists, but "Character Names/Alien" and "Item Selection/Follower
    // Names/Alien" are different keys and need a row each.
    for (const char* name :
         {"Alien", "Angel", "Cezar", "Cowboy", "Mozart", "Robot", "Vampire", "Viking", "Yokozu"})
        keys.push_back(std::string("Character Names/") + name);
    for (const char* name :
         {"Alien", "Happy", "Pirate", "Ghost", "Cool", "Devil", "Cute", "Poop", "Kiss", "Dumb"})
        keys.push_back(std::string("Item Selection/Follower Names/") + name);
    // Numbers start at 1: "Notifications/Daily Login/Day 1" to "Day 4", and likewise 1 to 3 for
    // the spinner.
    for (int day = 1; day <= 4; ++day)
        keys.push_back("Notifications/Daily Login/Day " + std::to_string(day));
    for (int n = 1; n <= 3; ++n)
        keys.push_back("Notifications/Spinner/Spinner Notification " + std::to_string(n));
    return keys;
}

TEST(PhraseContent, HoldsEveryKeyTheGameLooksUp) {
    LogCapture capture;
    PhraseTable table = GameTable(capture);
    // EXPECT with the key as its message goes on after a failure, so one run names every missing
    // key.
    for (const std::string& key : KeysTheGameLooksUp()) EXPECT_TRUE(table.HasKey(key)) << key;
}

TEST(PhraseContent, EveryRowHasATextInEveryLanguageWithItsPlaceholders) {
    LogCapture capture;
    PhraseTable table = GameTable(capture);
    // With an empty table the loops below would pass without checking anything.
    ASSERT_GT(table.Size(), 0u);
    const auto& languages = PhraseTable::LanguageNames();
    for (const auto& [key, texts] : table.Rows()) {
        for (int language = 0; language < PhraseTable::kLanguageCount; ++language) {
            SCOPED_TRACE(key + " in " + languages[language]);
            // In the game an empty cell falls back to English, which is easy to overlook, so it is
            // made a failure here.
            EXPECT_FALSE(texts[language].empty());
            // A translation must hold a placeholder exactly when the English text does: a lost one
            // drops the value from the sentence, and an extra one would be shown as it stands.
            // Only presence is compared, not position, since word order differs between languages.
            for (const char* placeholder : {"NNNN", "SSSS", "LevelNo", "WaveDur"}) {
                bool inEnglish =
                    texts[PhraseTable::kEnglish].find(placeholder) != std::string::npos;
                bool inText = texts[language].find(placeholder) != std::string::npos;
                EXPECT_EQ(inText, inEnglish) << placeholder;
            }
        }
    }
}

}  // namespace
}  // namespace skyrun
