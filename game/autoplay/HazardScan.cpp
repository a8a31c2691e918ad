/*
 * Turns the scene into a flat list of capsule-shaped hazards around the head. Scan empties the
 * list, notes the head's position, the horizon and the daring, then walks the active tagged
 * objects for shots and the level's living enemies for their zones. Collider shapes are measured
 * by Capsule, and Add drops what lies too far off to be met. Vacuum trees also put a pull on the
 * flight passed in. ClearSpotNear reads the list afterwards, so it answers for the latest scan.
 */
#include "game/autoplay/HazardScan.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/LevelManager.h"
#include "game/autoplay/HeadFlight.h"
#include "game/common/Tags.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/AirPlaneRocket.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/CloudColliderEvents.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/SniperBullet.h"
#include "game/enemies/SniperEnemyAI.h"
#include "game/enemies/SteeredProjectile.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/enemies/VacuumColliderEvents.h"

namespace skyrun {

namespace {

constexpr std::size_t kTypicalField = 64;

bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// A circle under an uneven scale takes the larger factor, so a scale of (1, 2) doubles the radius.
// The absolute values keep the radius positive for a mirrored object.
float LargestScale(const Transform& t) {
    const Vec3 scale = t.lossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// The capsule of a box or a pill of `size` about `centre`: along its longer side (or the
// pill's own direction), as thick as its shorter one.
void SpanCapsule(const Transform& t, Vec2 size, Vec2 centre, bool wide, Vec2& a, Vec2& b,
                 float& radius) {
    const float halfAlong = 0.5f * (wide ? size.x : size.y);
    // The half thickness is capped by the half length, so `reach` can't go negative. A 4 by 2 box
    // gives 2, 1 and a reach of 1: ends 1 either side of the centre, radius 1. A pill marked
    // horizontal but sized 1 by 3 gives 0.5, 0.5 and 0, a plain circle.
    const float halfShort = std::min(halfAlong, 0.5f * (wide ? size.y : size.x));
    const float reach = halfAlong - halfShort;
    const Vec2 axis = wide ? Vec2(reach, 0.0f) : Vec2(0.0f, reach);
    a = Vec2(t.TransformPoint(Vec3(centre - axis, 0.0f)));
    b = Vec2(t.TransformPoint(Vec3(centre + axis, 0.0f)));
    const Vec3 scale = t.lossyScale();
    radius = halfShort * std::fabs(wide ? scale.y : scale.x);
}

}  // namespace

HazardScan::HazardScan() { hazards_.reserve(kTypicalField); }

// Returns false with the outputs untouched for a collider of another kind; the callers then add
// nothing.
bool HazardScan::Capsule(const Collider2D& collider, Vec2& a, Vec2& b, float& radius) {
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        const Transform& t = circle->transform();
        a = b = Vec2(t.TransformPoint(Vec3(circle->offset(), 0.0f)));
        radius = circle->radius() * LargestScale(t);
        return true;
    }
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vec2 size = box->size();
        SpanCapsule(box->transform(), size, box->offset(), size.x >= size.y, a, b, radius);
        return true;
    }
    if (const auto* pill = dynamic_cast<const CapsuleCollider2D*>(&collider)) {
        const bool wide = pill->direction() == CapsuleDirection2D::Horizontal;
        SpanCapsule(pill->transform(), pill->size(), pill->offset(), wide, a, b, radius);
        return true;
    }
    return false;
}

void HazardScan::Scan(const LevelManager* level, HeadFlight& flight, float horizon,
                      Daring daring) {
    // All of this comes before anything is added, because AddZone reads the daring and Add reads
    // the head and the horizon.
    hazards_.clear();
    daring_ = daring;
    head_ = flight.Now().position;
    horizon_ = horizon;
    World::Current().ForEachActiveObject([this](GameObject& object) {
        if (Tags::FindShot(object.tag())) AddShot(object);
    });
    if (level) AddEnemies(*level, flight);
}

