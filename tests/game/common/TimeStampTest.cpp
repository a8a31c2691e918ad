/*
 * Checks how a moment is stored as one number and read back under different time zones. A stamp
 * keeps universal ticks, and the local clock and date are worked out from the device zone in
 * force. Elapsed seconds therefore follow real time, while calendar days follow local dates. Each
 * test sets its zone through a scope that puts the old one back, so the results do not depend on
 * the machine.
 */
#include "game/common/TimeStamp.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/common/ClockScopes.h"

namespace skyrun {
namespace {

using test::ScopedTimeZone;
using test::Utc;

// In seconds, the unit of LocalOffset; tick counts need the further factor kTicksPerSecond.
constexpr std::int64_t kHour = 3600;

TEST(TimeStampTest, NewYear2024UniversalIsStoredAsTheSameNumberInEveryZone) {
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Tehran"}) {
        ScopedTimeZone tz(zone);
        const TimeStamp stamp = TimeStamp::FromInstant(Utc(2024, 1, 1));
        // Ticks are ten millionths of a second counted from the start of year 1. 1 January 2024 is
        // 738885 days later, and 738885 * 86400 * 10000000 gives this number.
        EXPECT_EQ(stamp.UniversalTicks(), 638396640000000000) << zone;
        // Adding the smallest 64-bit value sets the top bit, which marks the stamp as local. That
        // is why stored stamps are negative numbers. The bits below hold universal ticks, so the
        // zone does not change them.
        EXPECT_EQ(stamp.ToBinary(), std::numeric_limits<std::int64_t>::min() + 638396640000000000)
            << zone;
        EXPECT_EQ(stamp.ToText(), "-8584975396854775808") << zone;
    }
}

TEST(TimeStampTest, StoredTextReadsBackAsTheSameInstantAndLocalClock) {
    ScopedTimeZone tz("Europe/Berlin");
    const std::optional<TimeStamp> read = TimeStamp::Parse("-8584975396854775808");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->UniversalTicks(), 638396640000000000);
    // Winter in Berlin: one hour ahead of universal time.
    EXPECT_EQ(read->LocalOffset().count(), kHour);
    // One hour is 36000000000 ticks, added to the universal count to give the local clock.
    EXPECT_EQ(read->LocalTicks(), 638396640000000000 + kHour * TimeStamp::kTicksPerSecond);
    EXPECT_EQ(read->LocalDate(),
              std::chrono::year_month_day(std::chrono::year(2024), std::chrono::January,
                                          std::chrono::day(1)));
}

TEST(TimeStampTest, ReadingUsesTheDeviceZoneInForceWhenRead) {
    ScopedTimeZone tz("UTC");
    const std::string text = TimeStamp::FromInstant(Utc(2024, 7, 1, 22, 30)).ToText();
    // Moves the zone between writing and reading. The scope above still restores the zone that was
    // in force before the test.
    ScopedTimeZone::Set("Asia/Tokyo");
    const std::optional<TimeStamp> read = TimeStamp::Parse(text);
    ASSERT_TRUE(read.has_value());
    // The text holds no offset, so the reader applies Tokyo's nine hours: 22:30 on 1 July becomes
    // 07:30 on 2 July.
    EXPECT_EQ(read->LocalOffset().count(), 9 * kHour);
    // 22:30 universal is already the next morning in Tokyo.
    EXPECT_EQ(static_cast<unsigned>(read->LocalDate().day()), 2u);
}

TEST(TimeStampTest, StampTakenBeforeSpringForwardKeepsItsInstantAfterTheChange) {
    ScopedTimeZone tz("Europe/Berlin");
    // 31 March 2024, 01:30 CET; clocks jump from 02:00 to 03:00 an hour later.
    const std::optional<TimeStamp> before = TimeStamp::FromLocalTime(2024, 3, 31, 1, 30, 0);
    ASSERT_TRUE(before.has_value());
    const std::string stored = before->ToText();
    // 03:30 in summer time is 01:30 universal, and 01:30 in winter time was 00:30 universal, so
    // the two stamps are one hour apart.
    const std::optional<TimeStamp> after = TimeStamp::FromLocalTime(2024, 3, 31, 3, 30, 0);
    ASSERT_TRUE(after.has_value());

    const std::optional<TimeStamp> restored = TimeStamp::Parse(stored);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->UniversalTicks(), before->UniversalTicks());
    // The offset belongs to the stamp's own moment, so the restored stamp keeps winter's one hour
    // even though a later stamp has two.
    EXPECT_EQ(restored->LocalOffset().count(), kHour);
    EXPECT_EQ(after->LocalOffset().count(), 2 * kHour);
    // The local clocks read two hours apart, but one real hour has passed.
    EXPECT_EQ(after->LocalTicks() - restored->LocalTicks(), 2 * kHour * TimeStamp::kTicksPerSecond);
    EXPECT_DOUBLE_EQ(after->SecondsSince(*restored), 3600.0);
    EXPECT_EQ(after->CalendarDaysSince(*restored), 0);
}

