/*
 * Covers the scheduler that keeps pending notifications, saves them in a preference store and
 * shows them once they are due. Nothing here waits: fire times are set from a fixed start, and
 * DeliverDue is told what time it is. A restart is a second scheduler built on the same store,
 * which reads the pending list back from the record. Pending answers in order of fire time,
 * whatever the order of sending. Channels are registered before sending, since an unknown channel
 * draws a warning.
 */
#include "engine/platform/NotificationScheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// A fixed whole second instead of the current time, so that fire times can be compared exactly,
// even after a trip through the record.
const Clock::time_point kStart = Clock::from_time_t(1'700'000'000);

NotificationChannel Channel() {
    return {"channel_id", "Default Channel", NotificationImportance::High, "Generic notifications"};
}

// The delay counts from kStart, not from the real time. Without a repeat interval the notification
// is shown once.
Notification Reminder(int id, std::string text, Clock::duration after,
                      std::optional<std::chrono::seconds> repeat = std::nullopt) {
    Notification n;
    n.id = id;
    n.title = "Gorvik: Skyrun";
    n.text = std::move(text);
    n.smallIcon = "gorvik_notification_small";
    n.largeIcon = "gorvik_notification_large";
    n.channelId = "channel_id";
    n.fireTime = kStart + std::chrono::duration_cast<Clock::duration>(after);
    n.repeatInterval = repeat;
    return n;
}

// Keeps the order of the list, so comparing ids checks the order too.
std::vector<int> Ids(const std::vector<Notification>& list) {
    std::vector<int> ids;
    for (const Notification& n : list) ids.push_back(n.id);
    return ids;
}

TEST(NotificationScheduler, SameIdentifierReplacesThePendingOneAndCancelRemovesIt) {
    MemoryPreferenceStore record;
    NotificationScheduler scheduler(record);
    scheduler.RegisterChannel(Channel());
    scheduler.Send(Reminder(3001, "spin 1", 3h));
    scheduler.Send(Reminder(2001, "reward", 20h));
    // Reuses 3001, so two remain pending, not three. At 3h 10min it still comes before the reward
    // at 20h.
    scheduler.Send(Reminder(3001, "spin 2", 3h + 10min));

    std::vector<Notification> pending = scheduler.Pending();
    EXPECT_EQ(Ids(pending), (std::vector<int>{3001, 2001}));
    EXPECT_EQ(pending[0].text, "spin 2");
    EXPECT_EQ(pending[0].fireTime, kStart + 3h + 10min);

    scheduler.Cancel(3001);
    scheduler.Cancel(4242);  // unknown: nothing happens
    EXPECT_EQ(Ids(scheduler.Pending()), (std::vector<int>{2001}));
}

TEST(NotificationScheduler, PendingOnesSurviveARestartWithEveryField) {
    test::TempDir dir;
    {
        SqlitePreferenceStore record(dir / "platform.db");
        NotificationScheduler scheduler(record);
        scheduler.RegisterChannel(Channel());
        // Ids 1001 to 1004 fire after (2 * i + 1) * 24 hours, that is 24, 72, 120 and 168, and
        // each repeats weekly.
        for (int i = 0; i < 4; ++i)
            scheduler.Send(Reminder(1001 + i, "Day " + std::to_string(i + 1), (2 * i + 1) * 24h,
                                    std::chrono::seconds(7 * 24h)));
        // Sent after the login reminders but due at 20h, before the first of them at 24h, so it
        // must lead the list after the restart.
        scheduler.Send(Reminder(2001, "Ihre tägliche Belohnung wartet!", 20h));
        // The cancel has to reach the record too, or 1004 would come back with the restart.
        scheduler.Cancel(1004);
    }
    SqlitePreferenceStore record(dir / "platform.db");
    NotificationScheduler restarted(record);
    std::vector<Notification> pending = restarted.Pending();
    EXPECT_EQ(Ids(pending), (std::vector<int>{2001, 1001, 1002, 1003}));
    const Notification& reward = pending[0];
    EXPECT_EQ(reward.text, "Ihre tägliche Belohnung wartet!");
    EXPECT_EQ(reward.title, "Gorvik: Skyrun");
    EXPECT_EQ(reward.smallIcon, "gorvik_notification_small");
    EXPECT_EQ(reward.largeIcon, "gorvik_notification_large");
    EXPECT_EQ(reward.channelId, "channel_id");
    EXPECT_EQ(reward.fireTime, kStart + 20h);
    // No repeat must read back as no value; a stored zero would count as one and fail here.
    EXPECT_FALSE(reward.repeatInterval);
    EXPECT_EQ(pending[1].repeatInterval, std::chrono::seconds(7 * 24h));
}

TEST(NotificationScheduler, DueOnesAreShownOnceAndRepeatingOnesMoveOn) {
    MemoryPreferenceStore record;
    NotificationScheduler scheduler(record);
    scheduler.RegisterChannel(Channel());
    scheduler.Send(Reminder(1111, "SomeText", 10s));
    scheduler.Send(Reminder(1001, "login", 1h, std::chrono::seconds(24h)));
    scheduler.Send(Reminder(2001, "later", 5h));

    LogCapture capture;
    // The earliest fire time is 10s, so nothing is due yet.
    scheduler.DeliverDue(kStart + 5s);
    EXPECT_TRUE(scheduler.Delivered().empty());
    // Three days pass while closed: the repeating reminder shows once and waits for its next day.
    scheduler.DeliverDue(kStart + 1h + 72h + 1min);
    // A second pass a minute later must show nothing again, or ids would appear twice below.
    scheduler.DeliverDue(kStart + 1h + 72h + 2min);

    EXPECT_EQ(Ids(scheduler.Delivered()), (std::vector<int>{1111, 1001, 2001}));
    EXPECT_TRUE(capture.Contains("SomeText"));
    std::vector<Notification> pending = scheduler.Pending();
    ASSERT_EQ(Ids(pending), (std::vector<int>{1001}));
    // The reminder was due at 1h and repeats every 24h. The pass came at 73h 1min, when 25h, 49h
    // and 73h were already past, so the next one is 97h, which is 1h + 96h.
    EXPECT_EQ(pending[0].fireTime, kStart + 1h + 96h);
    // A new scheduler on the same record sees the same list, so delivery saves its changes as
    // sending does.
    EXPECT_EQ(Ids(NotificationScheduler(record).Pending()), (std::vector<int>{1001}));
}

TEST(NotificationScheduler, AWeeklyRepeatKeepsItsLocalHourAcrossAClockChange) {
    const char* previous = std::getenv("TZ");
    // Copied, because setenv may overwrite or free the text that getenv points to. Afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // Saturday 2026-03-28 18:45 in Berlin (UTC+1); the clocks go forward the next night.
    const Clock::time_point first = Clock::from_time_t(1'774'719'900);
    MemoryPreferenceStore record;
    NotificationScheduler scheduler(record);
    scheduler.RegisterChannel(Channel());
    Notification login = Reminder(1001, "login", 0s, std::chrono::seconds(7 * 24h));
    // Replaces the time that Reminder worked out from kStart, since this test needs a date just
    // before a clock change.
    login.fireTime = first;
    scheduler.Send(login);
    scheduler.DeliverDue(first + 1min);
    ASSERT_EQ(scheduler.Pending().size(), 1u);
    // A week later it is 18:45 summer time (UTC+2): 167 hours on, not 168.
    EXPECT_EQ(scheduler.Pending()[0].fireTime, first + 167h);
    // An empty TZ is not the same as an unset one, so a variable that was absent is removed and
    // not set to empty.
    if (previous) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(NotificationScheduler, DamagedRecordStartsEmptyWithAWarning) {
    // Text that is not JSON, an object in place of the list, an id of the wrong type and an entry
    // without an id.
    const std::vector<std::string> cases = {"not json", "{\"id\": 1}", "[{\"id\": \"x\"}]",
                                            "[{\"title\": \"no id\"}]"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        MemoryPreferenceStore record;
        record.SetString(NotificationScheduler::kPendingKey, text);
        LogCapture capture;
        NotificationScheduler scheduler(record);
        EXPECT_TRUE(scheduler.Pending().empty());
        EXPECT_EQ(capture.CountWarnings(), 1);
        // Sending writes a whole new record over the damaged one, which the next scheduler reads
        // without trouble.
        scheduler.Send(Reminder(2001, "reward", 1h));
        EXPECT_EQ(Ids(NotificationScheduler(record).Pending()), (std::vector<int>{2001}));
    }
}

TEST(NotificationScheduler, ChannelsRegisterOnceByIdentifier) {
    MemoryPreferenceStore record;
    NotificationScheduler scheduler(record);
    scheduler.RegisterChannel(Channel());
    NotificationChannel renamed = Channel();
    renamed.name = "Reminders";
    // The same identifier replaces the earlier channel, so one remains and it has the newer name.
    scheduler.RegisterChannel(renamed);
    ASSERT_EQ(scheduler.Channels().size(), 1u);
    EXPECT_EQ(scheduler.Channels()[0].name, "Reminders");

    LogCapture capture;
    Notification stray = Reminder(5, "stray", 1h);
    stray.channelId = "other";
    scheduler.Send(stray);
    EXPECT_EQ(capture.CountWarnings("other"), 1);
    // An unregistered channel earns a warning but no refusal: the notification stays pending.
    EXPECT_EQ(Ids(scheduler.Pending()), (std::vector<int>{5}));
}

}  // namespace
}  // namespace skyrun
