#pragma once
// An on/off control; its check graphic is shown while on. Toggles in one group act as radio
// buttons.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace skyrun {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown while on (its object is activated / deactivated).
    GameObject* graphic = nullptr;
    ToggleGroup* group = nullptr;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and calls the listeners when it changed.
    void SetIsOn(bool on);
    // Sets the state without calling listeners.
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;
    void Submit() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void NotifyOn(Toggle& toggle);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace skyrun
