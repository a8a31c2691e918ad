/*
 * Feeds short texts to CsvReader::Parse and checks the records that come back: their fields, the
 * line they start on, and whether they are marked as damaged. The first test goes through the
 * quoting rules one record at a time; the other two cover line counting and a quote that is not
 * closed.
 */
#include "engine/platform/CsvReader.h"

#include <gtest/gtest.h>

namespace skyrun {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvReader, SplitsFieldsAndHonoursQuoting) {
    struct Case {
        const char* name;
        std::string text;
        Fields fields;
    };
    // Each text must give exactly one record, even the one with a line break inside quotes. In the
    // last case the hex escape ends at the K of Key; a word starting with a letter from A to F
    // would be read as part of the escape.
    const std::vector<Case> cases = {
        {"plain", "a,b,c", {"a", "b", "c"}},
        {"empty fields", ",,", {"", "", ""}},
        {"quoted comma", "\"NNNN, coins\",x", {"NNNN, coins", "x"}},
        {"doubled quote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"quoted empty", "\"\",x", {"", "x"}},
        {"line break inside quotes", "\"two\nlines\",x", {"two\nlines", "x"}},
        {"quote inside unquoted field", "it\"s,x", {"it\"s", "x"}},
        {"UTF-8 untouched", "\"金币\",Münze", {"金币", "Münze"}},
        {"byte-order mark dropped", "\xEF\xBB\xBFKey,English", {"Key", "English"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CsvRecord> records = CsvReader::Parse(c.text);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].fields, c.fields);
        EXPECT_TRUE(records[0].problem.empty());
    }
}

TEST(CsvReader, CountsLinesAcrossCrlfBlankLinesAndQuotedBreaks) {
    std::vector<CsvRecord> records = CsvReader::Parse("a,b\r\n\r\n\"x\ny\",z\nlast,row\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b"}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[1].fields, (Fields{"x\ny", "z"}));
    EXPECT_EQ(records[2].line, 5);
}

TEST(CsvReader, UnclosedQuoteEndsWithADamagedRecordAtItsLine) {
    std::vector<CsvRecord> records = CsvReader::Parse("a,b\nc,\"never closed\nd,e\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].problem.empty());
    EXPECT_EQ(records[1].line, 2);
    EXPECT_FALSE(records[1].problem.empty());
}

}  // namespace
}  // namespace skyrun
