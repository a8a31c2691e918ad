#pragma once
// A behaviour attached to a GameObject; the engine calls its hooks in the frame order.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Handle.h"
#include "engine/core/InternedName.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace skyrun {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

// The optional argument an animation event passes to the operation it names.
struct AnimationEventArg {
    float floatValue = 0.0f;
    int intValue = 0;
    std::string stringValue;
};

class Component : public Handled {
public:
    using EventHandler = std::function<void(const AnimationEventArg&)>;

    Component() = default;
    ~Component() override = default;

    // Components come and go with their objects: the memory of every kind is recycled.
    static void* operator new(std::size_t size) { return BlockRecycler::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockRecycler::Give(block, size);
    }

    // Once, when the object is first active.
    virtual void Awake() {}
    // Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Each time the component stops being active and enabled.
    virtual void OnDisable() {}
    // When the component (or its object) is destroyed, if it was ever awake.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    // The application gained (true) or lost (false) focus.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool CompareTag(std::string_view tag) const;

    // Runs `routine` as a timed sequence of this component (stopped when its object deactivates).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;
    // Calls `call` after `delay` seconds of scaled time.
    void Invoke(std::function<void()> call, float delay);
    void CancelInvoke();
    bool IsInvoking() const;

    // Names an operation that animation events may call on this component (not from inside
    // one of its own handlers, which would move the one running).
    void RegisterEvent(std::string_view name, EventHandler handler);
    // Room for `count` operations at once, for a component that registers many.
    void ReserveEvents(std::size_t count) { events_.reserve(count); }
    bool HasEvent(std::string_view name) const;
    // Calls the operation registered under `name`; false when there is none.
    bool CallEvent(std::string_view name, const AnimationEventArg& arg = {});

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool waitingForBuild_ = false;
    bool destroyed_ = false;
    // A component names a handful of events: a short list, searched by name, whose room and
    // names cost nothing once objects of its kind were made before.
    using NamedHandler = std::pair<InternedName, EventHandler>;
    std::vector<NamedHandler, RecyclingAllocator<NamedHandler>> events_;
    // The index of the event called `name`, or the list's size when there is none.
    std::size_t FindEvent(std::string_view name) const;
};

}  // namespace skyrun
