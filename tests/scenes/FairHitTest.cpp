// Every shot hurts only where it is drawn, every enemy body stays within its drawing, and every
// shot is big enough on screen to be seen coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/CloudColliderEvents.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/SniperEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "scenes/DrawnInk.h"

namespace skyrun::test {
namespace {

// About one screen pixel in the arena at 1280x720: the drawn edge may be missed by that much.
constexpr float kSlack = 0.025f;

// World points along the edge of every piece of `collider`.
std::vector<Vec3> Outline(const Collider2D& collider) {
    std::vector<Vec3> points;
    const auto world = [&](Vec2 local) {
        points.push_back(collider.transform().TransformPoint(Vec3(collider.offset() + local, 0.0f)));
    };
    for (const ColliderShape2D& shape : collider.Shapes()) {
        if (shape.kind == ColliderShape2D::Kind::Circle) {
            for (int k = 0; k < 48; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / 48.0f;
                world(shape.center + shape.radius * Vec2(std::cos(a), std::sin(a)));
            }
            continue;
        }
        for (std::size_t i = 0; i < shape.points().size(); ++i) {
            const Vec2 from = shape.points()[i];
            const Vec2 to = shape.points()[(i + 1) % shape.points().size()];
            for (int s = 0; s < 40; ++s) world(from + (to - from) * (static_cast<float>(s) / 40.0f));
        }
    }
    return points;
}

class FairHitTest : public EnemyFixture {
protected:
    // Something that hurts the head on touch, made ready to hurt.
    struct Shot {
        std::string name;
        std::function<GameObject*()> make;
        // Its drawn thickness on a 1280x720 screen: "about 12 pixels" for a shot, half that
        // for a beam that crosses the screen; none for a mouth, drawn as the whole tree.
        float pixelsAcross = 12.0f;
    };

    GameObject* Bomb(bool burst) {
        GameObject* bomb = SpawnShot("Projectile/Bomb", {0.0f, 4.0f, 0.0f});
        bomb->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        if (burst) bomb->GetComponent<ExplodingMissile>()->Explode();
        return bomb;
    }
    GameObject* SniperShot() {
        auto* sniper = Spawn<SniperEnemyAI>("Enemy/Sniper", {0.0f, 0.0f, 0.0f});
        sniper->enemyAnimator->SetEnabled(false);
        sniper->shotObject->SetActive(true);
        return sniper->shotObject.Get();
    }
    GameObject* Lightning(bool longStrike) {
        GameObject* cloud = Instantiate(Template::Find("Enemy/Cloud01"), {0.0f, 9.5f, 0.0f}, IdentityQuat());
        auto* events = cloud->GetComponent<CloudColliderEvents>();
        GameObject* bolt = longStrike ? events->longThunderCollider.Get() : events->thunderCollider.Get();
        bolt->SetActive(true);
        return bolt;
    }

    // A tree planted as the level director plants it, with its mouth open.
    GameObject* Mouth(const char* tree, Vec3 at) {
        GameObject* root = Instantiate(Template::Find(tree), at, IdentityQuat());
        root->GetComponent<Animator>()->SetEnabled(false);
        GameObject& mouth = root->transform().Find("Mouth")->gameObject();
        mouth.SetActive(true);
        return &mouth;
    }

