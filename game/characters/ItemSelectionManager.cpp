/*
 * Runs the character screen: it spawns the chosen model, tracks open panels, takes payment for
 * characters and followers, and leaves for the next scene. SpawnPlayer drops the old model and
 * builds one from the stored selection, so a new character must be saved before it is called.
 * Panels opened through Push are listed in panelTransformList; the back key closes them from the
 * end of that list and goes to the main menu once it is empty. With mainMenu set, Start just
 * spawns the model and Update does nothing.
 */
#include "game/characters/ItemSelectionManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/arena/SelectedCharacter.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/ItemManager.h"
#include "game/common/EnumNames.h"
#include "game/common/PhraseText.h"
#include "game/rewards/StoreManager.h"
#include "game/save/DataStorage.h"
#include "game/services/MessagePopup.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/sound/MusicManager.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

namespace {
// The panels' hide animation shrinks them in this time; then they leave the screen.
constexpr float kHideSeconds = 0.25f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

void SetMusic(World& world, MainMenuMusicState state) {
    if (auto* music = world.FindObjectOfType<MusicManager>()) music->SetMusicState(state);
}
}  // namespace

void ItemSelectionManager::Start() {
    if (!mainMenu) {
        const bool hasFollower =
            static_cast<bool>(itemManager && itemManager->GetAssignedFollower());
        // Hides the button that does not apply: "change" makes no sense without a follower, "add"
        // none with one. SaveSelectedFollower swaps them when the first follower arrives.
        SetShown(hasFollower ? addFollowerButton : changeFollowerButton, false);
        if (Session().showLastAvailableCharacter) StartRoutine(OpenCharacterList());
        SetMusic(gameObject().world(), MainMenuMusicState::LowPass);
        for (const Ref<GameObject>& hidden : hiddenAtStart) SetShown(hidden, false);
    }
    SpawnPlayer(true);
}

Routine ItemSelectionManager::OpenCharacterList() {
    co_await Seconds{kOpenListDelay};
    // Opened for the hand-over only: not on the panel stack, so back leaves the screen.
    SetShown(characterSelectionList, true);
    // Cleared after the delay, once the list is up, so the request stays pending until it has been
    // honoured.
    Session().showLastAvailableCharacter = false;
}

void ItemSelectionManager::Update() {
    if (mainMenu) return;
    // A video watched from the panel may close the gap while it is open.
    if (getMoreCoinsPanel && getMoreCoinsPanel->activeSelf()) ShowCoinsNeeded();
    if (!Input::GetKeyDown(Key::Escape)) return;
    // Nothing closes while a video is being fetched.
    const Animator* waiting = PluginManager::pleaseWaitAnimator.Get();
    if (waiting && waiting->gameObject().activeInHierarchy()) return;
    OnBack();
}

// Drops stale entries first, then acts on one panel per key press. With A and B listed and B
// already inactive, B is popped and A closes; with nothing left, the key leaves the screen.
void ItemSelectionManager::OnBack() {
    // A panel closed by its own button has left the screen but may still be listed.
    while (!panelTransformList.empty() &&
           !(panelTransformList.back() && panelTransformList.back()->activeSelf()))
        panelTransformList.pop_back();
    if (panelTransformList.empty()) {
        GoMainMenu();
        return;
    }
    // A copy, not a reference: both branches erase this entry from the list, and a reference into
    // the vector would dangle.
    const Ref<GameObject> top = panelTransformList.back();
    if (top == WarningPopupObject())
        HideWarningPanel();
    else
        Hide(top);
}

Ref<GameObject> ItemSelectionManager::WarningPopupObject() const {
    MessagePopup* popup = PluginManager::warningPopup.Get();
    return popup ? &popup->gameObject() : nullptr;
}

void ItemSelectionManager::ShowWarningPopup() {
    Push(WarningPopupObject());
}

