#pragma once
// What the character and follower cards share: the buy and select controls, the selected
// mark, the flip between the price side and the picture side, and the grown selected look.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class GameObject;
class ItemSelectionManager;
class Text;

class SelectionCard : public Component {
public:
    static constexpr float kSelectedScale = 1.075f;

    Ref<Text> flipToText;
    bool isPurchased = false;
    int price = 0;
    Ref<Text> priceText;
    Ref<GameObject> buyButton;
    Ref<GameObject> selectButton;
    Ref<GameObject> selectedText;
    // Triggers "flip_front" and "flip_back".
    Ref<Animator> myAnimator;
    Ref<ItemSelectionManager> itemSelectionManager;
    // The list's normalized scroll position that brings this card into view.
    float horizontalPosition = 0.0f;

    // Shows the card as not selected; only a bought card has a select control to show.
    void UnSelect();
    // Turns the card to its other side.
    void FlipOver();

protected:
    void ShowPrice(int value);
    void ShowPurchased(bool purchased);
    void ShowSelected();
    void Flip(bool front);
};

}  // namespace skyrun
