#pragma once
// Pieces shared by the soldier and projectile builders: sprites on child objects, empty
// pivots, the enemy's own sound source and the parts every ground soldier carries.
#include <string_view>

#include "engine/core/Math.h"

namespace skyrun {

class GameObject;
class GroundEnemyAIBase;

namespace SoldierRig {

inline constexpr int kEnemyOrder = 6;
inline constexpr int kShotOrder = 15;
// A part drawn about its middle (an empty {} pivot would be its bottom-left corner).
inline constexpr Vec2 kCentre{0.5f, 0.5f};

struct Part {
    const char* name;
    std::string_view art;  // under content/art/enemies/
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec3 position{0.0f, 0.0f, 0.0f};
    int order = kEnemyOrder;
};

GameObject* AddPart(GameObject& parent, const Part& part);
GameObject* AddPivot(GameObject& parent, const char* name, Vec3 position, float degrees = 0.0f);
inline constexpr float kSoles = 0.05f;
// The animator, the flip and footstep receivers, the dance source and the body collider, of
// `bodySize` and no wider nor taller than the drawn soldier.
void Equip(GameObject& root, GroundEnemyAIBase& soldier, const char* controller, Vec2 bodySize);

}  // namespace SoldierRig
}  // namespace skyrun