TEST(TimeStampTest, RepeatedHourAtFallBackStillCountsForward) {
    ScopedTimeZone tz("Europe/Berlin");
    // 27 October 2024: 02:30 CEST (00:30 universal), then 02:10 CET (01:10 universal).
    const TimeStamp first = TimeStamp::FromInstant(Utc(2024, 10, 27, 0, 30));
    // Both moments are given in universal time, because a local 02:10 or 02:30 occurs twice on
    // this night and would be ambiguous.
    const TimeStamp later = TimeStamp::FromInstant(Utc(2024, 10, 27, 1, 10));
    const std::optional<TimeStamp> restored = TimeStamp::Parse(first.ToText());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->LocalOffset().count(), 2 * kHour);
    EXPECT_EQ(later.LocalOffset().count(), kHour);
    EXPECT_LT(later.LocalTicks(), restored->LocalTicks());  // the wall clock went back
    // From 00:30 to 01:10 universal is 40 minutes. Subtracting the local clocks would give minus
    // 20 minutes.
    EXPECT_DOUBLE_EQ(later.SecondsSince(*restored), 40 * 60.0);
}

TEST(TimeStampTest, TextThatIsNotALocalStampReadsAsAbsent) {
    ScopedTimeZone tz("UTC");
    // Parsing must take the whole text or nothing, so a valid number with a space or letter
    // attached is refused. The number must also carry the local mark and a tick count within years
    // 1 to 9999.
    const char* bad[] = {
        "",                       // never written
        "abc",                    // not a number
        " -8584975396854775808",  // leading space
        "-8584975396854775808 ",  // trailing space
        "-8584975396854775808x",  // trailing junk
        "-99999999999999999999",  // beyond 64 bits
        "638396640000000000",     // unspecified kind
        "5250020676854775808",    // universal kind (bit 62 set)
        "-6067993060854775808",   // local kind, one tick past year 9999
        "1.5",
    };
    for (const char* text : bad) EXPECT_FALSE(TimeStamp::Parse(text).has_value()) << text;
}

TEST(TimeStampTest, CalendarDaysCountLocalDates) {
    ScopedTimeZone tz("America/New_York");
    struct Case {
        int fromYear, fromMonth, fromDay, fromHour, fromMinute;
        int toYear, toMonth, toDay, toHour, toMinute;
        int days;
    };
    // Dates are compared, not lengths of time: two minutes across midnight count as 1, and almost
    // 24 hours within one date count as 0. Noon to noon over spring-forward is only 47 hours, yet
    // it must give 2.
    const Case cases[] = {
        {2024, 5, 10, 0, 5, 2024, 5, 10, 23, 50, 0},  // earlier the same day
        {2024, 5, 9, 23, 59, 2024, 5, 10, 0, 1, 1},   // 23:59 of the previous day
        {2024, 12, 31, 20, 0, 2025, 1, 1, 8, 0, 1},   // across the turn of the year
        {2024, 3, 9, 12, 0, 2024, 3, 11, 12, 0, 2},   // across spring-forward
        {2024, 5, 10, 12, 0, 2024, 5, 9, 12, 0, -1},  // the clock was set back
    };
    for (const Case& c : cases) {
        const auto from = TimeStamp::FromLocalTime(c.fromYear, c.fromMonth, c.fromDay, c.fromHour,
                                                   c.fromMinute, 0);
        const auto to =
            TimeStamp::FromLocalTime(c.toYear, c.toMonth, c.toDay, c.toHour, c.toMinute, 0);
        ASSERT_TRUE(from && to);
        EXPECT_EQ(to->CalendarDaysSince(*from), c.days)
            << c.fromMonth << "/" << c.fromDay << " -> " << c.toMonth << "/" << c.toDay;
    }
}

TEST(TimeStampTest, MomentsNearYearOneWrapAndComeBack) {
    ScopedTimeZone tz("Asia/Tokyo");
    // Local 0001-01-01 05:00 in Tokyo is before year 1 in universal time: the ticks wrap.
    const std::optional<TimeStamp> early = TimeStamp::FromLocalTime(1, 1, 1, 5, 0, 0);
    if (!early) GTEST_SKIP() << "the C library cannot represent year 1";
    // Tokyo is more than four hours further ahead of universal time than this clock reads past
    // midnight, so the count falls below zero.
    EXPECT_LT(early->UniversalTicks(), 0);
    // The round trip must bring back the negative count and not the large positive one that its
    // stored bits could be taken for.
    const std::optional<TimeStamp> restored = TimeStamp::FromBinary(early->ToBinary());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->UniversalTicks(), early->UniversalTicks());
}

}  // namespace
}  // namespace skyrun
