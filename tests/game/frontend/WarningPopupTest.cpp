/*
 * Drives the real warning popup, as the game builds it, through presses, keys and frames, and
 * checks what is shown and which callbacks run. Init sets the texts, picks the one-button or
 * two-button form and replaces the action behind button 1. A press then either runs that action or
 * starts the close, which ends frames later with the object inactive and the owner told through
 * onClosed. Tests that expect the popup to be gone therefore have to run frames first.
 */
#include "game/widgets/WarningPopup.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/EconomyUi.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class WarningPopupTest : public test::AppFixture {
protected:
    // The popup is made active and given a frame before any Init, so each test works on an object
    // that is already running.
    WarningPopupTest() : popup(EconomyUi::BuildWarningPopup(world())) {
        popup->gameObject().SetActive(true);
        Frames(1);
    }
    float Button1X() const {
        return popup->button1->gameObject().GetComponent<RectTransform>()->anchoredPosition().x;
    }
    bool Button2Shown() const { return popup->button2->gameObject().activeSelf(); }
    // Raises the click event itself, so it does not go through Submit, which the double-tap test
    // needs.
    void Press1() { popup->button1->onClick.Invoke(); }

    WarningPopup* popup;
};

TEST_F(WarningPopupTest, WithoutCallbackOneCentredButtonClosesThePopup) {
    popup->Init("Video", "No video", "OK", "", {});
    EXPECT_EQ(popup->titleText->text(), "Video");
    EXPECT_EQ(popup->messageText->text(), "No video");
    EXPECT_EQ(popup->button1Text->text(), "OK");
    EXPECT_FLOAT_EQ(Button1X(), WarningPopup::kSingleButtonX);
    EXPECT_FALSE(Button2Shown());
    Press1();
    Frames(30);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the close animation ends in Hide";
}

TEST_F(WarningPopupTest, WithCallbackTwoButtonsAndTheFirstCallsIt) {
    int calls = 0;
    popup->Init("Double?", "Watch a video?", "Yes", "No", [&calls] { ++calls; });
    EXPECT_TRUE(Button2Shown());
    EXPECT_FLOAT_EQ(Button1X(), WarningPopup::kPairedButtonX);
    EXPECT_EQ(popup->button2Text->text(), "No");
    Press1();
    EXPECT_EQ(calls, 1);
    // No frame has run since the press, so this shows just that the press does not hide the popup
    // at once.
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(WarningPopupTest, ASecondInitReplacesTheFirstAction) {
    int first = 0;
    int second = 0;
    popup->Init("A", "a", "Yes", "No", [&first] { ++first; });
    popup->Init("B", "b", "Yes", "No", [&second] { ++second; });
    Press1();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Going back to the one-button form must also drop the old action, or this press would raise
    // second to 2.
    popup->Init("C", "c", "OK", "", {});
    Press1();
    EXPECT_EQ(second, 1) << "the one-button form only closes";
}

TEST_F(WarningPopupTest, Button1AnswersOnceUntilTheNextInit) {
    int calls = 0;
    popup->Init("Video", "Watch?", "Yes", "No", [&calls] { ++calls; });
    // Submit stands for a real tap: the first one leaves the button not interactable, and the
    // second must then be ignored.
    popup->button1->Submit();
    popup->button1->Submit();
    EXPECT_EQ(calls, 1) << "a double tap must not start two videos";
    EXPECT_FALSE(popup->button1->interactable());
    popup->Init("Video", "Watch another?", "Yes", "No", [&calls] { ++calls; });
    popup->button1->Submit();
    EXPECT_EQ(calls, 2);
}

TEST_F(WarningPopupTest, EnterPressesButton1AndEscapeCloses) {
    int calls = 0;
    popup->Init("Video", "Watch?", "Yes", "No", [&calls] { ++calls; });
    input.KeyPress(Key::Enter);
    // Each key gets a frame of its own, so the second Enter arrives as a new press and still must
    // not call again.
    Frames(1);
    input.KeyPress(Key::Enter);
    Frames(1);
    EXPECT_EQ(calls, 1);
    input.KeyPress(Key::Escape);
    Frames(30);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(WarningPopupTest, TheOwnerHearsOfEveryCloseOnce) {
    int closed = 0;
    popup->onClosed = [&closed] { ++closed; };
    enum class Way { Button1, Button2, Escape, Twice };
    for (const Way way : {Way::Button1, Way::Button2, Way::Escape, Way::Twice}) {
        SCOPED_TRACE(static_cast<int>(way));
        // One popup serves all four rounds. The round before left it hidden and counted, so both
        // are put back first.
        closed = 0;
        popup->gameObject().SetActive(true);
        popup->Init("Note", "Hello", "OK", "", {});
        Frames(1);
        if (way == Way::Button1) Press1();
        // Button 2 is hidden in this form, but its click event must still close the popup and tell
        // the owner.
        if (way == Way::Button2) popup->button2->onClick.Invoke();
        if (way == Way::Escape) input.KeyPress(Key::Escape);
        if (way == Way::Twice) {
            // The second Close comes one frame into the close animation and must not tell the
            // owner again.
            popup->Close();
            Frames(1);
            popup->Close();
        }
        Frames(30);
        EXPECT_FALSE(popup->gameObject().activeSelf());
        EXPECT_EQ(closed, 1);
    }
}

}  // namespace
}  // namespace skyrun
