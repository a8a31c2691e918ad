/*
 * Keeps pending notifications sorted by fire time and mirrors them as JSON text under one key of a
 * preference store. The constructor loads that text; Send, Cancel and DeliverDue change the list
 * and then write it back whole. DeliverDue shows what is due by logging it and files repeating
 * notifications again at a later time. Channels and the delivered list are held in memory only, so
 * channels have to be registered again in each run.
 */
#include "engine/platform/NotificationScheduler.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/TimeText.h"

namespace skyrun {

namespace {
using Clock = std::chrono::system_clock;

std::int64_t ToMillis(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Saved times stay within a few thousand years of 1970: beyond that the clock's nanosecond
// count, and any repeat added to it, would overflow.
constexpr std::int64_t kMaxMillis = 100'000'000'000'000;
// Ten years of 366 days, 316,224,000 seconds.
constexpr std::int64_t kMaxRepeatSeconds = 10LL * 366 * 24 * 3600;

// A whole number of the entry; a float there would be cut to an integer with undefined results.
std::int64_t Whole(const nlohmann::json& entry, const char* key) {
    // A missing key throws here, as a wrong type does on the next line; Load catches both and
    // treats the saved list as damaged.
    const nlohmann::json& value = entry.at(key);
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(key) + " is not whole");
    return value.get<std::int64_t>();
}

std::int64_t Within(std::int64_t value, std::int64_t limit, const char* what) {
    if (value < -limit || value > limit)
        throw std::out_of_range(std::string(what) + " out of range");
    return value;
}

// A repeat of whole days keeps the local hour on the wall: across a daylight-saving change a
// week is 167 or 169 hours, not 168. Other intervals are plain durations.
Clock::time_point AddRepeats(Clock::time_point time, std::chrono::seconds interval, long long count) {
    constexpr long long kDay = 24 * 3600;
    // Only multiples of 86400 seconds go through the calendar; a 36-hour repeat, for example, is
    // added as elapsed time.
    if (interval.count() % kDay != 0) return time + count * interval;
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return time + count * interval;
    // The day may run past the end of the month, and mktime carries it over: January 31 plus 3
    // days is January 34, which becomes February 3.
    local.tm_mday += static_cast<int>(count * (interval.count() / kDay));
    // Lets mktime work out whether daylight saving applies on the new date. Keeping the old date's
    // flag would shift the hour when the two dates lie on different sides of a change.
    local.tm_isdst = -1;
    const std::time_t moved = std::mktime(&local);
    if (moved == static_cast<std::time_t>(-1)) return time + count * interval;
    // time_t holds whole seconds here, so the fraction cut off by the conversion is added back.
    return Clock::from_time_t(moved) + (time - Clock::from_time_t(seconds));
}

Clock::time_point FromMillis(std::int64_t millis) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::milliseconds(Within(millis, kMaxMillis, "fire time"))));
}

nlohmann::json ToJson(const Notification& n) {
    nlohmann::json entry = {{"id", n.id},
                            {"title", n.title},
                            {"text", n.text},
                            {"smallIcon", n.smallIcon},
                            {"largeIcon", n.largeIcon},
                            {"channel", n.channelId},
                            {"fireTime", ToMillis(n.fireTime)}};
    if (n.repeatInterval) entry["repeatSeconds"] = n.repeatInterval->count();
    return entry;
}

Notification FromJson(const nlohmann::json& entry) {
    Notification n;
    // The range is checked before the cast, so a saved number too large for an int is refused
    // instead of turning into some other id.
    n.id = static_cast<int>(Within(Whole(entry, "id"), INT32_MAX, "id"));
    n.title = entry.at("title").get<std::string>();
    n.text = entry.at("text").get<std::string>();
    // The icons and the channel may be absent and then stay empty, whereas id, title, text and
    // fireTime are required and throw when missing.
    n.smallIcon = entry.value("smallIcon", "");
    n.largeIcon = entry.value("largeIcon", "");
    n.channelId = entry.value("channel", "");
    n.fireTime = FromMillis(Whole(entry, "fireTime"));
    if (entry.contains("repeatSeconds"))
        n.repeatInterval = std::chrono::seconds(
            Within(Whole(entry, "repeatSeconds"), kMaxRepeatSeconds, "repeat"));
    return n;
}

// A zero or negative interval counts as a one-shot. DeliverDue relies on this before it divides by
// the interval.
bool Repeats(const Notification& n) {
    return n.repeatInterval && n.repeatInterval->count() > 0;
}

std::string LocalTime(Clock::time_point time) {
    return FormatTime(Clock::to_time_t(time), "%Y-%m-%d %H:%M:%S", TimeZone::Local);
}
}  // namespace

