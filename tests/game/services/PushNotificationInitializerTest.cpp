/*
 * Runs the reminder set-up under a pinned time zone and wall clock, then reads back what the fake
 * scheduler holds. A launch in these tests sets the clock, starts the set-up and runs enough
 * frames for its delay to pass. Notifications are then looked up by id and their fire times
 * compared as local calendar readings. Two kinds of state decide what a launch schedules: the
 * session, which NewProcess wipes, and the saved notification status, which outlives it.
 */
#include "game/services/PushNotificationInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/scene/GameObject.h"
#include "game/common/ClockScopes.h"
#include "game/save/DataStorage.h"
#include "game/services/ReminderTimes.h"
#include "game/session/FreshSession.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using std::chrono::system_clock;
using test::ScopedTimeZone;
using test::ScopedWallClock;

// The local reading of a fire time, as the player's phone would show it.
struct LocalReading {
    int year, month, day, hour, minute;
    bool operator==(const LocalReading&) const = default;
};

LocalReading ReadLocal(system_clock::time_point instant) {
    const std::time_t seconds = system_clock::to_time_t(instant);
    std::tm local{};
    // Converts with the process's time zone, which the fixture pins, so the same instant reads the
    // same on every machine.
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0: March 2026 is held as 126 and 2 and comes back
    // as 2026 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute) {
    // The result is dereferenced without a check, so pass only dates and times that exist on the
    // local calendar.
    return ReminderTimes::InstantOf(*TimeStamp::FromLocalTime(year, month, day, hour, minute, 0));
}

// A scheduler that takes the channel but loses every notification, as a device that refuses
// them does.
class RefusingScheduler final : public INotificationScheduler {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Send(const Notification&) override {}
    void Cancel(int) override {}
    // Nothing sent ever turns up here, so to a caller that reads the queue back every Send looks
    // lost.
    std::vector<Notification> Pending() const override { return {}; }
    void DeliverDue(system_clock::time_point) override {}
};

class PushNotificationInitializerTest : public test::AppFixture {
protected:
    // Berlin changes its clocks in spring and autumn, and the calendar cases below depend on those
    // dates.
    PushNotificationInitializerTest() : zone("Europe/Berlin") {
        initializer = world().CreateObject("Notifications")->AddComponent<PushNotificationInitializer>();
    }

