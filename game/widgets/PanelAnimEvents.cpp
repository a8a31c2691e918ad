/*
 * Awake ties the event name to Hide, which deactivates the object at once.
 */
#include "game/widgets/PanelAnimEvents.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

void PanelAnimEvents::Awake() {
    RegisterEvent("Hide", [this](const AnimationEventArg&) { Hide(); });
}

void PanelAnimEvents::Hide() {
    gameObject().SetActive(false);
}

}  // namespace skyrun
