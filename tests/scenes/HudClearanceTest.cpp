// Nothing of the HUD hides what it should show: the star's and the plane's pointers keep clear
// of the score plate, "New best!" and the pause button wherever along the top edge they point,
// and in the fight with every enemy kind no wind-up, bolt, beam or shot stays under a solid
// piece of the HUD for more than a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/EdgePointer.h"
#include "game/arena/StarManager.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/ProjectileBase.h"
#include "scenes/EveryKindFixture.h"
#include "support/ScreenBox.h"

namespace skyrun::test {
namespace {

ScreenBox OfRect(const RectTransform& rect) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    ScreenBox area;
    for (const Vec3& corner : corners) area.Add(corner);
    return area;
}

ScreenBox OfSprite(const SpriteRenderer& sprite) {
    Vec3 corners[4];
    sprite.WorldCorners(corners);
    ScreenBox area;
    for (const Vec3& corner : corners) area.Add(Camera::main()->WorldToScreenPoint(corner));
    return area;
}

class HudClearanceTest : public EveryKindFixture {
protected:
    // The HUD pieces at the top: "New best!" counts even while hidden, as it can show any time.
    std::vector<const RectTransform*> HudPieces() {
        std::vector<const RectTransform*> pieces;
        const Transform& hud = world().Find("HUD")->transform();
        for (const char* name : {"Score Paper", "Score", "Score Sub/New Best", "Pause Button"})
            pieces.push_back(hud.Find(name)->gameObject().GetComponent<RectTransform>());
        return pieces;
    }
    // How many places along the top edge `marker` covered a HUD piece, out of the places it
    // showed at while `place(x)` put its object high above the view at world x.
    template <typename Place>
    std::pair<int, int> SweepTheTopEdge(GameObject& marker, Place place) {
        int shown = 0, covering = 0;
        for (float x = -16.0f; x <= 16.0f; x += 0.25f) {
            place(x);
            Frames(1);
            if (!marker.activeInHierarchy()) continue;
            ++shown;
            const ScreenBox drawn = OfRect(*marker.GetComponent<RectTransform>());
            for (const RectTransform* piece : HudPieces())
                if (drawn.Overlaps(OfRect(*piece))) {
                    ++covering;
                    break;
                }
        }
        return {shown, covering};
    }
};

TEST_F(HudClearanceTest, TheEdgePointersKeepClearOfTheHud) {
    PlaceHead({0.0f, 1.0f, 0.0f});
    Seconds(3.0f);
    auto* star = world().FindObjectOfType<StarManager>();
    ASSERT_NE(star, nullptr);
    ASSERT_NE(star->pointOffScreenIndicator.Get(), nullptr);
    const auto [starShown, starCovering] =
        SweepTheTopEdge(*star->pointOffScreenIndicator, [star](float x) {
            star->transform().SetPosition({x, 30.0f, 0.0f});
        });
    EXPECT_GT(starShown, 60) << "the star's pointer showed along the edge";
    EXPECT_EQ(starCovering, 0) << "places where the star's pointer covered the HUD";
    star->gameObject().SetActive(false);

    auto* plane =
        Spawn<AirForceEnemyAI>("Enemy/AirPlane", EnemyTypes::AirPlane, {3.0f, 30.0f, -0.25f});
    Frames(1);
    plane->speed = 0.0f;
    plane->rocketCount = 0;
    plane->isDelivered = true;
    GameObject& marker = *plane->gameObject().GetComponent<EdgePointer>()->marker;
    const auto [planeShown, planeCovering] = SweepTheTopEdge(marker, [plane](float x) {
        plane->transform().SetPosition({x, 30.0f, -0.25f});
    });
    EXPECT_GT(planeShown, 60) << "the plane's pointer showed along the edge";
    EXPECT_EQ(planeCovering, 0) << "places where the plane's pointer covered the HUD";
}

// What a player must see coming: every shot (the sniper's beam among them), a cloud's wind-up
// column and its bolts.
bool IsWarningOrStrike(const SpriteRenderer& sprite) {
    if (sprite.gameObject().GetComponentInParent<ProjectileBase>()) return true;
    const std::string& name = sprite.gameObject().name();
    return name == "Warning" || name == "LongWarning" || name == "Thunder" || name == "LongThunder";
}

TEST_F(HudClearanceTest, NoThreatStaysUnderASolidPieceOfTheHudInTheEveryKindFight) {
    Populate([](EnemyTypes kind) { return kind < EnemyTypes::Cloud01; });
    int longest = 0, streak = 0, underAtAll = 0;
    std::string what;
    for (int frame = 0; frame < 60 * 24; ++frame) {
        if (frame == 60 * 4) Populate([](EnemyTypes kind) { return kind >= EnemyTypes::Cloud01; });
        const float t = static_cast<float>(frame) / 60.0f;
        PlaceHead({-4.0f + 8.0f * std::abs(std::fmod(t / 8.0f, 2.0f) - 1.0f),
                   6.0f + 3.0f * std::sin(t * 0.7f), 0.0f});
        player->hit = true;  // every shot passes through: the fight goes on and is watched
        Frames(1);
        std::vector<ScreenBox> solid;
        for (const RectTransform* piece : HudPieces()) {
            const GameObject& object = piece->gameObject();
            const Graphic* drawn = object.GetComponent<Graphic>();
            if (!object.activeInHierarchy() || !drawn) continue;
            if (drawn->color.a * CanvasGroup::AlphaAbove(object) > 0.5f)
                solid.push_back(OfRect(*piece));
        }
        bool hidden = false;
        for (const SpriteRenderer* sprite : world().FindObjectsOfType<SpriteRenderer>()) {
            if (sprite->sprite().empty() || !IsWarningOrStrike(*sprite)) continue;
            const ScreenBox drawn = OfSprite(*sprite);
            for (const ScreenBox& piece : solid)
                if (drawn.Overlaps(piece)) {
                    hidden = true;
                    what = sprite->gameObject().name();
                }
        }
        streak = hidden ? streak + 1 : 0;
        longest = std::max(longest, streak);
        if (hidden) ++underAtAll;
    }
    EXPECT_LE(longest, 4) << "frames in a row with " << what << " under a solid HUD piece ("
                          << underAtAll << " frames in all)";
}

}  // namespace
}  // namespace skyrun::test
