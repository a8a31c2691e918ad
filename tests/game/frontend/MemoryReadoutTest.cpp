/*
 * Feeds fixed memory shares to the readout and checks its text for rounded megabytes, translated
 * labels and the number of lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/MemoryBreakdown.h"
#include "game/devtools/MemoryReadout.h"

namespace skyrun {
namespace {

TEST(MemoryReadoutTest, ShowsEveryShareInWholeMegabytesWithTranslatedLabels) {
    MemoryShares shares;
    // 146 MB and 600 KB is 146.59 MB, shown as 147; the 63.1 MB of the next share is shown as 63.
    shares.residentKb = 146 * 1024 + 600;  // rounds up
    shares.glDriverKb = 63 * 1024 + 100;   // rounds down
    shares.heapKb = 53 * 1024;
    shares.fontsKb = 2 * 1024;
    shares.audioKb = 2 * 1024;
    shares.codeKb = 1024;
    shares.librariesKb = 20 * 1024;
    const std::string lines = MemoryReadout::Lines(shares, 9 * 1024, 11 * 1024);
    EXPECT_EQ(lines.find("Settings/"), std::string::npos) << "a key without a phrase: " << lines;
    EXPECT_EQ(lines.find("NNNN"), std::string::npos) << lines;
    for (const char* figure : {"147", "63", "53", "9", "11", "20"})
        EXPECT_NE(lines.find(figure), std::string::npos) << figure << " in " << lines;
    // Eight line breaks make nine lines because the last one has no break after it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 8) << "nine lines: " << lines;
}

}  // namespace
}  // namespace skyrun
