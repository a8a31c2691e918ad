/*
 * Keeps a toggle's state, its check graphic and its group in step: a click passes through Submit
 * to SetIsOn, which updates the graphic, then the group, then the listeners.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace skyrun {

void Toggle::Start() {
    if (group) group->Register(*this);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Only switching on reaches the group, so the SetIsOn(false) calls it makes on the others end
    // there instead of looping back; their listeners run before this toggle's.
    if (on && group) group->NotifyOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Submit();
}

void Toggle::Submit() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    // In a group that must keep one on, the active toggle stays on when clicked again.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (Toggle* other : toggles_)
        if (other != &toggle) other->SetIsOn(false);
}

}  // namespace skyrun
