// Thousands of seeded damaged variants of sound files for the platform's readers of outside
// input: each is either read or reported, and none crashes or hangs.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CsvReader.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/PhraseTable.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextMutator.h"
#include "engine/platform/Utf8Repair.h"
#include "engine/platform/desktop/FileRemoteSettings.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun {
namespace {

// Rounds for each fuzz test. The mutators start from fixed seeds, so a failing text turns up again
// on the next run.
constexpr int kRounds = 3000;

// Checks both ways: what the reader kept must be in the text, and what it dropped must have been
// reported.
TEST(ReaderFuzz, RemoteSettingsReadEveryWholeNumberOrWarn) {
    const std::string seed =
        R"({"FreeCoinsByVideo": 150, "FreeErasersByVideo": 5, "CharacterPrice_Alien": 5000,
            "Spinner_wait_seconds": 10800, "FollowerPrice_Poop": -3})";
    test::TempDir dir;
    const std::filesystem::path file = dir / "remote-settings.json";
    test::TextMutator mutator(2024);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutator.Mutate(seed);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the reader opens it. Binary mode keeps the damaged bytes as they are.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // A fresh capture in each round, so the count belongs to this text alone.
        LogCapture capture;
        FileRemoteSettings settings(file);
        const int warnings = capture.CountWarnings();
        // Whatever the reader kept, an independent parse must agree is a whole number.
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        // With its last argument false, parse gives a discarded value instead of throwing. That is
        // not an object, so any value kept from unreadable text fails the first check.
        for (const auto& [key, value] : settings.Values()) {
            ASSERT_TRUE(parsed.is_object()) << text;
            ASSERT_TRUE(parsed.contains(key)) << text;
            ASSERT_EQ(parsed[key], value) << text;
        }
        // Without a warning the text must be a whole object and each of its members must have been
        // kept. With one, the reader may have kept fewer.
        if (warnings == 0) {
            ASSERT_TRUE(parsed.is_object()) << "damage passed silently: " << text;
            ASSERT_EQ(settings.Values().size(), parsed.size()) << "dropped silently: " << text;
        }
    }
}

TEST(ReaderFuzz, PhraseTableKeepsEachRowOrWarnsAndHoldsOnlyUtf8) {
    // The seed holds the forms that damage can upset: a quoted comma, doubled quotes, empty cells,
    // multi-byte text and a line ending in CR LF.
    const std::string seed =
        "Key,English,ChineseSimplified,ChineseTraditional,German,Spanish,French,Italian,"
        "Japanese,Portuguese(Brazil)\n"
        "Game/Play,Play,开始,開始,Spielen,Jugar,Jouer,Gioca,プレイ,Jogar\n"
        "\"Game/Score, Text\",\"Score: \"\"NNNN\"\"\",,,\"Punkte\",,,,,\n"
        "Menu/Quit,Quit,退出,退出,Beenden,Salir,Quitter,Esci,終了,Sair\r\n";
    test::TextMutator mutator(77);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutator.Mutate(seed);
        LogCapture capture;
        const PhraseTable table = PhraseTable::Parse(text, "phrases.csv");
        for (const auto& [key, texts] : table.Rows()) {
            // Repair changes its argument and returns whether it had to, so it is given a copy.
            // False means that the text was valid UTF-8 already.
            std::string checked = key;
            ASSERT_FALSE(Utf8Repair::Repair(checked)) << text;
            for (const std::string& phrase : texts) {
                checked = phrase;
                ASSERT_FALSE(Utf8Repair::Repair(checked)) << text;
            }
        }
        // The header is a record but not a row, hence the + 1: the undamaged seed has 4 records
        // and 3 rows.
        const std::size_t records = CsvReader::Parse(text).size();
        if (capture.CountWarnings() == 0) {
            ASSERT_EQ(table.Size() + 1, records) << "a row vanished silently: " << text;
        }
    }
}

