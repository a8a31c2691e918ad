/*
 * Sets up and closes a message box whose form depends on the callback given to Init: with one,
 * both buttons show and button 1 runs it; without one, button 1 stands alone and closes the box.
 * Closing has two stages: Close starts it, and the deactivation that follows reaches OnDisable,
 * which tells the owner.
 */
#include "game/widgets/WarningPopup.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace skyrun {

namespace {

void PlaceAtX(Button& button, float x) {
    if (auto* rect = button.gameObject().GetComponent<RectTransform>()) {
        Vec2 at = rect->anchoredPosition();
        at.x = x;
        rect->SetAnchoredPosition(at);
    }
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void WarningPopup::Init(const std::string& title, const std::string& message,
                        const std::string& button1Label, const std::string& button2Label,
                        Action callback) {
    SetLabel(titleText, title);
    SetLabel(messageText, message);
    Button* first = button1.Get();
    Button* second = button2.Get();
    closing_ = false;
    if (first) {
        first->onClick.RemoveAllListeners();
        // A second tap before the next Init must not run the action again (two videos).
        first->SetInteractable(true);
        first->onClick.AddListener([button = Ref<Button>(first)] {
            if (button) button->SetInteractable(false);
        });
        if (buttonSound) first->onClick.AddListener(buttonSound);
    }
    if (callback) {
        if (first) first->onClick.AddListener(std::move(callback));
        // This must run before button 2 is activated below: a hidden button 2 is the sign that
        // button 1 may still stand in the middle from a single-button Init.
        if (first && second && !second->gameObject().activeSelf()) PlaceAtX(*first, kPairedButtonX);
        if (first) first->gameObject().SetActive(true);
        if (second) second->gameObject().SetActive(true);
    } else {
        if (first) {
            first->onClick.AddListener([self = Ref<WarningPopup>(this)] {
                if (self) self->Close();
            });
            PlaceAtX(*first, kSingleButtonX);
        }
        if (second) second->gameObject().SetActive(false);
    }
    SetLabel(button1Text, button1Label);
    SetLabel(button2Text, button2Label);
}

void WarningPopup::Update() {
    if (Input::GetKeyDown(Key::Escape))
        Close();
    else if (Input::GetKeyDown(Key::Enter))
        PressButton1();
}

void WarningPopup::PressButton1() {
    Button* first = button1.Get();
    // Invoke is called directly here, so the button's state is checked first; otherwise Enter
    // could repeat an action already taken.
    if (first && first->IsInteractable() && first->isActiveAndEnabled()) first->onClick.Invoke();
}

void WarningPopup::Close() {
    // While closing_ is set, the close animation has been triggered but the object is still
    // active, and further calls are ignored.
    if (closing_ || !gameObject().activeInHierarchy()) return;
    closing_ = true;
    if (popupAnimator)
        popupAnimator->SetTrigger("hide");
    else
        gameObject().SetActive(false);
}

void WarningPopup::OnDisable() {
    // Cleared before onClosed runs, so a handler that shows the popup again can also close it
    // again.
    closing_ = false;
    if (onClosed) onClosed();
}

}  // namespace skyrun
