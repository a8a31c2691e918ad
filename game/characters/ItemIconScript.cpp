/*
 * Runs one item icon, from locked through scratched clear to worn. SetItemIcon must come first, as
 * it supplies the item and its character. SelectItem then toggles an unlocked item, starts a
 * video, or shows the eraser, whose use calls for ClearScratch to take payment. Payment and video
 * both end in StartClearing after a delay, which puts the item on while Update fades the scratch
 * overlay. Icons share no state directly: they meet in the saved data and by searching the world
 * for each other.
 */
#include "game/characters/ItemIconScript.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/ItemManager.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/rewards/StoreManager.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/sound/MusicManager.h"

namespace skyrun {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void ItemIconScript::SetMusic(MainMenuMusicState state) const {
    if (auto* music = gameObject().world().FindObjectOfType<MusicManager>())
        music->SetMusicState(state);
}

StoreManager* ItemIconScript::Store() const {
    return itemManager ? itemManager->storeManager.Get() : nullptr;
}

CharacterItemManagerBase* ItemIconScript::characterItemManager() const {
    return characterItemManager_.Get();
}

// Robot stands in until SetItemIcon has given the icon a manager, or once that manager is gone.
CharacterNames ItemIconScript::Owner() const {
    const CharacterItemManagerBase* manager = characterItemManager_.Get();
    return manager ? manager->myName : CharacterNames::Robot;
}

void ItemIconScript::SetItemIcon(const ItemClass& itemClass, CharacterItemManagerBase& manager,
                                 bool scratchByVide) {
    (void)scratchByVide;  // whether an icon unlocks by video is the icon template's choice
    // The icon works on its own copy, so its flags can fall behind. The IsUnLocked and IsAssigned
    // calls refresh them from the saved data.
    itemClass_ = itemClass;
    characterItemManager_ = &manager;
    if (Image* icon = iconSprite.Get()) icon->SetSprite(itemClass_.itemIconSprite);
    if (itemClass_.IsUnLocked(manager.myName) && scratchImage)
        scratchImage->gameObject().SetActive(false);
    ShowCheckMark(itemClass_.IsAssigned(manager.myName));
}

void ItemIconScript::ShowCheckMark(bool shown) {
    SetShown(selectedCheckMark, shown);
}

bool ItemIconScript::CanAffordUnlock() const {
    // ClearScratch picks its price the same way; the two must agree, or the check would pass for
    // one sum and the charge take another. A balance equal to the price is enough.
    const int price = itemManager ? itemManager->currentUnlockPrice : ItemManager::kUnlockPrice;
    return Session().unlimitedCurrency || Saved().GetCurrencyBalance(CurrencyName::Eraser) >= price;
}

void ItemIconScript::ShowEraserWarning() const {
    if (auto* screen = gameObject().world().FindObjectOfType<ItemSelectionManager>())
        screen->ShowEraserWarning();
}

void ItemIconScript::SelectItem() {
    // An unlocked item is worn or taken off, also on a video icon: asking for another video
    // there would only charge the player a second time for what they already have.
    if (itemClass_.IsUnLocked(Owner())) {
        if (itemClass_.IsAssigned(Owner()))
            UnAssignItem(false);
        else
            AssignItem();
        return;
    }
    if (scratchByVideo) {
        WatchVideoForUnlock();
        return;
    }
    if (!CanAffordUnlock()) {
        ShowEraserWarning();
        return;
    }
    // Nothing is charged yet: the first tap only brings up the eraser, and ClearScratch takes the
    // payment.
    SetShown(eraserButton, true);
    if (StoreManager* store = Store()) store->PlayEraserSpawnSound();
}

void ItemIconScript::ClearScratch() {
    // The eraser may be used again while it is still shown; a paid or rewarded item is
    // never charged a second time.
    if (itemClass_.IsUnLocked(Owner())) {
        SetShown(eraserButton, false);
        return;
    }
    if (!CanAffordUnlock()) {
        ShowEraserWarning();
        return;
    }
    {
        // The item and the erasers paid for it are saved together or not at all.
        PreferenceTransaction purchase = Saved().WritesTogether();
        Saved().SaveAssignedItem(Owner(), itemClass_.itemName, true);
        if (!Session().unlimitedCurrency) {
            const int price =
                itemManager ? itemManager->currentUnlockPrice : ItemManager::kUnlockPrice;
            // Spending is adding a negative amount: price 3 on a balance of 10 leaves 7. Unlimited
            // currency skips the charge but still saves the item.
            Saved().AddCurrencyItem(CurrencyName::Eraser, -price);
        }
    }
    itemClass_.unlocked = true;
    if (StoreManager* store = Store()) {
        store->UpdateCurrencyBalances(CurrencyName::Eraser);
        store->PlayEraserScratchSound();
    }
    // The piece goes on the model only after this delay, through StartClearing and AssignItem.
    Invoke([this] { StartClearing(); }, kClearDelay);
}

void ItemIconScript::WatchVideoForUnlock() {
    IAdsPlugin& ads = PluginManager::adsPlugin();
    if (!ads.IsRewardedAdAvailable()) {
        if (StoreManager* store = Store()) store->VideoNotAvailable();
        return;
    }
    // Started before the ad is requested, so the failure callback has a routine to stop however
    // soon it arrives.
    rewardWait = StartRoutine(WaitForReward());
    // The icon may be gone by the time the ad reports back, so the callbacks hold a Ref and test
    // it instead of using this.
    Ref<ItemIconScript> self = this;
    ads.ShowRewardedAds(
        [self](bool) {
            if (ItemIconScript* icon = self.Get()) icon->SetMusic(MainMenuMusicState::MuteMusic);
        },
        [self](bool success) {
            if (ItemIconScript* icon = self.Get()) {
                icon->OnVideoUnlock(success);
                // Sound returns to the low-pass state whether or not the video earned the reward.
                icon->SetMusic(MainMenuMusicState::LowPass);
            }
        });
}

void ItemIconScript::OnVideoUnlock(bool success) {
    if (!success) {
        // Left running, this wait would also wake on a later successful video and play the scratch
        // sound a second time.
        StopRoutine(rewardWait);
        return;
    }
    // Wakes WaitForReward, which plays the scratch sound and then clears the flag for the next
    // wait.
    isRewarded = true;
    const CharacterNames owner = Owner();
    {
        // The item and the raised video count are written as one, for the owner read once above.
        PreferenceTransaction reward = Saved().WritesTogether();
        Saved().SaveAssignedItem(owner, itemClass_.itemName, true);
        Saved().SetCharacterUsedVideos(owner, Saved().GetCharacterUsedVideos(owner) + 1);
    }
    itemClass_.unlocked = true;
    SetShown(videoIcon, false);
    SetShown(eraserButton, true);
    if (GameObject* eraser = eraserButton.Get())
        if (auto* animator = eraser->GetComponent<Animator>()) animator->SetTrigger("erase");
    scratchByVideo = false;
    Invoke([this] { StartClearing(); }, kClearDelay);
    if (StoreManager* store = Store()) store->RefreshAdAvailability();
}

Routine ItemIconScript::WaitForReward() {
    co_await Until{[this] { return isRewarded; }};
    if (StoreManager* store = Store()) store->PlayEraserScratchSound();
    isRewarded = false;
}

void ItemIconScript::StartClearing() {
    autoClear = true;
    // The item is worn as soon as clearing starts; the fading overlay is only for show.
    AssignItem();
}

void ItemIconScript::Update() {
    if (!autoClear) return;
    // Each frame removes a share of what is left: at 0.02 seconds, 1.0 becomes 0.98, then 0.9604.
    // The clamp keeps a very long frame from overshooting zero.
    scratchPercent = std::lerp(scratchPercent, 0.0f, std::clamp(Time::deltaTime(), 0.0f, 1.0f));
    // Such a fade comes near zero but would hardly reach it, so a small rest is cut to zero and
    // the clearing ends. The overlay below still gets that final zero.
    if (scratchPercent < kClearedBelow) {
        scratchPercent = 0.0f;
        autoClear = false;
        SetShown(eraserButton, false);
    }
    if (Image* overlay = scratchImage.Get()) overlay->SetFillAmount(scratchPercent);
}

// Wears this item in place of any other of its kind. The old ones come off first, so that taking
// off a piece at the shared place can't catch the new one.
void ItemIconScript::AssignItem() {
    const CharacterNames owner = Owner();
    for (ItemIconScript* other : gameObject().world().FindObjectsOfType<ItemIconScript>()) {
        if (other == this || other->itemClass_.itemType != itemClass_.itemType) continue;
        // Icons of another character are passed over, so their worn items stay as they are.
        if (other->Owner() == owner && other->itemClass_.IsAssigned(owner))
            other->UnAssignItem(true);
    }
    Saved().SaveAssignedItem(owner, itemClass_.itemName, true);
    itemClass_.assigned = true;
    if (CharacterItemManagerBase* manager = characterItemManager_.Get())
        manager->AssignItem(itemClass_);
    ShowCheckMark(true);
    RefreshScreenToggles();
}

void ItemIconScript::RefreshScreenToggles() const {
    if (auto* screen = gameObject().world().FindObjectOfType<ItemSelectionManager>())
        screen->RefreshItemToggles();
}

void ItemIconScript::UnAssignItem(bool replaced) {
    // A tap can't take off a necessary item, but a replacement can. For Yokozu's hair, tapping the
    // worn piece does nothing, while choosing another passes true here and swaps them.
    if (!replaced && itemClass_.isNecessary) return;
    Saved().SaveAssignedItem(Owner(), itemClass_.itemName, false);
    itemClass_.assigned = false;
    if (CharacterItemManagerBase* manager = characterItemManager_.Get())
        manager->UnAssignItem(itemClass_);
    ShowCheckMark(false);
    RefreshScreenToggles();
}

}  // namespace skyrun
