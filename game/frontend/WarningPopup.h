#pragma once
// The menus' message box: a title, a message and one or two buttons.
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

    void Init(const std::string& title, const std::string& message, const std::string& button1Label,
              const std::string& button2Label, Action callback) override;

private:
    void Close();
};

}  // namespace skyrun
