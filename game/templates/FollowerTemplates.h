#pragma once
// The ten followers: a small drawing that bobs gently, with the follower behaviour.
#include <string>

#include "game/common/FollowerNames.h"

namespace skyrun {

class FollowerTemplates {
public:
    static constexpr float kSize = 0.8f;
    // Drawn just behind the head until the results raise it.
    static constexpr int kSortingOrder = 9;

    // "Follower/<name>", e.g. "Follower/Ghost".
    static std::string TemplateName(FollowerNames follower);
    // Registers the ten templates; each draws followers/<lower-case name>.
    static void Register();
};

}  // namespace skyrun
