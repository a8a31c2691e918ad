#pragma once
// The local notification scheduler; pending notifications are kept in a preference store so
// they survive restarts.
#include <string>
#include <vector>

#include "engine/platform/INotificationScheduler.h"
#include "engine/platform/IPreferenceStore.h"

namespace skyrun {

class NotificationScheduler final : public INotificationScheduler {
public:
    // Where the pending notifications are kept in `record`, as JSON text.
    static constexpr const char* kPendingKey = "notifications.pending";

    // `record` is the service's own store and must outlive it; the pending notifications are
    // read from it (a damaged record warns and starts empty).
    explicit NotificationScheduler(IPreferenceStore& record);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override;
    void Cancel(int id) override;
    std::vector<Notification> Pending() const override;
    void DeliverDue(std::chrono::system_clock::time_point now) override;

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // Every notification shown by DeliverDue, in order.
    const std::vector<Notification>& Delivered() const { return delivered_; }
    // One line for a listing: local fire time, id, channel, repeat, title and text.
    static std::string Describe(const Notification& notification);

private:
    void Load();
    void Save();
    // Places `notification` among the pending ones by fire time.
    void Insert(Notification notification);

    IPreferenceStore& record_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> pending_;  // soonest first
    std::vector<Notification> delivered_;
};

}  // namespace skyrun
