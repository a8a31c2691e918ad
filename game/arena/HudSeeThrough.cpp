/*
 * Fades each HUD cover by comparing screen boxes: every LateUpdate joins the rectangles of a
 * cover's active groups into one box and looks for an active enemy or shot sprite whose projected
 * box overlaps it. The result picks the target alpha, which all groups of the cover approach
 * together.
 */
#include "game/arena/HudSeeThrough.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaShot.h"

namespace skyrun {

namespace {

// A box on the screen, in game-view pixels.
struct Box {
    // The box starts inside out, so the first point added sets both corners.
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
    void Add(Vec3 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // The comparisons are strict, so boxes that merely touch do not overlap.
    bool Overlaps(const Box& o) const {
        return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
};

bool IsThreat(const GameObject& object) {
    return object.GetComponentInParent<ArenaShot>() || object.GetComponentInParent<ArenaEnemy>();
}

}  // namespace

bool HudSeeThrough::ThreatUnder(const Cover& cover) const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    Box area;
    for (const Ref<CanvasGroup>& group : cover.groups) {
        if (!group || !group->gameObject().activeInHierarchy()) continue;
        Vec3 corners[4];
        group->gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
        for (const Vec3& corner : corners) area.Add(corner);
    }
    // Without an active group the box is still inside out, and the cover counts as free.
    if (area.high.x <= area.low.x) return false;
    bool under = false;
    World::Current().ForEachActiveObject([&](GameObject& object) {
        if (under) return;
        const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        if (!sprite || !sprite->enabled() || sprite->sprite().empty() || !IsThreat(object)) return;
        Vec3 corners[4];
        sprite->WorldCorners(corners);
        Box drawn;
        for (const Vec3& corner : corners) drawn.Add(camera->WorldToScreenPoint(corner));
        under = drawn.Overlaps(area);
    });
    return under;
}

void HudSeeThrough::LateUpdate() {
    // Unscaled time keeps the fade moving when game time is slowed or stopped. The step is 14
    // alpha units per second, so at 60 frames a second the way from 1.0 to 0.3 takes about three
    // frames.
    const float step = Time::unscaledDeltaTime() * (1.0f - kSeeThroughAlpha) / kFadeSeconds;
    for (Cover& cover : covers) {
        const float target = ThreatUnder(cover) ? kSeeThroughAlpha : 1.0f;
        cover.shown = cover.shown < target ? std::min(cover.shown + step, target)
                                           : std::max(cover.shown - step, target);
        for (const Ref<CanvasGroup>& group : cover.groups)
            if (group) group->alpha = cover.shown;
    }
}

}  // namespace skyrun