NotificationScheduler::NotificationScheduler(IPreferenceStore& record) : record_(record) {
    Load();
}

void NotificationScheduler::Load() {
    std::string text = record_.GetString(kPendingKey);
    if (text.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value. That is not an array, so
    // it ends in the same handler as a bad entry.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!list.is_array()) throw std::invalid_argument("not a list");
        for (const nlohmann::json& entry : list) pending_.push_back(FromJson(entry));
    } catch (const std::exception& error) {
        // One bad entry discards the whole list, including the entries already read. The saved
        // text itself stays as it is until the next Save.
        pending_.clear();
        Log::Warning(std::string("the saved pending notifications are damaged (") + error.what() +
                     "); starting with none");
        return;
    }
    // Insert searches by fire time and needs a sorted list, so the order is restored here and not
    // taken from the saved text.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
}

void NotificationScheduler::Save() {
    nlohmann::json list = nlohmann::json::array();
    for (const Notification& n : pending_) list.push_back(ToJson(n));
    // Titles and texts may hold bytes that are not valid UTF-8; the replace handler substitutes
    // them, where the default handler would throw.
    record_.SetString(kPendingKey,
                      list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Channels are matched by id and overwritten in place, so each id has one entry, holding the
// latest name, importance and description.
void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto it = std::find_if(channels_.begin(), channels_.end(), same);
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

void NotificationScheduler::Send(const Notification& notification) {
    auto known = [&](const NotificationChannel& c) { return c.id == notification.channelId; };
    // An unknown channel only causes a warning; the notification is scheduled all the same.
    if (std::none_of(channels_.begin(), channels_.end(), known))
        Log::Warning("notification " + std::to_string(notification.id) +
                     " is sent on unregistered channel '" + notification.channelId + "'");
    // The old entry goes first, since its fire time may differ and the new one may belong
    // elsewhere in the list.
    std::erase_if(pending_, [&](const Notification& n) { return n.id == notification.id; });
    Insert(notification);
    Save();
}

void NotificationScheduler::Insert(Notification notification) {
    // upper_bound lands after entries with an equal time, so notifications due at the same instant
    // keep the order in which they were inserted.
    auto later = std::upper_bound(
        pending_.begin(), pending_.end(), notification,
        [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    pending_.insert(later, std::move(notification));
}

void NotificationScheduler::Cancel(int id) {
    // An unknown id removes nothing and so costs no write to the store.
    if (std::erase_if(pending_, [id](const Notification& n) { return n.id == id; }) > 0) Save();
}

std::vector<Notification> NotificationScheduler::Pending() const {
    return pending_;
}

void NotificationScheduler::DeliverDue(Clock::time_point now) {
    std::vector<Notification> due;
    std::vector<Notification> waiting;
    for (Notification& n : pending_) (n.fireTime <= now ? due : waiting).push_back(std::move(n));
    // The waiting part is still in order and must be back in place before the loop, because Insert
    // files the repeats into pending_.
    pending_ = std::move(waiting);
    if (due.empty()) return;
    for (Notification& n : due) {
        Log::Info("notification " + std::to_string(n.id) + ": " + n.title + ": " + n.text);
        // Copied before the fire time moves on, so the delivered entry shows the time it was due.
        delivered_.push_back(n);
        if (!Repeats(n)) continue;
        // Missed repeats while the game was closed collapse into this one showing.
        const long long missed = (now - n.fireTime) / *n.repeatInterval;
        // The division rounds down, so one more step passes `now`. An hourly repeat due at 10:00
        // and handled at 12:30 has missed 2, and 3 steps bring it to 13:00.
        n.fireTime = AddRepeats(n.fireTime, *n.repeatInterval, missed + 1);
        // A day-based step can land an hour short across a clock change: one more then.
        if (n.fireTime <= now) n.fireTime = AddRepeats(n.fireTime, *n.repeatInterval, 1);
        Insert(std::move(n));
    }
    // One write covers the whole batch. Until then the store still lists these notifications at
    // their old times, so a run that stops earlier shows them again at the next start.
    Save();
}

std::string NotificationScheduler::Describe(const Notification& n) {
    // Builds one line such as "2030-01-05 09:00:00  id 7  channel daily  every 86400 s  Title:
    // Text"; the "every" part appears only for repeating notifications.
    std::string line =
        LocalTime(n.fireTime) + "  id " + std::to_string(n.id) + "  channel " + n.channelId;
    if (Repeats(n)) line += "  every " + std::to_string(n.repeatInterval->count()) + " s";
    return line + "  " + n.title + ": " + n.text;
}

}  // namespace skyrun
