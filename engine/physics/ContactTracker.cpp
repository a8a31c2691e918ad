/*
 * Compares the touching pairs of successive physics steps and turns the differences into messages.
 * Update() matches each new list against the sorted keys kept from the step before and queues an
 * enter for each new key and, for triggers only, an exit for a lost one. Deliver() then sends the
 * queue. Keys are packed from handles instead of pointers, so a pair can still be compared after
 * one of its colliders is gone.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
// Reverses Pack(). The result is null when the handle resolves to nothing or to something other
// than a collider.
Collider2D* Unpack(std::uint64_t packed) {
    const HandleId id{static_cast<std::uint32_t>(packed >> 32),
                      static_cast<std::uint32_t>(packed & 0xffffffffu)};
    return dynamic_cast<Collider2D*>(HandleTable::Resolve(id));
}
}  // namespace

ContactTracker::ContactTracker() {
    // Room for a busy arena from the start, so its first waves do not grow the lists mid-play.
    constexpr std::size_t kExpected = 128;
    // nextKeys_ trades places with both key sets, so it needs the same room as they do.
    for (auto* keys : {&triggers_, &solids_, &nextKeys_}) keys->reserve(kExpected);
    events_.reserve(kExpected);
    batch_.reserve(kExpected);
    sorted_.reserve(kExpected);
}

std::uint64_t ContactTracker::Pack(const Collider2D& collider) {
    const HandleId id = collider.handleId();
    // The index is widened before the shift, as shifting a 32-bit value by 32 is undefined. Index
    // 3 with generation 2 packs to 0x0000000300000002.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

ContactTracker::Key ContactTracker::MakeKey(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t x = Pack(a);
    const std::uint64_t y = Pack(b);
    // The smaller value goes first, so (a, b) and (b, a) give the same key whichever way round a
    // step reports them.
    return x < y ? Key{x, y} : Key{y, x};
}

void ContactTracker::Update(std::vector<Pair>& triggers, std::vector<Pair>& solids) {
    Diff(triggers_, triggers, Kind::TriggerEnter, true);
    Diff(solids_, solids, Kind::CollisionEnter, false);
}

void ContactTracker::Diff(std::vector<Key>& previous, std::vector<Pair>& current, Kind enter,
                          bool exits) {
    // The entries point into `current`, so that vector must not change until the walk below is
    // done.
    std::vector<std::pair<Key, const Pair*>>& now = sorted_;
    now.clear();
    for (const Pair& pair : current) now.emplace_back(MakeKey(*pair.a, *pair.b), &pair);
    std::sort(now.begin(), now.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    // A collider may have several pieces, so one pair can be listed more than once. Keeping one
    // entry per key means one enter message per pair.
    now.erase(std::unique(now.begin(), now.end(),
                          [](const auto& x, const auto& y) { return x.first == y.first; }),
              now.end());
    std::vector<Key>& next = nextKeys_;
    next.clear();
    auto old = previous.begin();
    // Both lists are sorted, so one pass merges them. With previous {A, B, D} and now {B, C}, A
    // has ended, B goes on silently, C enters, and the loop after this one finds D ended.
    for (const auto& [key, pair] : now) {
        for (; old != previous.end() && *old < key; ++old)
            if (exits) QueueExit(*old);
        if (old != previous.end() && *old == key)
            ++old;
        else
            events_.push_back({enter, pair->a, pair->b, *pair});
        next.push_back(key);
    }
    for (; old != previous.end(); ++old)
        if (exits) QueueExit(*old);
    // Swapping leaves the new keys sorted in place for the next step and for AreTouching(), and
    // keeps the old storage for reuse.
    previous.swap(next);
}

void ContactTracker::QueueExit(const Key& key) {
    // Only two colliders that are still switched on can stop touching; a collider switched
    // off or a body taken out of the simulation ends its contacts silently.
    Collider2D* a = Unpack(key.lo);
    Collider2D* b = Unpack(key.hi);
    if (a && b && a->takesPartInContacts() && b->takesPartInContacts())
        events_.push_back({Kind::TriggerExit, a, b, Pair{}});
}

// Erasing keeps the remaining keys in order, which the binary search and the next merge rely on.
// Events already queued stay; DeliverOne() checks their colliders again.
void ContactTracker::Forget(const Collider2D& collider) {
    const std::uint64_t id = Pack(collider);
    auto involves = [id](const Key& key) { return key.lo == id || key.hi == id; };
    std::erase_if(triggers_, involves);
    std::erase_if(solids_, involves);
}

bool ContactTracker::AreTouching(const Collider2D& a, const Collider2D& b) const {
    const Key key = MakeKey(a, b);
    return std::binary_search(triggers_.begin(), triggers_.end(), key) ||
           std::binary_search(solids_.begin(), solids_.end(), key);
}

void ContactTracker::Deliver() {
    // Handlers may switch colliders off or cause new contacts; work on this batch only. The two
    // lists trade places, so both keep their room from step to step.
    batch_.swap(events_);
    for (const Event& event : batch_) DeliverOne(event);
    batch_.clear();
}

void ContactTracker::DeliverOne(const Event& event) {
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    // A collider destroyed since the event was queued silences both sides.
    if (!a || !b) return;
    // An earlier message of this batch may have switched one of them off.
    if (event.kind != Kind::TriggerExit && (!a->takesPartInContacts() || !b->takesPartInContacts()))
        return;
    if (event.kind == Kind::CollisionEnter) {
        // The checks above are not repeated between the two sends, so b's side still hears the
        // event when a handler on a's side switches a collider off.
        SendCollision(event, *a, *b, true);
        SendCollision(event, *b, *a, false);
    } else {
        SendTrigger(event.kind, *a, *b);
        SendTrigger(event.kind, *b, *a);
    }
}

ContactTracker::ReceiverList ContactTracker::Receivers(Collider2D& collider) {
    ReceiverList list;
    list.objects[list.count++] = &collider.gameObject();
    // Without the comparison, a collider sitting on its body's own object would get each message
    // twice.
    if (Rigidbody2D* body = collider.attachedRigidbody(); body && &body->gameObject() != list.objects[0])
        list.objects[list.count++] = &body->gameObject();
    return list;
}

template <typename Send>
void ContactTracker::ForEachComponent(GameObject& object, Send send) {
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) send(*object.components()[i]);
}

void ContactTracker::SendTrigger(Kind kind, Collider2D& self, Collider2D& other) {
    // Disabled behaviours hear contacts too.
    for (GameObject* object : Receivers(self))
        ForEachComponent(*object, [kind, &other](Component& component) {
            if (kind == Kind::TriggerEnter)
                component.OnTriggerEnter2D(other);
            else
                component.OnTriggerExit2D(other);
        });
}

void ContactTracker::SendCollision(const Event& event, Collider2D& self, Collider2D& other,
                                   bool selfIsA) {
    // Box2D's normal points from a to b; each side gets it pointing at itself.
    const float flip = selfIsA ? -1.0f : 1.0f;
    std::array<ContactPoint2D, 2> points{};
    // Must not exceed 2, the room in `points`; the world caps it when it collects solid pairs.
    const auto count = static_cast<std::size_t>(event.contact.pointCount);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = {event.contact.points[i].point, event.contact.points[i].normal * flip};
    // The stored velocity is b's relative to a. If a rests and b moves at (-3, 0), a's side
    // receives (-3, 0) and b's side receives (3, 0).
    const Collision2D collision(&other, &self, std::span(points.data(), count),
                                event.contact.relativeVelocity * -flip);
    for (GameObject* object : Receivers(self))
        ForEachComponent(*object, [&collision](Component& component) { component.OnCollisionEnter2D(collision); });
}

}  // namespace skyrun