    // A launch at the given local time: the scene starts the set-up, which runs 1.5 s later.
    void LaunchAt(int year, int month, int day, int hour, int minute) {
        // emplace ends the previous clock scope before it starts the new one, so one test can
        // launch several times.
        clock.emplace(LocalInstant(year, month, day, hour, minute));
        initializer->InitializePushNotification();
        // At 60 frames a second the delay is 90 frames; 95 leaves a small margin.
        Frames(95);
    }
    std::optional<Notification> PendingWith(int id) const {
        for (const Notification& n : fakes.notifications.Pending())
            if (n.id == id) return n;
        // A match is returned as a copy, because Pending hands out a temporary list that is gone
        // once the loop ends.
        return std::nullopt;
    }
    std::vector<int> PendingIds() const {
        std::vector<int> ids;
        for (const Notification& n : fakes.notifications.Pending()) ids.push_back(n.id);
        // Sorting makes the comparison independent of the order of sending. Duplicates stay in, so
        // an id queued twice fails the test.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Members are built before the constructor body runs, so the session, zone and fakes are in
    // place when the component is added.
    test::FreshSession fresh;
    ScopedTimeZone zone;
    PlatformFakes fakes;
    // Empty until a test sets the time, so clock->now() may be read only after LaunchAt or an
    // emplace.
    std::optional<ScopedWallClock> clock;
    PushNotificationInitializer* initializer = nullptr;
};

TEST_F(PushNotificationInitializerTest, FirstLaunchSchedulesTheWholeBatchWithItsIdentifiers) {
    LaunchAt(2026, 3, 10, 12, 0);
    // Four login reminders (1001 to 1004), the daily reward (2001) and the spinner (3001).
    EXPECT_EQ(PendingIds(), (std::vector<int>{1001, 1002, 1003, 1004, 2001, 3001}));
    EXPECT_TRUE(Saved().LoadNotificationStatus());
    // An ASSERT, because the next line indexes the first channel.
    ASSERT_EQ(fakes.notifications.Channels().size(), 1u);
    const NotificationChannel& channel = fakes.notifications.Channels()[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.importance, NotificationImportance::High);
    const Notification day2 = *PendingWith(1002);
    EXPECT_EQ(day2.text, fakes.localization.Translate("Notifications/Daily Login/Day 2"));
    EXPECT_EQ(day2.title, "Gorvik: Skyrun");
    EXPECT_EQ(day2.channelId, "channel_id");
    // 604800 seconds: a login reminder comes back every week, while the daily reward checked below
    // has no repeat.
    EXPECT_EQ(day2.repeatInterval, std::chrono::seconds(7 * 24 * 3600));
    EXPECT_EQ(day2.smallIcon, "gorvik_notification_small");
    EXPECT_FALSE(PendingWith(2001)->repeatInterval.has_value());
}

TEST_F(PushNotificationInitializerTest, SetUpWaitsOneAndAHalfSecondsOfGameTime) {
    clock.emplace(LocalInstant(2026, 3, 10, 12, 0));
    initializer->InitializePushNotification();
    // 85 frames are about 1.42 s, just short of the delay; the ten more below bring it to about
    // 1.58 s.
    Frames(85);
    EXPECT_TRUE(fakes.notifications.Pending().empty());
    Frames(10);
    EXPECT_FALSE(fakes.notifications.Pending().empty());
}

TEST_F(PushNotificationInitializerTest, FireTimesFollowTheLocalCalendar) {
    struct Case {
        const char* what;
        LocalReading launch;
        // Reminders start the day after the launch, not at the next free hour: a launch at 10:00
        // on 28 March gets its first login reminder on the 29th, although 18:45 on the 28th was
        // still ahead.
        int id;
        LocalReading fires;
    } cases[] = {
        {"daily reward after the 31st", {2026, 1, 31, 9, 0}, 2001, {2026, 2, 1, 16, 30}},
        {"daily reward at the year's end", {2026, 12, 31, 23, 50}, 2001, {2027, 1, 1, 16, 30}},
        {"login at 20:00 waits for tomorrow", {2026, 6, 10, 20, 0}, 1001, {2026, 6, 11, 18, 45}},
        {"fourth login a week later", {2026, 6, 10, 20, 0}, 1004, {2026, 6, 17, 18, 45}},
        // Clocks go forward on 29 March 2026 in Berlin: 24-hour steps would read 19:45.
        {"login across spring forward", {2026, 3, 28, 10, 0}, 1001, {2026, 3, 29, 18, 45}},
        {"last login after spring forward", {2026, 3, 25, 10, 0}, 1004, {2026, 4, 1, 18, 45}},
        // Clocks go back on 25 October 2026: 24-hour steps would read 17:30.
        {"daily reward across fall back", {2026, 10, 24, 22, 0}, 2001, {2026, 10, 25, 16, 30}},
    };
    for (const Case& c : cases) {
        // Without this, every row after the first would count as a second set-up in the same
        // process and schedule nothing.
        fresh.NewProcess();
        // Clearing the saved status makes each row a first launch; a later launch would leave out
        // 2001, which several rows look for.
        Saved().SaveNotificationStatus(false);
        LaunchAt(c.launch.year, c.launch.month, c.launch.day, c.launch.hour, c.launch.minute);
        const std::optional<Notification> n = PendingWith(c.id);
        ASSERT_TRUE(n) << c.what;
        EXPECT_EQ(ReadLocal(n->fireTime), c.fires) << c.what;
    }
}

TEST_F(PushNotificationInitializerTest, FirstSpinnerReminderIsDueWhenTheSpinnerIs) {
    // Must be set before the launch, since the delayed set-up reads it.
    initializer->spinnerWaitSeconds = 2 * 3600;
    LaunchAt(2026, 5, 5, 10, 0);
    // Exact equality works because the pinned clock stands still while the frames run.
    EXPECT_EQ(PendingWith(3001)->fireTime, clock->now() + std::chrono::hours(2));
}

TEST_F(PushNotificationInitializerTest, ASecondSetUpInTheSameProcessOnlyRegistersTheChannel) {
    LaunchAt(2026, 5, 5, 10, 0);
    // Leaves a gap that a second scheduling would fill, so the test can tell that nothing was sent
    // again.
    PushNotificationInitializer::CancelNotificationsOfType(1001);
    const std::size_t pending = fakes.notifications.Pending().size();
    // Starts after the first launch, so the message found below can only come from the second
    // set-up.
    LogCapture log;
    initializer->InitializePushNotification();
    Frames(95);
    EXPECT_TRUE(log.Contains("Init push notifications"));
    EXPECT_EQ(fakes.notifications.Pending().size(), pending);
    EXPECT_FALSE(PendingWith(1001));
}

TEST_F(PushNotificationInitializerTest, ALaterLaunchSchedulesTheLoginRemindersAgainAndNothingElse) {
    LaunchAt(2026, 5, 5, 10, 0);
    // All six are removed, so whatever is pending afterwards was scheduled by the second launch.
    PushNotificationInitializer::CancelNotificationsOfType(2001);
    PushNotificationInitializer::CancelNotificationsOfType(3001);
    for (int id = 1001; id <= 1004; ++id) PushNotificationInitializer::CancelNotificationsOfType(id);

    fresh.NewProcess();  // the device rebooted; a new launch
    LaunchAt(2026, 5, 9, 10, 0);
    EXPECT_EQ(PendingIds(), (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(ReadLocal(PendingWith(1001)->fireTime), (LocalReading{2026, 5, 10, 18, 45}));
}

TEST_F(PushNotificationInitializerTest, TheFlagIsSavedOnlyOnceTheBatchIsReallyScheduled) {
    RefusingScheduler refusing;
    Platform::SetNotifications(&refusing);
    LaunchAt(2026, 5, 5, 10, 0);
    EXPECT_FALSE(Saved().LoadNotificationStatus());

    // Also needed before the test returns, as Platform would otherwise keep a pointer to the local
    // scheduler.
    Platform::SetNotifications(&fakes.notifications);
    fresh.NewProcess();
    LaunchAt(2026, 5, 6, 10, 0);
    EXPECT_EQ(PendingIds().size(), 6u) << "the next launch makes the first batch";
    EXPECT_TRUE(Saved().LoadNotificationStatus());
}

TEST_F(PushNotificationInitializerTest, TwoSpinsTenMinutesApartLeaveOneReminderAfterTheSecond) {
    clock.emplace(LocalInstant(2026, 5, 5, 10, 0));
    PushNotificationInitializer::GenerateSpinnerNotification(TimeStamp::Now().AddSeconds(3 * 3600));
    clock->Advance(std::chrono::minutes(10));
    // The spins are at 10:00 and 10:10, so the one reminder left must be due at 13:10, not 13:00.
    PushNotificationInitializer::GenerateSpinnerNotification(TimeStamp::Now().AddSeconds(3 * 3600));
    PushNotificationInitializer::GenerateTestNotification();
    ASSERT_EQ(PendingIds(), (std::vector<int>{1111, 3001}));
    EXPECT_EQ(PendingWith(3001)->fireTime, clock->now() + std::chrono::hours(3));
    EXPECT_EQ(PendingWith(1111)->text, "SomeText");
    EXPECT_EQ(PendingWith(1111)->fireTime, clock->now() + std::chrono::seconds(10));
    const std::string text = PendingWith(3001)->text;
    // Any of the three spinner texts is accepted, so the test does not depend on which one was
    // chosen.
    bool known = false;
    for (int n = 1; n <= 3; ++n)
        known |= text == fakes.localization.Translate("Notifications/Spinner/Spinner Notification " +
                                                      std::to_string(n));
    EXPECT_TRUE(known) << text;
    PushNotificationInitializer::CancelNotificationsOfType(3001);
    EXPECT_EQ(PendingIds(), (std::vector<int>{1111}));
}

}  // namespace
}  // namespace skyrun
