/*
 * Tracks press, hover and focus for a control and turns them into a tint. Pointer events only set
 * flags; LateUpdate works out the colour afresh, so a lock from a CanvasGroup shows without any
 * notification. The list of enabled controls and the single focus are shared by all instances.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace skyrun {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    all_.push_back(this);
}

void Selectable::OnDisable() {
    std::erase(all_, this);
    // Clears the shared focus so it does not keep pointing at a disabled control.
    if (focused_ == this) focused_ = nullptr;
    pressed_ = false;
    hovered_ = false;
    if (targetGraphic && tint) targetGraphic->tint = colors.normalColor;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAbove(gameObject());
}

void Selectable::SetFocus(Selectable* selectable) {
    focused_ = selectable;
}

Color Selectable::TintColor() const {
    // The order is the priority: disabled hides pressed, and pressed hides hover or focus.
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_ || focused_ == this) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::LateUpdate() {
    if (targetGraphic && tint) targetGraphic->tint = TintColor();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

}  // namespace skyrun
