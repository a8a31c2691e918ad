/*
 * Turns the frame's mouse, touch and key input into handler calls on scene objects. Each pointer
 * has a state kept by id, which remembers between frames what was pressed, dragged and hovered.
 * Press picks the target and fixes the handlers for the gesture, Move feeds the drag, and Release
 * ends it and decides on the click. Targets come from the UI first and from the world picker only
 * when no graphic is hit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderPicker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace skyrun {

namespace {

// The first object from `start` upward with a live component implementing H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
    // Climbs from the hit object to its ancestors, so a label inside a button passes the event on
    // to the button.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
                return &t->gameObject();
    return nullptr;
}

template <typename H, typename Call>
void Send(GameObject* object, Call call) {
    // Callers hand over lookup results unchecked, so null simply means that nobody is told.
    if (!object) return;
    // Copy first: a handler may add or remove components.
    std::vector<H*> handlers;
    for (const auto& component : object->components())
        if (auto* h = dynamic_cast<H*>(component.get()); h && component->isActiveAndEnabled())
            handlers.push_back(h);
    for (H* h : handlers) call(*h);
}

}  // namespace

void EventSystem::SetWorldPicker(WorldPicker picker) {
    picker_ = std::move(picker);
}
void EventSystem::SetNavigationEnabled(bool enabled) {
    navigation_ = enabled;
}
bool EventSystem::navigationEnabled() {
    return navigation_;
}

// Forgets the pointers without sending release or exit events. The picker and the navigation
// switch stay as they were.
void EventSystem::Reset() {
    pointers_.clear();
    Selectable::SetFocus(nullptr);
}

// Walks each canvas list from its end, as the last drawn graphic is on top. The first hit ends the
// search even if nothing on it handles events, so a plain panel shields what lies behind it.
GameObject* EventSystem::RaycastUI(Vec2 screen) {
    for (Canvas* canvas : Canvas::ActiveCanvasesTopFirst()) {
        const Canvas::GraphicList& graphics = canvas->GraphicsInOrder();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
            if ((*it)->IsRaycastable() && (*it)->HitTestScreen(screen)) return &(*it)->gameObject();
    }
    return nullptr;
}

// On a UI hit worldPoint is left untouched; otherwise it takes the picker's point, which is zero
// when the default picker finds nothing.
GameObject* EventSystem::PickTarget(Vec2 position, Vec3* worldPoint) {
    if (GameObject* ui = RaycastUI(position)) return ui;
    const WorldHit hit = picker_ ? picker_(position) : ColliderPicker::Pick(position);
    if (worldPoint) *worldPoint = hit.point;
    return hit.object;
}

// A held press that began on UI counts for any pointer, even after sliding off. Mere hovering
// counts only for the mouse, id -1.
bool EventSystem::IsPointerOverUI(int pointerId) {
    auto found = pointers_.find(pointerId);
    if (found != pointers_.end() && found->second.down && found->second.pressOnUI) return true;
    if (pointerId == -1) return RaycastUI(Input::mousePosition()) != nullptr;
    return false;
}

void EventSystem::Press(PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    // Keeps the pointer id alone and starts the rest afresh, so drag and click flags of the last
    // gesture do not leak into this one.
    d = PointerEventData{d.pointerId, position, {0, 0}, position};
    GameObject* target = PickTarget(position, &d.worldPosition);
    state.down = true;
    // PickTarget does not tell whether its result came from the UI, so the raycast is repeated and
    // compared.
    state.pressOnUI = target && RaycastUI(position) == target;
    GameObject* press = FindHandler<IPointerDownHandler>(target);
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    // An object that handles clicks but not presses still becomes the pressed one, so it is
    // reported in the event data and matched against the drag target.
    state.press = press ? press : click;
    state.click = click;
    state.drag = FindHandler<IDragHandler>(target);
    d.pointerPress = state.press.Get();
    d.pointerDrag = state.drag.Get();
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    d.delta = position - d.position;
    d.position = position;
    // A resting pointer sends no drag events.
    if (d.delta == Vec2(0, 0)) return;
    d.pointerPress = state.press.Get();
    d.pointerDrag = state.drag.Get();
    if (!d.pointerDrag) return;
    // The distance is taken from the press point, not the last position, so slow drags count too.
    // From (100, 100), a move to (106, 108) is exactly 10 and not yet a drag; (107, 108) is.
    if (!d.dragging && glm::length(position - d.pressPosition) > kDragThreshold) {
        d.dragging = true;
        // A drag taken over by a scroll view cancels the press's click.
        if (d.pointerDrag != d.pointerPress) d.eligibleForClick = false;
        Send<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    Send<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& state, Vec2 position) {
    // The last stretch of movement goes first, so it can still start a drag and cancel the click.
    Move(state, position);
    PointerEventData& d = state.data;
    d.pointerPress = state.press.Get();
    d.pointerDrag = state.drag.Get();
    // The release target is picked before any handler runs, so what OnPointerUp changes on screen
    // cannot alter which object was under the pointer.
    GameObject* now = FindHandler<IPointerClickHandler>(PickTarget(position, &d.worldPosition));
    Send<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the same click handler at press and release; moving between two children of
    // one button still counts.
    if (d.eligibleForClick && now && now == state.click.Get())
        Send<IPointerClickHandler>(now, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Send<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    state.down = false;
    state.press.Reset();
    state.drag.Reset();
    state.click.Reset();
}

// Compares handlers rather than graphics, so moving between children of one handler sends nothing.
// The old one gets its exit before the new one gets its enter.
void EventSystem::UpdateHover(PointerState& state, Vec2 position) {
    GameObject* now = FindHandler<IPointerEnterHandler>(RaycastUI(position));
    GameObject* before = state.hover.Get();
    if (now == before) return;
    state.data.pointerEnter = now;
    Send<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    Send<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    state.hover = now;
}

void EventSystem::ProcessMouse() {
    PointerState& state = pointers_[-1];
    state.data.pointerId = -1;
    const Vec2 position = Input::mousePosition();
    if (Input::GetMouseButtonDown(MouseButton::Left))
        Press(state, position);
    else if (state.down && Input::GetMouseButton(MouseButton::Left))
        Move(state, position);
    // Tested apart from the press above, so a button pressed and released within one frame still
    // gives a full click.
    if (state.down && Input::GetMouseButtonUp(MouseButton::Left)) Release(state, position);
    UpdateHover(state, position);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId >= kFirstSyntheticFinger) continue;
        PointerState& state = pointers_[touch.fingerId];
        state.data.pointerId = touch.fingerId;
        if (touch.phase == TouchPhase::Began)
            Press(state, touch.position);
        else if (state.down && touch.phase == TouchPhase::Moved)
            Move(state, touch.position);
        if (state.down &&
            (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
            // A canceled touch still sends its up and end-drag events, so handlers can let go;
            // only the click is withheld.
            if (touch.phase == TouchPhase::Canceled) state.data.eligibleForClick = false;
            Release(state, touch.position);
            // Must come last, as state refers into the map entry removed here.
            pointers_.erase(touch.fingerId);
        }
    }
}

void EventSystem::Process() {
    // The scope stays open over all the handler calls of the frame, those from navigation
    // included.
    World::DispatchScope scope(World::CurrentOrNull());
    ProcessMouse();
    ProcessTouches();
    if (navigation_) ProcessNavigation();
}

}  // namespace skyrun
