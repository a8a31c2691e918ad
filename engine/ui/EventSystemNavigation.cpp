// Focus moves between controls with the arrows (the pad's d-pad arrives as arrows).
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace skyrun {

namespace {

// Also demands a RectTransform, which Centre dereferences without a check; test a control here
// before measuring it.
bool Candidate(const Selectable* s) {
    return s->navigable && s->isActiveAndEnabled() && s->IsInteractable() &&
           s->gameObject().GetComponent<RectTransform>();
}

Vec2 Centre(const Selectable& s) {
    return Graphic::ScreenBounds(*s.gameObject().GetComponent<RectTransform>()).center();
}

// Gives one direction per frame, with y pointing up. When several arrows go down together the
// first test wins, so Left and Up give left.
Vec2 PressedDirection() {
    if (Input::GetKeyDown(Key::Left)) return {-1, 0};
    if (Input::GetKeyDown(Key::Right)) return {1, 0};
    if (Input::GetKeyDown(Key::Up)) return {0, 1};
    if (Input::GetKeyDown(Key::Down)) return {0, -1};
    return {0, 0};
}

// The first focus goes to the control at the top left.
Selectable* FirstCandidate() {
    Selectable* best = nullptr;
    for (Selectable* s : Selectable::all()) {
        if (!Candidate(s)) continue;
        if (!best) {
            best = s;
            continue;
        }
        // Centres within one pixel in height count as one row, where the smaller x wins. Heights
        // 500.6 and 500 are the same row; 502 beats 500.
        const Vec2 a = Centre(*s), b = Centre(*best);
        if (a.y > b.y + 1.0f || (std::fabs(a.y - b.y) <= 1.0f && a.x < b.x)) best = s;
    }
    return best;
}

// Scores the distance along the direction plus twice the sideways offset; the lowest wins. Going
// right, an offset of (100, 30) scores 160 and loses to (150, 0) with 150. Returns null when
// nothing lies that way.
Selectable* Neighbour(const Selectable& from, Vec2 direction) {
    const Vec2 origin = Centre(from);
    Selectable* best = nullptr;
    float bestScore = 1e30f;
    for (Selectable* s : Selectable::all()) {
        if (s == &from || !Candidate(s)) continue;
        const Vec2 offset = Centre(*s) - origin;
        const float along = glm::dot(offset, direction);
        // Drops controls that are behind or level with the current one.
        if (along <= 1.0f) continue;
        // Prefer controls straight ahead over ones far to the side.
        const float score =
            along + 2.0f * std::fabs(offset.x * direction.y - offset.y * direction.x);
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace

void EventSystem::ProcessNavigation() {
    Selectable* focused = Selectable::focused();
    // A focused control that was hidden or locked counts as no focus, so the next arrow starts
    // again at the top left.
    if (focused && !Candidate(focused)) focused = nullptr;
    const Vec2 direction = PressedDirection();
    if (direction != Vec2(0, 0)) {
        Selectable* next = focused ? Neighbour(*focused, direction) : FirstCandidate();
        if (next) Selectable::SetFocus(next);
        // An arrow uses up the frame even when no neighbour was found, so Enter in the same frame
        // does nothing.
        return;
    }
    if (focused && (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)))
        focused->Submit();
}

}  // namespace skyrun