Vec2 HazardScan::ClearSpotNear(Vec2 at, float headRadius, float margin, float reach) const {
    Vec2 spot = at;
    // One pass in list order, each push starting from the spot the earlier ones left. With a head
    // of 0.6, a margin of 0.2 and an edge 0.5 away, 0.3 is missing, and the spot moves that far
    // from the nearest point of the segment.
    for (const Hazard& hazard : hazards_) {
        if (!hazard.deadly || hazard.velocity != Vec2(0.0f, 0.0f)) continue;
        const float missing = headRadius + margin - hazard.Clearance(spot, 0.0f);
        if (missing <= 0.0f) continue;
        const Vec2 along = hazard.b - hazard.a;
        const float length2 = glm::dot(along, along);
        const float s = length2 > 0.0f ? Clamp(glm::dot(spot - hazard.a, along) / length2, 0.0f, 1.0f) : 0.0f;
        const Vec2 away = spot - (hazard.a + along * s);
        const float distance = glm::length(away);
        // On the segment itself there is no direction to leave by, so the push goes up instead of
        // dividing by zero.
        spot += (distance > 0.0f ? away / distance : Vec2(0.0f, 1.0f)) * missing;
    }
    const Vec2 moved = spot - at;
    const float length = glm::length(moved);
    return length > reach ? at + moved / length * reach : spot;
}

void HazardScan::AddShot(GameObject& shot) {
    const auto* collider = shot.GetComponent<Collider2D>();
    if (!collider || !collider->enabled()) return;
    Hazard hazard;
    if (!Capsule(*collider, hazard.a, hazard.b, hazard.radius)) return;
    const auto* projectile = shot.GetComponent<ProjectileBase>();
    if (projectile && projectile->hasHit()) return;
    if (shot.GetComponent<ExplodingMissile>()) {
        AddBomb(shot, hazard);
        return;
    }
    // An unfired rocket with no plane above it keeps zero velocity, since the branch for flying
    // projectiles is then not reached.
    if (const auto* rocket = shot.GetComponent<AirPlaneRocket>(); rocket && !rocket->fired) {
        // Still on its mount: it rides along with the plane.
        if (const auto* plane = shot.GetComponentInParent<AirForceEnemyAI>())
            hazard.velocity = {-plane->speed, 0.0f};
    } else if (projectile && !dynamic_cast<const SniperBullet*>(projectile)) {
        // The shot is taken to fly straight along its own up axis. A SniperBullet is excluded
        // above and stays a standing hazard.
        hazard.velocity = Vec2(shot.transform().up()) * projectile->bulletSpeed;
        if (dynamic_cast<const SteeredProjectile*>(projectile)) hazard.spread = kTurnSpread;
    }
    Add(hazard);
}

// A bomb flies under gravity until it bursts just past the top of its throw; the blast then
// stays where it burst.
void HazardScan::AddBomb(GameObject& shot, Hazard flight) {
    auto* bomb = shot.GetComponent<ExplodingMissile>();
    // Already burst, or without a body to give a velocity, it stands where it is for as long as
    // the scan looks.
    if (bomb->isExploded || !bomb->myRigidBody2D) {
        Add(flight);
        return;
    }
    const PhysicsWorld* physics = PhysicsWorld::Current();
    const Vec2 gravity = physics ? physics->gravity() : PhysicsWorld::kDefaultGravity;
    flight.velocity = bomb->myRigidBody2D->velocity();
    flight.acceleration = gravity * bomb->myRigidBody2D->gravityScale();
    // Solves velocity.y + acceleration.y * t = explodRange. Rising at 9 with an acceleration of
    // -10 and a range of -1 gives (-1 - 9) / -10 = 1 second. A bomb already past that speed gives
    // a negative time, raised to 0, so it bursts now; without downward acceleration no burst is
    // foreseen.
    const float burst = flight.acceleration.y < 0.0f
                            ? std::max(0.0f, (bomb->explodRange - flight.velocity.y) / flight.acceleration.y)
                            : Hazard::kForever;
    flight.until = burst;
    Add(flight);
    // No blast comes in this case, and squaring kForever below would overflow to infinity.
    if (burst == Hazard::kForever) return;
    Hazard blast;
    blast.a = blast.b = flight.a + flight.velocity * burst + flight.acceleration * (0.5f * burst * burst);
    blast.radius = ExplodingMissile::kBlastRadius;
    // ActiveAt includes both ends, so flight and blast meet at `burst` with no gap.
    blast.from = burst;
    blast.until = burst + ExplodingMissile::kBlastSeconds;
    Add(blast);
}

void HazardScan::AddEnemies(const LevelManager& level, HeadFlight& flight) {
    for (const Ref<ArenaEnemy>& enemy : level.enemiesInLevel) {
        ArenaEnemy* live = enemy.Get();
        if (!live || live->IsDead()) continue;
        if (auto* sniper = dynamic_cast<SniperEnemyAI*>(live)) {
            // The marker shows where the beam will be: the shot still waits under the gun.
            const GameObject* shot = sniper->shotObject.Get();
            if (Shown(sniper->aimMarker) && shot && !shot->activeSelf()) AddZone(shot, true, 1.0f);
        } else if (auto* cloud = dynamic_cast<CloudAIBase*>(live)) {
            AddCloud(*cloud);
        } else if (auto* cannibal = dynamic_cast<TreeCannibalEnemyAI*>(live)) {
            AddCannibalTree(*cannibal);
        } else if (auto* vacuum = dynamic_cast<TreeVacuumEnemyAIBase*>(live)) {
            AddVacuumTree(*vacuum, flight);
        }
    }
}