// The popup is shared through PluginManager, so this screen does not deactivate it as Hide does
// with its own panels; it takes it off the list and triggers the popup's own hide animation.
void ItemSelectionManager::HideWarningPanel() {
    const Ref<GameObject> popup = WarningPopupObject();
    Remove(popup);
    if (auto* shared = dynamic_cast<WarningPopup*>(PluginManager::warningPopup.Get()))
        if (Animator* animator = shared->popupAnimator.Get()) animator->SetTrigger("hide");
}

void ItemSelectionManager::RefreshItemToggles() {
    const CharacterItemManagerBase* shown = characterItemManager.Get();
    if (!shown) return;
    // Showing the row again makes every toggle read its item afresh.
    const Ref<GameObject>& bar = itemToggleBars[static_cast<std::size_t>(shown->myName)];
    SetShown(bar, false);
    SetShown(bar, true);
}

void ItemSelectionManager::UpdateCurrencyBalances(CurrencyName currency) {
    ItemManager* items = itemManager.Get();
    if (StoreManager* store = items ? items->storeManager.Get() : nullptr)
        store->UpdateCurrencyBalances(currency);
}

// The follower is destroyed separately from the model. Resetting the reference lets the methods
// that read characterItemManager see that no model is shown until SpawnPlayer sets the next one.
void ItemSelectionManager::RemoveModel() {
    CharacterItemManagerBase* shown = characterItemManager.Get();
    if (!shown) return;
    if (FollowerController* follower = shown->followerController.Get())
        Destroy(&follower->gameObject());
    // A model replaced before it started must not start: its follower would outlive it.
    shown->SetEnabled(false);
    Destroy(&shown->gameObject());
    characterItemManager.Reset();
}

void ItemSelectionManager::SpawnPlayer(bool playSound) {
    RemoveModel();
    const int index = static_cast<int>(SelectedCharacter::Owned());
    GameObject* model =
        Instantiate(playerTemplates[static_cast<std::size_t>(index)], Vec3(0.0f), IdentityQuat());
    auto* items = model->GetComponent<CharacterItemManagerBase>();
    if (!items) {
        Log::Warning("character model " + std::to_string(index) + " has no item manager");
        return;
    }
    // Set before PlaceModel, together with the model's item manager, so both are in place when the
    // icon grid is built for this model.
    characterItemManager = items;
    items->SetItemManager(itemManager.Get());
    PlaceModel(*items, playSound);
}

// On the main menu the scale is multiplied, not replaced: a template scaled 1.5 ends at 0.9, so
// size differences between characters survive. On the character screen the model stays at the
// origin where it was spawned, and the grid, toggle row and sound follow its character.
void ItemSelectionManager::PlaceModel(CharacterItemManagerBase& model, bool playSound) {
    if (mainMenu) {
        Transform& t = model.transform();
        if (GameObject* parent = modelParent.Get()) {
            t.SetParent(&parent->transform(), false);
            t.SetLocalPosition(Vec3(0.0f));
            t.SetLocalScale(t.localScale() * kMenuScale);
            return;
        }
        t.SetLocalScale(t.localScale() * kMenuScale);
        t.SetPosition(kMenuPosition);
        return;
    }
    if (ItemManager* items = itemManager.Get()) items->PlaceAllItems(model);
    for (std::size_t c = 0; c < itemToggleBars.size(); ++c)
        SetShown(itemToggleBars[c], c == static_cast<std::size_t>(model.myName));
    if (playSound && audioSource && !model.characterSound.empty())
        audioSource->PlayOneShot(SoundBank::Get(model.characterSound));
}

// Decides whether a purchase may go ahead, without taking coins. The sign check comes first, so a
// negative price is refused even with unlimited currency. A refusal stores the price for
// ShowCoinsNeeded: at price 50 and balance 30, wantedCoins_ becomes 50 and the panel shows 20
// missing. A price equal to the balance passes.
bool ItemSelectionManager::CanSpend(int price) {
    if (price < 0) {
        // A damaged price table must never turn a purchase into a pay-out.
        Log::Warning("refusing a purchase at the negative price " + std::to_string(price));
        return false;
    }
    if (Session().unlimitedCurrency ||
        Saved().GetCurrencyBalance(CurrencyName::KiroCoin) >= price) {
        wantedCoins_ = 0;
        return true;
    }
    wantedCoins_ = price;
    ShowCoinWarning();
    return false;
}

