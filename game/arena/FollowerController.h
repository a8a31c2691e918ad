#pragma once
// A follower: trails the head in the arena, leaning with it, and names and describes the ten
// followers for their cards.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

class PlayerControllerBase;

class FollowerController : public Component {
public:
    // Closer than this to the head the follower stands still.
    static constexpr float kRestDistance = 0.85f;
    static constexpr float kCatchUp = 0.65f;
    static constexpr float kLeanRate = 3.0f;

    // The head it follows; empty on the menu screens.
    Ref<PlayerControllerBase> playerCharacter;
    Vec3 targetPosition{0.0f, 0.0f, 0.0f};
    float followerSpeed = 3.0f;

    void Update() override;
    void SetPlayerCharacter(PlayerControllerBase* player);

    // "Alien" … "Dumb" for 0 to 9; "N/A" otherwise.
    static std::string GetFollowerName(FollowerNames follower);
    // The card text: what the follower changes on the head, one line per change.
    static std::string GetFollowerDescription(FollowerNames followerName);
};

}  // namespace skyrun
