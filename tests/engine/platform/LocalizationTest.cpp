/*
 * Covers the phrase table read from CSV and the Localization built on it, which picks a language,
 * translates keys and records the player's choice in a preference store. The table reports damaged
 * rows and answers null where it has no text; Localization turns that null into the English text
 * or, failing that, the key itself. Most tests use one small table and a store in memory, while
 * the restart test uses a SQLite file so that the choice can outlive both objects.
 */
#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun {
namespace {

// One row is full, one has English only, and one has a quoted key with a comma in it and a text
// with doubled quotes, which reads as Score: "NNNN".
const char* kTable =
    "Key,English,ChineseSimplified,ChineseTraditional,German,Spanish,French,Italian,Japanese,"
    "Portuguese(Brazil)\n"
    "Game/Play,Play,开始,開始,Spielen,Jugar,Jouer,Gioca,プレイ,Jogar\n"
    "Game/Only English,Only English,,,,,,,,\n"
    "\"Game/Score, Text\",\"Score: \"\"NNNN\"\"\",,,\"Punkte: NNNN\",,,,,\n";

PhraseTable Table() {
    return PhraseTable::Parse(kTable, "phrases.csv");
}

TEST(PhraseTable, ReadsRowsByLanguageColumn) {
    PhraseTable table = Table();
    EXPECT_EQ(table.Size(), 3u);
    // ASSERT and not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(table.Find("Game/Play", PhraseTable::LanguageIndex("Japanese")), nullptr);
    EXPECT_EQ(*table.Find("Game/Play", PhraseTable::LanguageIndex("Japanese")), "プレイ");
    EXPECT_EQ(*table.Find("Game/Score, Text", PhraseTable::kEnglish), "Score: \"NNNN\"");
    // An empty cell counts as no text and gives the same null as an unknown key.
    EXPECT_EQ(table.Find("Game/Only English", PhraseTable::LanguageIndex("German")), nullptr);
    EXPECT_EQ(table.Find("Game/Absent", PhraseTable::kEnglish), nullptr);
}

TEST(PhraseTable, DamagedRowsAreReportedWithTheirLineAndSkipped) {
    LogCapture capture;
    PhraseTable table = PhraseTable::Parse(
        "Key,English,German\n"
        "Good/One,One,Eins\n"
        "Bad/Extra,Two,Zwei,Drei\n"
        ",No key,Kein\n"
        "Good/One,Again,Wieder\n"
        "Good/Two,Two,Zwei\n"
        "Bad/Open,\"never closed,x\n",
        "phrases.csv");
    EXPECT_EQ(table.Size(), 2u);
    // The first row with a key wins, so the later "Again" must not replace it.
    EXPECT_EQ(*table.Find("Good/One", PhraseTable::kEnglish), "One");
    EXPECT_TRUE(table.HasKey("Good/Two"));
    for (int line : {3, 4, 5, 7})
        EXPECT_EQ(capture.CountWarnings("phrases.csv:" + std::to_string(line) + ":"), 1) << line;
    // Four in all, so the sound rows drew no warning.
    EXPECT_EQ(capture.CountWarnings(), 4);
}

TEST(PhraseTable, TableWithoutHeaderGivesAnEmptyTableAndAWarning) {
    LogCapture capture;
    // Without a header no column has a known language, so not even this well-formed row is kept.
    PhraseTable table = PhraseTable::Parse("Game/Play,Play,Spielen\n", "phrases.csv");
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(capture.CountWarnings("phrases.csv"), 1);
}

TEST(Localization, FallsBackToEnglishThenToTheKeyWarningOncePerKey) {
    MemoryPreferenceStore record;
    Localization localization(Table(), record, "English");
    ASSERT_TRUE(localization.SetCurrentLanguage("German"));

    LogCapture capture;
    EXPECT_EQ(localization.Translate("Game/Play"), "Spielen");
    EXPECT_EQ(localization.Translate("Game/Score, Text"), "Punkte: NNNN");
    // Each key is looked up three times but warned about once, so a phrase that is drawn again and
    // again does not fill the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(localization.Translate("Game/Only English"), "Only English");
        EXPECT_EQ(localization.Translate("Game/Absent"), "Game/Absent");
    }
    EXPECT_EQ(capture.CountWarnings("Game/Only English"), 1);
    EXPECT_EQ(capture.CountWarnings("Game/Absent"), 1);
    EXPECT_EQ(capture.CountWarnings(), 2);
}

