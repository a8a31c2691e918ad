#pragma once
// A service slot that owns what is installed in it: the registry keeps the service alive and
// answers with the slot's default while nothing is installed.
#include <memory>

#include "engine/core/ServiceSlot.h"

namespace skyrun {

template <typename Interface>
class OwnedServiceSlot {
public:
    explicit constexpr OwnedServiceSlot(typename ServiceSlot<Interface>::DefaultMaker makeDefault)
        : slot_(makeDefault) {}

    Interface& Get() const { return slot_.Get(); }
    // Takes `service` over; nullptr returns to the default.
    void Install(std::unique_ptr<Interface> service) {
        owned_ = std::move(service);
        slot_.Set(owned_.get());
    }
    bool IsInstalled() const { return slot_.IsInstalled(); }

private:
    ServiceSlot<Interface> slot_;
    std::unique_ptr<Interface> owned_;
};

}  // namespace skyrun
