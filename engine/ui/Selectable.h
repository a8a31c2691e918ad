#pragma once
// Base of the controls (Button, Toggle, Slider): interactable state, a colour tint on its
// target graphic, and keyboard / gamepad focus.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace skyrun {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // The graphic the tint applies to (defaults to the Graphic on this object).
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;
    bool tint = true;
    // False keeps the control out of keyboard / pad focus, for controls on screens where the
    // arrows and Space steer the game (a focused one would be pressed by Space).
    bool navigable = true;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable and not locked by a CanvasGroup above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool hasFocus() const { return focused_ == this; }

    // Every active selectable (for focus navigation).
    static const std::vector<Selectable*>& all() { return all_; }
    static Selectable* focused() { return focused_; }
    static void SetFocus(Selectable* selectable);
    // Activates the focused control as if clicked (Enter / pad A).
    virtual void Submit() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

private:
    Color TintColor() const;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    static inline std::vector<Selectable*> all_;
    static inline Selectable* focused_ = nullptr;
};

}  // namespace skyrun
