/*
 * Keeps a card's controls in step with its state: unbought shows the buy button, bought shows the
 * select button, and selected shows the mark in place of that button. ShowPurchased sets the flag
 * that UnSelect later relies on.
 */
#include "game/characters/SelectionCard.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace skyrun {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void SelectionCard::ShowPrice(int value) {
    price = value;
    if (Text* label = priceText.Get()) label->SetText(std::to_string(price));
}

void SelectionCard::ShowPurchased(bool purchased) {
    isPurchased = purchased;
    if (Text* label = flipToText.Get())
        label->SetPhrase(purchased ? "Item Selection/Flip to select"
                                   : "Item Selection/Flip to buy");
    SetShown(buyButton, !purchased);
    // This brings the select button back even on a selected card, so ShowSelected has to come
    // after ShowPurchased.
    SetShown(selectButton, purchased);
    if (!purchased) SetShown(selectedText, false);
}

void SelectionCard::ShowSelected() {
    SetShown(selectButton, false);
    SetShown(selectedText, true);
    // Only a card at exactly normal size grows; one at any other scale keeps it.
    if (transform().localScale() == Vec3(1.0f)) transform().SetLocalScale(Vec3(kSelectedScale));
}

void SelectionCard::UnSelect() {
    // An unbought card must not gain a select button here, so it is left as it is.
    if (!isPurchased) return;
    SetShown(selectedText, false);
    SetShown(selectButton, true);
    transform().SetLocalScale(Vec3(1.0f));
}

void SelectionCard::FlipOver() {
    const Animator* animator = myAnimator.Get();
    // Any state other than "Front" asks for the front; without an animator Flip does nothing.
    Flip(!(animator && animator->IsName("Front")));
}

void SelectionCard::Flip(bool front) {
    if (Animator* animator = myAnimator.Get())
        animator->SetTrigger(front ? "flip_front" : "flip_back");
}

}  // namespace skyrun