void HazardScan::AddCloud(const CloudAIBase& cloud) {
    const auto* events = cloud.gameObject().GetComponent<CloudColliderEvents>();
    if (!events || !cloud.enemyAnimator) return;
    const Animator& look = *cloud.enemyAnimator;
    const bool longStrike = look.IsName("LongStrike");
    if (!longStrike && !look.IsName("Strike")) {
        AddZone(events->longThunderCollider.Get(), false, kUnderCloudWeight);
        return;
    }
    // A bolt already switched on counts from now; one still to come counts from kBoltSoonest,
    // which leaves the head a quarter of a second to pass.
    const GameObject* bolt = (longStrike ? events->longThunderCollider : events->thunderCollider).Get();
    // While it winds up, the bolt is taken to come soon, so a head under it gets out.
    AddZone(bolt, true, 1.0f, bolt && bolt->activeSelf() ? 0.0f : kBoltSoonest);
}

void HazardScan::AddCannibalTree(const TreeCannibalEnemyAI& tree) {
    const auto* zones = tree.gameObject().GetComponent<TreeColliderEvents>();
    if (!zones) return;
    // Asleep it bites no one: a star by its mouth may be eaten before it wakes.
    const bool awake = Shown(zones->AttackCollider) || Shown(zones->EatingCollider);
    // When this is false the mouth still goes in as a zone that isn't deadly, and AddZone keeps
    // that for a Careful scan alone.
    const bool biting = daring_ == Daring::Desperate ? Shown(zones->EatingCollider) : awake;
    AddZone(zones->EatingCollider.Get(), biting, kReachWeight);
    if (awake) AddZone(zones->AttackCollider.Get(), false, kReachWeight);
}

void HazardScan::AddVacuumTree(const TreeVacuumEnemyAIBase& tree, HeadFlight& flight) {
    const VacuumColliderEvents* zones = tree.colliders.Get();
    if (!zones) return;
    const bool sucking = Shown(zones->vacuumCollider) || Shown(zones->eatCollider);
    const bool biting = daring_ == Daring::Desperate ? Shown(zones->eatCollider) : sucking;
    AddZone(zones->eatCollider.Get(), biting, kReachWeight);
    if (sucking) {
        AddZone(zones->vacuumCollider.Get(), false, kReachWeight);
        // The pull is added whatever the daring, since it moves the head even when AddZone has
        // ignored the zone.
        AddPull(zones->vacuumCollider.Get(), flight);
    } else if (Shown(zones->toAimCollider)) {
        AddZone(zones->toAimCollider.Get(), false, kNoticeWeight);
    }
}

// A zone counts whether or not its collider is switched on now: it is what is about to be.
void HazardScan::AddZone(const GameObject* zone, bool deadly, float weight, float from) {
    if (!zone || (daring_ != Daring::Careful && !deadly)) return;
    const auto* collider = zone->GetComponent<Collider2D>();
    Hazard hazard;
    if (!collider || !Capsule(*collider, hazard.a, hazard.b, hazard.radius)) return;
    hazard.deadly = deadly;
    hazard.weight = weight;
    hazard.from = from;
    Add(hazard);
}

void HazardScan::AddPull(const GameObject* zone, HeadFlight& flight) {
    const auto* collider = zone ? zone->GetComponent<Collider2D>() : nullptr;
    Vec2 a{0.0f, 0.0f}, b{0.0f, 0.0f};
    float radius = 0.0f;
    if (collider && Capsule(*collider, a, b, radius)) flight.AddPull(a, radius);
}

void HazardScan::Add(const Hazard& hazard) {
    // The most the gap could close within the horizon: the hazard's travel and growth plus the
    // head's own flight, all taken as straight toward each other. Over 0.7 seconds a bullet at
    // speed 10 gives 7 + 16 * 0.7 = 18.2, so one whose edge is 20 away is dropped.
    const float travel = glm::length(hazard.velocity) * horizon_ +
                         0.5f * glm::length(hazard.acceleration) * horizon_ * horizon_ +
                         hazard.spread * horizon_ + kHeadReach * horizon_;
    if (hazard.Clearance(head_, 0.0f) > travel) return;
    hazards_.push_back(hazard);
}

}  // namespace skyrun
