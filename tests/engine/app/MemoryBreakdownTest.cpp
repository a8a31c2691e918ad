/*
 * Feeds text in the Linux smaps format to the memory parser and checks how the resident size is
 * split into shares. A header line names a mapping, and the "Rss" value that follows it is added
 * to the share chosen from that name. A second test covers the running process and malformed text.
 */
#include <gtest/gtest.h>

#include "engine/app/MemoryBreakdown.h"

namespace skyrun {
namespace {

TEST(MemoryBreakdownTest, SharesResidentMemoryByTheMappingItBelongsTo) {
    // The "Size" and "Pss" lines are there to be ignored: neither 1024 nor 29000 shows up in an
    // expected sum.
    const char* smaps =
        "55d0a0000000-55d0a0100000 r-xp 00000000 08:01 123 /opt/game/skyrun\n"
        "Size:               1024 kB\n"
        "Rss:                 800 kB\n"
        "55d0a2000000-55d0a4000000 rw-p 00000000 00:00 0                          [heap]\n"
        "Rss:               20000 kB\n"
        "7f0000000000-7f0001000000 rw-p 00000000 00:00 0 \n"
        "Rss:               16384 kB\n"
        "7f1000000000-7f1003000000 r-xp 00000000 08:01 456 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
        "Rss:               30000 kB\n"
        "Pss:               29000 kB\n"
        "7f2000000000-7f2000100000 r-xp 00000000 08:01 789 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so\n"
        "Rss:                9000 kB\n"
        "7f3000000000-7f3000100000 r--p 00000000 08:01 790 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n"
        "Rss:                 700 kB\n"
        "7f4000000000-7f4000100000 r-xp 00000000 08:01 791 /usr/lib/x86_64-linux-gnu/libopenal.so.1\n"
        "Rss:                 900 kB\n"
        "7f5000000000-7f5000100000 r-xp 00000000 08:01 792 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
        "Rss:                1500 kB\n"
        "7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0                          [stack]\n"
        "Rss:                  60 kB\n";
    const MemoryShares shares = MemoryBreakdown::Parse(smaps);
    EXPECT_EQ(shares.codeKb, 800);
    // Anonymous mappings without a name count as heap, next to the one marked [heap].
    EXPECT_EQ(shares.heapKb, 20000 + 16384);
    // 30000 for libLLVM and 9000 for the swrast driver, so both count towards the graphics driver.
    EXPECT_EQ(shares.glDriverKb, 39000);
    EXPECT_EQ(shares.fontsKb, 700);
    EXPECT_EQ(shares.audioKb, 900);
    // The stack has no share of its own and lands with the other libraries.
    EXPECT_EQ(shares.librariesKb, 1500 + 60);
    // The total, 79344 kB, equals the sum of the shares, so no mapping is lost or counted twice.
    EXPECT_EQ(shares.residentKb, 800 + 36384 + 39000 + 700 + 900 + 1560);
}

TEST(MemoryBreakdownTest, ThisProcessHasResidentMemoryAndTextThatIsNoSmapsHasNone) {
    // The real figure differs between machines, so it is only required to be above zero.
    EXPECT_GT(MemoryBreakdown::OfThisProcess().residentKb, 0);
    EXPECT_EQ(MemoryBreakdown::Parse("Rss: lots\nnot a mapping\n").residentKb, 0);
}

}  // namespace
}  // namespace skyrun