// Works from the current balance, not the one at refusal, so the number shrinks as coins come in.
// With 50 wanted and the balance rising from 30 to 55, missing goes from 20 to -5 and the line
// disappears.
void ItemSelectionManager::ShowCoinsNeeded() {
    Text* line = coinsNeededText.Get();
    if (!line) return;
    const int missing = wantedCoins_ - Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
    line->gameObject().SetActive(missing > 0);
    if (missing <= 0) return;
    // Read every frame while the panel is open: the label is laid out again only on a change.
    std::string text = PhraseText::Replaced("Item Selection/Coins Needed", missing);
    if (text != line->text()) line->SetText(std::move(text));
}

void ItemSelectionManager::ShowGetMoreCoinsPanel() {
    // Text and balances are brought up to date before Push, so the panel does not open with old
    // numbers.
    ShowCoinsNeeded();
    UpdateCurrencyBalances(CurrencyName::KiroCoin);
    Push(getMoreCoinsPanel);
}

void ItemSelectionManager::ShowGetMoreErasersPanel() {
    if (Text* line = eraserPriceText.Get()) {
        const ItemManager* items = itemManager.Get();
        line->SetText(
            PhraseText::Replaced("Item Selection/Eraser Price",
                                 items ? items->currentUnlockPrice : ItemManager::kUnlockPrice));
    }
    UpdateCurrencyBalances(CurrencyName::Eraser);
    Push(getMoreErasersPanel);
}

// Does not check the balance itself; callers must have passed CanSpend with the same price.
void ItemSelectionManager::Spend(int price) {
    if (!Session().unlimitedCurrency) Saved().AddCurrencyItem(CurrencyName::KiroCoin, -price);
}

bool ItemSelectionManager::PurchaseCharacter(CharacterNames characterName, int price) {
    if (!CanSpend(price)) return false;
    {
        // Coins down, the character owned and chosen: saved together or not at all.
        PreferenceTransaction purchase = Saved().WritesTogether();
        Spend(price);
        Saved().PurchasedCharacter(characterName);
        // Comes after the ownership is recorded, because it also respawns the model, and
        // SpawnPlayer asks SelectedCharacter::Owned() which character to build.
        SaveSelectedCharacter(characterName);
    }
    Platform::Analytics().LogEvent("Purchase Character",
                                   {{"Character Name", EnumName(characterName)}});
    return true;
}

bool ItemSelectionManager::PurchaseFollower(FollowerNames followerName, int price) {
    if (!CanSpend(price)) return false;
    {
        PreferenceTransaction purchase = Saved().WritesTogether();
        Spend(price);
        Saved().PurchaseFollower(followerName);
    }
    // Outside the transaction, which covers the coins and the ownership: this call stores no
    // choice, it just updates the screen.
    SaveSelectedFollower(followerName);
    Platform::Analytics().LogEvent("Purchase Follower",
                                   {{"Follower Name", EnumName(followerName)}});
    return true;
}

void ItemSelectionManager::SaveSelectedCharacter(CharacterNames characterName) {
    Saved().SaveSelectedCharacter(characterName);
    // Taken off the screen at once, without the hide animation, so the new model is visible
    // straight away.
    SetShown(characterSelectionList, false);
    Remove(characterSelectionList);
    SpawnPlayer(true);
    PlayButtonSound();
}

void ItemSelectionManager::SaveSelectedFollower(FollowerNames followerName) {
    (void)followerName;  // the follower card stores the choice itself
    SetShown(followerSelectionList, false);
    Remove(followerSelectionList);
    CharacterItemManagerBase* shown = characterItemManager.Get();
    FollowerController* follower = shown ? shown->followerController.Get() : nullptr;
    if (follower) {
        Destroy(&follower->gameObject());
    } else {
        SetShown(addFollowerButton, false);
        SetShown(changeFollowerButton, true);
    }
    // Rebuilds the whole model to bring in the follower; false keeps the character's sound from
    // playing again when the character has not changed.
    SpawnPlayer(false);
    PlayButtonSound();
}

