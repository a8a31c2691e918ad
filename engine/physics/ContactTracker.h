#pragma once
// Which collider pairs touch, step after step: it turns two consecutive sets of touching pairs
// into enter and exit messages and delivers them once the physics step is over.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace skyrun {

class Collider2D;
class GameObject;

class ContactTracker {
public:
    // Two touching colliders found by one step (valid only while the step's results are read).
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        // Solid contacts only: where they touch (normal from a toward b) and b's velocity
        // relative to a's.
        std::array<ContactPoint2D, 2> points{};
        int pointCount = 0;
        Vec2 relativeVelocity{0.0f, 0.0f};
    };

    ContactTracker();

    // Replaces the touching sets with this step's and queues the messages that follow.
    void Update(std::vector<Pair>& triggers, std::vector<Pair>& solids);
    // Sends the queued messages to both sides' objects (and their bodies' objects).
    void Deliver();
    // Drops every pair of `collider` without any message (disabled or destroyed).
    void Forget(const Collider2D& collider);
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    bool HasPendingMessages() const { return !events_.empty(); }

private:
    struct Key {
        std::uint64_t lo = 0;
        std::uint64_t hi = 0;
        auto operator<=>(const Key&) const = default;
    };
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind = Kind::TriggerEnter;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Pair contact;
    };

    static Key MakeKey(const Collider2D& a, const Collider2D& b);
    static std::uint64_t Pack(const Collider2D& collider);
    void Diff(std::vector<Key>& previous, std::vector<Pair>& current, Kind enter, bool exits);
    void QueueExit(const Key& key);
    void DeliverOne(const Event& event);
    static void SendTrigger(Kind kind, Collider2D& self, Collider2D& other);
    static void SendCollision(const Event& event, Collider2D& self, Collider2D& other,
                              bool selfIsA);
    // The collider's object, then its body's object when that is another one.
    struct ReceiverList {
        std::array<GameObject*, 2> objects{};
        std::size_t count = 0;
        GameObject* const* begin() const { return objects.data(); }
        GameObject* const* end() const { return objects.data() + count; }
    };
    static ReceiverList Receivers(Collider2D& collider);
    // Calls `send` on every component of `object` there at the start, by index so that a
    // handler adding components cannot invalidate the walk (none is freed before the frame ends).
    template <typename Send>
    static void ForEachComponent(GameObject& object, Send send);

    std::vector<Key> triggers_;
    std::vector<Key> solids_;
    std::vector<Event> events_;
    // The messages being delivered.
    std::vector<Event> batch_;
    // Scratch of each step's diff, kept so a steady step allocates nothing.
    std::vector<std::pair<Key, const Pair*>> sorted_;
    std::vector<Key> nextKeys_;
};

}  // namespace skyrun
