/*
 * Builds the free-video screen around one StoreManager, which is created early and then handed the
 * balances, offer controls, sounds, popup and waiting animation. Button presses go to the manager
 * through guarded references. The offers are refreshed only at the end, when all of these are in
 * place.
 */
#include "game/scenes/StoreScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyBalance.h"
#include "game/rewards/StoreManager.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/BackKey.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

namespace {

using UF = UiFactory;

// Anchored to the top right corner, so `x` is negative and counts leftwards. The two callers use
// -640 and -250, 390 apart; at a width of 360 that leaves 30 between the boxes.
CurrencyBalance* Balance(GameObject& root, CurrencyName currency, const char* icon, float x) {
    RectTransform* box =
        UF::Box(root, std::string("Balance ") + icon,
                {.position = {x, -110}, .size = {360, 110}, .anchor = {1.0f, 1.0f}});
    UF::AddImage(box->gameObject(), "Icon", icon, {.position = {-120, 0}, .size = {90, 90}});
    auto* balance = box->gameObject().AddComponent<CurrencyBalance>();
    balance->currencyName = currency;
    balance->defaultStringFormat = "N0";
    balance->balanceText = UF::AddText(box->gameObject(), "Amount", "0",
                                       {.position = {50, 0}, .size = {240, 90}}, 56, true);
    return balance;
}

void BuildOffers(GameObject& root, StoreManager& store) {
    // The callbacks hold a Ref and test it, so a press that arrives after the manager is gone does
    // nothing.
    Ref<StoreManager> ref = &store;
    const EconomyUi::VideoOffer coins =
        EconomyUi::AddVideoOffer(root, "Free Coins", "ui/coin_pile", {-320, -40}, [ref] {
            if (ref) ref->GetKiroCoinsByVideo();
        });
    const EconomyUi::VideoOffer erasers =
        EconomyUi::AddVideoOffer(root, "Free Erasers", "ui/eraser_pile", {320, -40}, [ref] {
            if (ref) ref->GetErasersByVideo();
        });
    // The manager gets each offer's button, title and status here; RefreshVideoOffers must not run
    // before this.
    store.freeCoinButton = coins.button;
    store.coinAdTitle = coins.title;
    store.coinAdStatus = coins.status;
    store.freeEraserButton = erasers.button;
    store.eraserAdTitle = erasers.title;
    store.eraserAdStatus = erasers.status;
}

}  // namespace

void StoreScene::Register() {
    World::RegisterScene(kName, Build);
}

void StoreScene::Build(World& world) {
    StartupScene::BuildPaperCamera(world);
    Canvas* canvas = UF::ScreenCanvas(world, "Store", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    auto* store = root.AddComponent<StoreManager>();
    // A braced list is evaluated from left to right, so the coin box is created before the eraser
    // box.
    store->currencyBalances = {Balance(root, CurrencyName::KiroCoin, "ui/coin", -640),
                               Balance(root, CurrencyName::Eraser, "ui/eraser", -250)};
    BuildOffers(root, *store);
    store->myAudioSource = EconomyUi::Player(root, "");
    store->eraserSpawnSound = SoundBank::Get("eraser_spawn");
    store->eraserScratchSound = SoundBank::Get("eraser_scratch");
    store->coinSound = SoundBank::Get("coin");
    WarningPopup* popup = EconomyUi::BuildWarningPopup(world);
    store->warningPopup = popup;
    Ref<WarningPopup> popupRef = popup;
    // The manager can call this at any time: it closes the popup only if it still exists and is
    // showing.
    store->hideWarningPanel = [popupRef] {
        if (popupRef && popupRef->gameObject().activeSelf()) popupRef->Close();
    };
    store->pleaseWaitAnimator = EconomyUi::BuildPleaseWait(world);
    Animator* cover = EconomyUi::BuildLoadingCover(world);
    EconomyUi::BackButton(root, EconomyUi::BackToMenu(*store, cover));
    auto* back = root.AddComponent<BackKey>();
    back->popup = popup;
    // The back key and the on-screen button each get their own callback from the same store and
    // cover, so a change to the way out must be made to both.
    back->goBack = EconomyUi::BackToMenu(*store, cover);
    // Kept last, after the offers, balances, sounds and popup have been assigned.
    store->RefreshVideoOffers();
}

}  // namespace skyrun