void ItemSelectionManager::Push(const Ref<GameObject>& panel) {
    if (!panel) return;
    // Keeps each panel listed at most once and moves a reopened one to the top: pushing A onto A,
    // B gives B, A.
    Remove(panel);
    panel->SetActive(true);
    panelTransformList.push_back(panel);
}

void ItemSelectionManager::Remove(const Ref<GameObject>& panel) {
    std::erase(panelTransformList, panel);
}

// The panel leaves the list immediately, so the next back press reaches the one below, while its
// object stays active for the animation.
void ItemSelectionManager::Hide(const Ref<GameObject>& panel) {
    Remove(panel);
    GameObject* target = panel.Get();
    if (!target) return;
    if (auto* animator = target->GetComponent<Animator>()) animator->SetTrigger("hide");
    Invoke(
        [this, panel] {
            // The panel may have been pushed again during the wait. Closed at 0 s and reopened at
            // 0.1 s, it is back in the list at 0.25 s and must stay visible.
            const bool reopened = std::find(panelTransformList.begin(), panelTransformList.end(),
                                            panel) != panelTransformList.end();
            if (!reopened) SetShown(panel, false);
        },
        kHideSeconds);
}

// Goes through Push, so the back key closes this list, unlike the one OpenCharacterList shows.
void ItemSelectionManager::ShowCharacterSelectionList() {
    Push(characterSelectionList);
}
void ItemSelectionManager::ShowFollowerSelectionList() {
    Push(followerSelectionList);
}
void ItemSelectionManager::ShowCoinWarning() {
    Push(coinWarningPanel);
}
void ItemSelectionManager::ShowEraserWarning() {
    Push(eraserWarningPanel);
}
void ItemSelectionManager::HideCharacterSelectionList() {
    Hide(characterSelectionList);
}
void ItemSelectionManager::HideFollowerSelectionList() {
    Hide(followerSelectionList);
}
void ItemSelectionManager::HideGetMoreCoinsPanel() {
    Hide(getMoreCoinsPanel);
}
void ItemSelectionManager::HideGetMoreErasersPanel() {
    Hide(getMoreErasersPanel);
}
void ItemSelectionManager::HideEraserWarning() {
    Hide(eraserWarningPanel);
}
void ItemSelectionManager::HideCoinWarning() {
    Hide(coinWarningPanel);
}

void ItemSelectionManager::SetScrollViewPosition(float position) {
    if (ScrollRect* list = scrollView.Get()) list->SetHorizontalNormalizedPosition(position);
}

void ItemSelectionManager::SetFollowerScrollViewPosition(float position) {
    if (ScrollRect* list = followerScrollView.Get())
        list->SetHorizontalNormalizedPosition(position);
}

void ItemSelectionManager::PlayButtonSound() {
    if (AudioSource* source = audioSource.Get(); source && buttonSound)
        source->PlayOneShot(buttonSound);
}

void ItemSelectionManager::GoMainMenu() {
    // Go shares this flag, so the first exit wins and repeated taps or key presses cannot request
    // a second scene load.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(LoadAfterCover("Main Menu"));
}

void ItemSelectionManager::Go() {
    if (leaving_) return;
    leaving_ = true;
    SetMusic(gameObject().world(), MainMenuMusicState::MuteMusic);
    StartRoutine(LoadAfterCover("Level"));
}

// The name is taken by value because the routine resumes after the caller has returned; a
// reference to the temporary string built from the literal would be dead by then. The half second
// gives the cover time to appear, and passes even when there is no cover.
Routine ItemSelectionManager::LoadAfterCover(std::string sceneName) {
    if (Animator* cover = loadingImage.Get()) {
        cover->gameObject().SetActive(true);
        cover->SetTrigger("show");
    }
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad(sceneName);
}

}  // namespace skyrun
