#pragma once
// What the autopilot sees coming: every shot in flight (found by its tag), the beam a sniper
// has marked, the lightning under a cloud that winds up or strikes, the mouths and reaches of
// the trees, as hazards over the next moments; and the vacuum trees that suck, as pulls on the
// head's flight. The list is kept between frames, so a scan
// allocates nothing once it has grown to the busiest field.
#include <vector>

#include "engine/core/Math.h"
#include "game/autoplay/Hazard.h"

namespace skyrun {

class CloudAIBase;
class Collider2D;
class HeadFlight;
class GameObject;
class LevelManager;
class TreeCannibalEnemyAI;
class TreeVacuumEnemyAIBase;

class HazardScan {
public:
    // A head flies no faster than this, wind included; hazards it cannot meet are skipped.
    static constexpr float kHeadReach = 16.0f;
    // Radius a steered shot may gain per second by turning toward the head.
    static constexpr float kTurnSpread = 0.8f;
    // Cost of a second spent inside a zone that warns before it bites.
    static constexpr float kReachWeight = 1.0f;
    static constexpr float kNoticeWeight = 0.3f;
    static constexpr float kUnderCloudWeight = 0.5f;
    // Seconds a cloud's winding up is taken to leave before its bolt.
    static constexpr float kBoltSoonest = 0.25f;

    // How much a player waiting for a star dares: a bold one ignores the zones that only
    // warn, a desperate one also passes a tree's mouth while it is shut.
    enum class Daring { Careful, Bold, Desperate };

    HazardScan();
    // Rescans the field around `flight`'s head for the next `horizon` seconds and adds the
    // pulls it meets to `flight`; `level` may be null.
    void Scan(const LevelManager* level, HeadFlight& flight, float horizon, Daring daring);
    const std::vector<Hazard>& hazards() const { return hazards_; }
    // `at` moved at most `reach` away from the standing deadly hazards, so a head of
    // `headRadius` resting there keeps `margin` clear of them.
    Vec2 ClearSpotNear(Vec2 at, float headRadius, float margin, float reach) const;

    // The shape of a circle or box collider in the world: a capsule around segment a-b.
    static bool Capsule(const Collider2D& collider, Vec2& a, Vec2& b, float& radius);

private:
    void AddShot(GameObject& shot);
    void AddBomb(GameObject& shot, Hazard flight);
    void AddEnemies(const LevelManager& level, HeadFlight& flight);
    void AddCloud(const CloudAIBase& cloud);
    void AddCannibalTree(const TreeCannibalEnemyAI& tree);
    void AddVacuumTree(const TreeVacuumEnemyAIBase& tree, HeadFlight& flight);
    void AddZone(const GameObject* zone, bool deadly, float weight, float from = 0.0f);
    static void AddPull(const GameObject* zone, HeadFlight& flight);
    void Add(const Hazard& hazard);

    std::vector<Hazard> hazards_;
    Vec2 head_{0.0f, 0.0f};
    float horizon_ = 0.0f;
    Daring daring_ = Daring::Careful;
};

}  // namespace skyrun