TEST(ReaderFuzz, SavedPendingNotificationsAreReadOrReported) {
    // The second entry leaves out the icons and the repeat, so damage falls on both a full and a
    // short entry.
    const std::string seed =
        R"([{"id": 2001, "title": "Reward", "text": "Come back", "smallIcon": "icon_0",
             "largeIcon": "", "channel": "daily", "fireTime": 1714556400000,
             "repeatSeconds": 86400},
            {"id": 7, "title": "Spin", "text": "Ready", "channel": "spin",
             "fireTime": 1714560000000}])";
    test::TextMutator mutator(3);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutator.Mutate(seed);
        MemoryPreferenceStore record;
        record.SetString(NotificationScheduler::kPendingKey, text);
        LogCapture capture;
        NotificationScheduler scheduler(record);
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        // An empty list is a sound record and empty text holds nothing to lose, so neither calls
        // for a warning. For any other text, no warning must mean that at least one notification
        // was read.
        const bool emptyList = parsed.is_array() && parsed.empty();
        if (capture.CountWarnings() == 0 && !text.empty() && !emptyList) {
            ASSERT_FALSE(scheduler.Pending().empty()) << "dropped silently: " << text;
        }
    }
}

TEST(NotificationScheduler, SavedNumbersOutOfRangeAreDamage) {
    // The largest 64-bit integer overflows as soon as it is scaled up, and 1e300 fits no 64-bit
    // integer at all. An id of 4294967296 is 2^32, which would become 0 if cut down to 32 bits.
    // The last entry has a repeat interval far below zero.
    for (const char* entry :
         {R"({"id": 1, "title": "", "text": "", "fireTime": 9223372036854775807})",
          R"({"id": 1, "title": "", "text": "", "fireTime": 1e300})",
          R"({"id": 4294967296, "title": "", "text": "", "fireTime": 0})",
          R"({"id": 1, "title": "", "text": "", "fireTime": 0,
                                  "repeatSeconds": -9223372036854775807})"}) {
        SCOPED_TRACE(entry);
        MemoryPreferenceStore record;
        // Wrapped in a list, so that the number is the only thing wrong with the record.
        record.SetString(NotificationScheduler::kPendingKey, std::string("[") + entry + "]");
        LogCapture capture;
        NotificationScheduler scheduler(record);
        EXPECT_TRUE(scheduler.Pending().empty());
        EXPECT_EQ(capture.CountWarnings("damaged"), 1);
    }
}

TEST(Utf8Repair, MalformedSequencesBecomeReplacementCharacters) {
    // Each bad byte becomes one replacement character: one for the cut-off C3, two for the
    // overlong C0 AF, three for the surrogate ED A0 80 and four for F4 90 80 80, which lies above
    // U+10FFFF. The literal is split after \xff because the b that follows would be read as
    // another hex digit.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"多语言 ✓ 🎩", "多语言 ✓ 🎩"},
        {"a\xff"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"caf\xc3", "caf\xEF\xBF\xBD"},
        {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xf4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\x80"
         "x",
         "\xEF\xBF\xBD"
         "x"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        // The result tells whether the text was changed, so valid text, emoji included, must give
        // false and stay as it is.
        EXPECT_EQ(Utf8Repair::Repair(text), c.in != c.out) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST(PhraseTable, InvalidUtf8IsShownAsReplacementCharactersWithAWarningNamingTheLine) {
    LogCapture capture;
    const PhraseTable table = PhraseTable::Parse(
        "Key,English,German\n"
        "Good/One,One,Eins\n"
        "Bad/Bytes,Caf\xe9,Stra\xdf"
        "e\n"
        "Good/Two,Zwei ✓,Zwei\n",
        "phrases.csv");
    EXPECT_EQ(table.Size(), 3u);
    ASSERT_NE(table.Find("Bad/Bytes", PhraseTable::kEnglish), nullptr);
    EXPECT_EQ(*table.Find("Bad/Bytes", PhraseTable::kEnglish), "Caf\xEF\xBF\xBD");
    // Only the bad byte is replaced; the e after it stays.
    EXPECT_EQ(*table.Find("Bad/Bytes", PhraseTable::LanguageIndex("German")),
              "Stra\xEF\xBF\xBD"
              "e");
    EXPECT_EQ(capture.CountWarnings("phrases.csv:3:"), 1);
    EXPECT_EQ(capture.CountWarnings(), 1);
}

}  // namespace
}  // namespace skyrun