    std::vector<Shot> Shots() {
        return {{"bullet", [this] { return SpawnShot("Projectile/Bullet", {0.0f, 4.0f, 0.0f}); }},
                {"missile", [this] { return SpawnShot("Projectile/Missile", {0.0f, 4.0f, 0.0f}); }},
                {"rocket", [this] { return SpawnShot("Projectile/AirPlaneRocket", {0.0f, 4.0f, 0.0f}); }},
                {"bomb", [this] { return Bomb(false); }},
                {"bomb burst", [this] { return Bomb(true); }},
                {"sniper shot", [this] { return SniperShot(); }, 6.0f},
                {"lightning", [this] { return Lightning(false); }, 6.0f},
                {"long lightning", [this] { return Lightning(true); }, 6.0f},
                {"man-eating tree's mouth", [this] { return Mouth("Enemy/CanibalTree", {0.0f, -1.55f, 0.0f}); }, 0.0f},
                {"vacuum tree's mouth", [this] { return Mouth("Enemy/VacuumTree", {0.0f, -0.35f, 0.0f}); }, 0.0f}};
    }
};

TEST_F(FairHitTest, EveryShotHurtsOnlyWhereItsArtIsInked) {
    FreezeHead({0.0f, 9.0f, 0.0f});
    for (const Shot& shot : Shots()) {
        GameObject* object = shot.make();
        Frames(1);
        // A tree's mouth draws nothing itself: the tree around it is its drawing.
        const bool bare = !object->GetComponent<SpriteRenderer>() && object->transform().parent();
        GameObject& artwork = bare ? object->transform().parent()->gameObject() : *object;
        std::vector<std::pair<const SpriteRenderer*, DrawnInk>> drawn;
        for (SpriteRenderer* sprite : artwork.GetComponentsInChildren<SpriteRenderer>())
            drawn.emplace_back(sprite, DrawnInk(sprite->sprite()));
        const auto* collider = object->GetComponent<Collider2D>();
        ASSERT_NE(collider, nullptr) << shot.name;
        int off = 0;
        const std::vector<Vec3> outline = Outline(*collider);
        for (const Vec3& point : outline) {
            bool inked = false;
            for (const auto& [sprite, ink] : drawn) inked = inked || ink.InkNear(*sprite, point, kSlack);
            off += inked ? 0 : 1;
        }
        EXPECT_EQ(off, 0) << shot.name << ": " << off << " of " << outline.size()
                          << " points of its hurting edge lie off its drawing";
        object->SetActive(false);
    }
}

// An enemy's body is what lightning, mouths and the plane's hit react to: it stays within the
// enemy's drawing, so nothing is struck or eaten beside it.
TEST_F(FairHitTest, EveryEnemyBodyLiesWithinItsDrawing) {
    FreezeHead({-8.0f, 9.0f, 0.0f});
    for (const char* name : {"Enemy/Soldior", "Enemy/Assult", "Enemy/Sniper", "Enemy/Big", "Enemy/Robot",
                             "Enemy/AirPlane", "Enemy/Cloud01", "Enemy/Cloud02", "Enemy/Cloud03"}) {
        GameObject* enemy = Instantiate(Template::Find(name), {0.0f, 3.0f, 0.0f}, IdentityQuat());
        Frames(1);
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (SpriteRenderer* sprite : enemy->GetComponentsInChildren<SpriteRenderer>()) {
            const Vec4 ink = DrawnInk(sprite->sprite()).Bounds();
            Vec3 c[4];
            sprite->WorldCorners(c);
            for (const Vec2 uv : {Vec2(ink.x, ink.y), Vec2(ink.z, ink.y), Vec2(ink.z, ink.w), Vec2(ink.x, ink.w)}) {
                const Vec3 p = c[0] + (c[1] - c[0]) * uv.x + (c[3] - c[0]) * uv.y;
                low = glm::min(low, Vec2(p));
                high = glm::max(high, Vec2(p));
            }
        }
        // A soldier's and the plane's body is on the enemy itself, a cloud's is its "BodyZone".
        Transform* zone = enemy->transform().Find("BodyZone");
        const auto* body = (zone ? zone->gameObject() : *enemy).GetComponent<Collider2D>();
        ASSERT_NE(body, nullptr) << name;
        for (const Vec3& point : Outline(*body)) {
            const bool inside = point.x >= low.x - kSlack && point.x <= high.x + kSlack &&
                                point.y >= low.y - kSlack && point.y <= high.y + kSlack;
            EXPECT_TRUE(inside) << name << ": body reaches " << point.x << ", " << point.y;
        }
        enemy->SetActive(false);
    }
}

// The mouth keeps to the crown, yet a soldier of the lowest build walking past the tree
// planted highest still walks into it.
TEST_F(FairHitTest, TheMouthStillTakesASoldierWalkingPastTheTree) {
    FreezeHead({-8.0f, 9.0f, 0.0f});
    GameObject* tree = Instantiate(Template::Find("Enemy/CanibalTree"), {0.0f, -1.4f, 0.0f}, IdentityQuat());
    tree->GetComponent<EnemyAIBase>()->run = game->Context();
    auto* soldier = Spawn("Enemy/Soldior", {0.0f, 0.0f, 0.0f});
    soldier->enemyType = EnemyTypes::Soldier;
    level->enemiesInLevel.emplace_back(soldier);
    Frames(2);
    tree->GetComponent<TreeColliderEvents>()->TrunONEatingCollider();
    Frames(3);
    EXPECT_EQ(game->score.enemiesKilled, 1);
}

// The camera backs off as the head climbs: at the ceiling a world unit is fewest pixels.
TEST_F(FairHitTest, EveryShotStaysAboutTwelvePixelsAcrossWithTheCameraAtItsFarthest) {
    FreezeHead({0.0f, 11.0f, 0.0f});
    Seconds(3.0f);
    const float toPixels = 720.0f / 1080.0f;  // the fixture's screen is 1920x1080
    for (const Shot& shot : Shots()) {
        if (shot.pixelsAcross <= 0.0f) continue;
        GameObject* object = shot.make();
        Frames(10);  // past any pop-in of its clip
        float across = 1e9f;
        for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
            if (sprite->gameObject().name() == "Hole") continue;
            const Vec4 ink = DrawnInk(sprite->sprite()).Bounds();
            Vec3 c[4];
            sprite->WorldCorners(c);
            const auto at = [&](float u, float v) {
                return Camera::main()->WorldToScreenPoint(c[0] + (c[1] - c[0]) * u + (c[3] - c[0]) * v);
            };
            const float w = glm::length(at(ink.z, ink.y) - at(ink.x, ink.y)) * toPixels;
            const float h = glm::length(at(ink.x, ink.w) - at(ink.x, ink.y)) * toPixels;
            across = std::min(across, std::min(w, h));
        }
        EXPECT_GE(across, shot.pixelsAcross) << shot.name;
        object->SetActive(false);
    }
}

}  // namespace
}  // namespace skyrun::test
