/*
 * Fills the gaps in the enemy templates with simple figures, so that a lookup by name finds
 * something for each kind. Register compares the expected names with those already known and adds
 * a builder for the rest; the builder turns the kind into a Look and sets up the enemy from it. It
 * has to run after the real templates are registered, because a name already taken is skipped.
 */
#include "game/templates/StandInEnemyTemplates.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/common/Tags.h"
#include "game/templates/StandInBullet.h"
#include "game/templates/StandInEnemy.h"

namespace skyrun::StandInEnemyTemplates {

namespace {

constexpr const char* kBullet = "Stand-in Bullet";

struct Look {
    const char* art;
    float size;
    float height;  // of the body's centre above the object's origin
    bool shoots;
    float runSpeed;
};

// Kinds without a case of their own fall to the soldier at the end, so a new enum value becomes a
// shooting ground enemy. The soldiers' height is half their size (0.75 of 1.5, 1.0 of 2.0), which
// puts their feet on the object's origin.
Look LookOf(EnemyTypes kind) {
    switch (kind) {
        case EnemyTypes::CanibalTree:
        case EnemyTypes::VacuumTree: return {"arena/standin_tree", 3.2f, 3.0f, false, 0.0f};
        case EnemyTypes::AirPlane: return {"arena/standin_plane", 2.6f, 0.0f, false, 3.0f};
        case EnemyTypes::wind: return {"arena/standin_cloud", 1.6f, 6.0f, false, 0.6f};
        case EnemyTypes::Cloud01:
        case EnemyTypes::Cloud02:
        case EnemyTypes::Cloud03: return {"arena/standin_cloud", 2.6f, 0.0f, false, 0.4f};
        case EnemyTypes::Big: return {"arena/standin_soldier", 2.0f, 1.0f, true, 0.9f};
        default: return {"arena/standin_soldier", 1.5f, 0.75f, true, 1.5f};
    }
}

void BuildEnemy(GameObject& root, EnemyTypes kind) {
    const Look look = LookOf(kind);
    GameObject* body = root.world().CreateObject("Body", &root.transform());
    body->transform().SetLocalPosition({0.0f, look.height, 0.0f});
    body->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = look.art, .size = {look.size, look.size}, .sortingOrder = 4});
    root.AddComponent<Animator>("standin_enemy");
    auto* enemy = root.AddComponent<StandInEnemy>();
    enemy->enemyType = kind;
    enemy->shoots = look.shoots;
    enemy->runSpeed = look.runSpeed;
    enemy->patrolReach = kind == EnemyTypes::AirPlane ? 17.0f : 8.5f;
    // The shot is looked up by name while the enemy is being built, so it must be registered by
    // then.
    enemy->bullet = Template::Find(kBullet);
    enemy->attackSounds = {"shot_rifle"};
}

void BuildBullet(GameObject& root) {
    root.SetTag(Tags::kBullet);
    root.AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "arena/standin_bullet", .size = {0.4f, 0.4f}, .sortingOrder = 6});
    // The trigger is a little smaller than the drawn shot, 0.18 against a half width of 0.2, so a
    // graze of the sprite's edge does not count.
    root.AddComponent<CircleCollider2D>(0.18f)->SetIsTrigger(true);
    root.AddComponent<StandInBullet>();
}

}  // namespace

// The order is binding: Register casts the index in this list to EnemyTypes, so a swapped pair
// would give both names the wrong enemy.
const std::array<std::string, kEnemyTypeCount>& TemplateNames() {
    static const std::array<std::string, kEnemyTypeCount> names{
        "Enemy/Soldior",  "Enemy/Assult",   "Enemy/Sniper",  "Enemy/Big",
        "Enemy/Robot",    "Enemy/CanibalTree", "Enemy/VacuumTree", "Enemy/AirPlane",
        "Enemy/wind",     "Enemy/Cloud01",  "Enemy/Cloud02", "Enemy/Cloud03"};
    return names;
}

void Register() {
    // Asked by name list, so a kind still missing is no warning.
    const std::vector<std::string> known = Template::Names();
    const auto registered = [&known](const std::string& name) {
        // Binary search relies on the names being in ascending order.
        return std::binary_search(known.begin(), known.end(), name);
    };
    if (!registered(kBullet)) Template::Register(kBullet, BuildBullet);
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const std::string& name = TemplateNames()[static_cast<std::size_t>(i)];
        if (registered(name)) continue;
        const auto kind = static_cast<EnemyTypes>(i);
        // The kind is captured by value, since the builder runs after this loop has moved on.
        Template::Register(name, [kind](GameObject& root) { BuildEnemy(root, kind); });
    }
}

}  // namespace skyrun::StandInEnemyTemplates
