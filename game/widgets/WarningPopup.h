#pragma once
// The menus' message box: a title, a message and one or two buttons. Button 1 answers once per
// Init; Enter presses it and Escape closes the popup; the owner hears when it has closed.
#include <string>

#include "engine/core/Ref.h"
#include "game/services/MessagePopup.h"

namespace skyrun {

class Animator;
class Button;
class Text;

class WarningPopup : public MessagePopup {
public:
    // Where button 1 stands beside button 2, and alone.
    static constexpr float kPairedButtonX = -150.0f;
    static constexpr float kSingleButtonX = 0.0f;

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Text> button1Text;
    Ref<Text> button2Text;
    Ref<Button> button1;
    Ref<Button> button2;
    // Trigger "hide" plays the close animation, which ends by deactivating the popup.
    Ref<Animator> popupAnimator;
    // Played on every press of button 1 (its listeners are replaced on each Init).
    Action buttonSound;
    // Called each time the popup has closed (its object deactivated), however it was closed,
    // so the scene can take it off its stack of open panels.
    Action onClosed;

    void Init(const std::string& title, const std::string& message, const std::string& button1Label,
              const std::string& button2Label, Action callback) override;
    void Update() override;
    void OnDisable() override;
    // Plays the close animation (once, however often it is asked for).
    void Close();

private:
    void PressButton1();

    bool closing_ = false;
};

}  // namespace skyrun
