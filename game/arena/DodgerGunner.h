#pragma once
// A soldier on the dodger scene's ground: every little while it fires a bullet at the bird, and
// it cheers when one of its bullets hits.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class AudioSource;
class GameObject;

class DodgerGunner : public Component {
public:
    // Scene-configured.
    Ref<GameObject> target;
    float minInterval = 1.2f;
    float maxInterval = 2.8f;
    // Where the shot leaves the gun, from the soldier's position.
    Vec3 muzzleOffset{0.3f, 0.9f, 0.0f};
    // Played with every shot.
    Ref<AudioSource> shotSound;
    // Spawns a bullet at `muzzle` flying toward `aim` for this gunner.
    std::function<void(DodgerGunner& shooter, Vec3 muzzle, Vec3 aim)> fire;

    void Start() override;
    void Update() override;
    // A short hop for a hit.
    void Celebrate();
    bool IsCelebrating() const { return celebrateLeft_ > 0.0f; }
    // Remembers `bullet` as this gunner's, for the cheer when it hits.
    void AddShot(GameObject& bullet);
    bool Fired(const GameObject& bullet) const;

private:
    void ScheduleNextShot();

    std::vector<Ref<GameObject>> shots_;
    float untilShot_ = 0.0f;
    float celebrateLeft_ = 0.0f;
    float groundY_ = 0.0f;
};

}  // namespace skyrun