TEST(Localization, StartsFromTheRecordThenTheSystemLanguageThenEnglish) {
    struct Case {
        const char* recorded;
        const char* system;
        const char* expected;
    };
    // Klingon is not a column of the table. With Klingon recorded and Italian as the system
    // language the result is Italian, so an unknown record is passed over and the search goes on.
    const std::vector<Case> cases = {
        {"", "French", "French"}, {"Japanese", "French", "Japanese"}, {"", "Klingon", "English"},
        {"", "", "English"},      {"Klingon", "Italian", "Italian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recorded) + " / " + c.system);
        MemoryPreferenceStore record;
        // With no recorded name the key is left unset, as on a first start.
        if (*c.recorded) record.SetString(Localization::kLanguageKey, c.recorded);
        LogCapture quiet;
        Localization localization(Table(), record, c.system);
        EXPECT_EQ(localization.CurrentLanguage(), c.expected);
    }
}

TEST(Localization, ChosenLanguageIsKeptAcrossARestart) {
    test::TempDir dir;
    {
        SqlitePreferenceStore record(dir / "platform.db");
        Localization localization(Table(), record, "English");
        EXPECT_TRUE(localization.SetCurrentLanguage("Portuguese(Brazil)"));
    }
    SqlitePreferenceStore record(dir / "platform.db");
    // The system language is German this time, so Portuguese(Brazil) can only come from the
    // record.
    Localization restarted(Table(), record, "German");
    EXPECT_EQ(restarted.CurrentLanguage(), "Portuguese(Brazil)");
    EXPECT_EQ(restarted.Translate("Game/Play"), "Jogar");
}

TEST(Localization, UnknownLanguageChangesNothing) {
    MemoryPreferenceStore record;
    Localization localization(Table(), record, "Spanish");
    int calls = 0;
    localization.AddLanguageListener([&] { ++calls; });
    LogCapture capture;
    // The column is called Portuguese(Brazil); part of a name must not match.
    EXPECT_FALSE(localization.SetCurrentLanguage("Portuguese"));
    EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
    // Spanish came from the system language, and taking it at the start must not record it as a
    // choice.
    EXPECT_FALSE(record.HasKey(Localization::kLanguageKey));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture.CountWarnings("Portuguese"), 1);
}

TEST(Localization, ListenersHearEachChangeAndMayRemoveThemselves) {
    MemoryPreferenceStore record;
    Localization localization(Table(), record, "English");
    std::vector<std::string> heard;
    // Captured by reference, because the id is known only after AddLanguageListener returns. The
    // listener reads it later, when the first change calls it.
    ILocalization::ListenerId once = 0;
    once = localization.AddLanguageListener([&] {
        heard.push_back("once:" + localization.CurrentLanguage());
        // Removal in the middle of a round of calls must not make the next listener miss its turn:
        // always:German still follows once:German.
        localization.RemoveLanguageListener(once);
    });
    ILocalization::ListenerId always = localization.AddLanguageListener(
        [&] { heard.push_back("always:" + localization.CurrentLanguage()); });

    localization.SetCurrentLanguage("German");
    localization.SetCurrentLanguage("German");  // not a change
    localization.SetCurrentLanguage("French");
    localization.RemoveLanguageListener(always);
    localization.SetCurrentLanguage("Italian");

    // Listeners are called in the order they were added. The second German is not heard, and
    // Italian comes after the last listener has gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"once:German", "always:German", "always:French"}));
}

}  // namespace
}  // namespace skyrun
