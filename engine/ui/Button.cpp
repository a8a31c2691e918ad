/*
 * Passes clicks and submits to onClick while the control is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace skyrun {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::Submit() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace skyrun
