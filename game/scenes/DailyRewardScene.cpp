/*
 * Builds the daily reward screen and connects it to its manager component. The manager is created
 * early because the seven markers and the panel for today read its sprites and reward types while
 * storing their texts, animators and objects back into it. Sounds, popup, loading cover and the
 * two ways back follow. Only at the end is the first display scheduled, when the manager's fields
 * are filled.
 */
#include "game/scenes/DailyRewardScene.h"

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
#include "game/economy/DailyRewardManager.h"
#include "game/economy/PhraseText.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/WarningPopup.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// Distance between marker centres; the cards are 220 wide, which leaves 25 between neighbours.
constexpr float kMarkerStep = 245.0f;

void BuildMarker(GameObject& path, DailyRewardManager& manager, int day) {
    // Centres seven days on the path: day 0 lands at -735, day 3 at 0 and day 6 at 735. With half
    // a card added the row reaches 845, inside the path's half width of 900. The 3.0 is the middle
    // index, so it has to change if the number of days does.
    const float x = (static_cast<float>(day) - 3.0f) * kMarkerStep;
    RectTransform* box =
        UF::Box(path, "Day " + std::to_string(day + 1), {.position = {x, 0}, .size = {220, 300}});
    GameObject& marker = box->gameObject();
    // The last day gets a different picture but the same box, so the spacing stays even.
    UF::AddImage(marker, "Card",
                 day == DailyRewardManager::kDays - 1 ? "ui/day_card_big" : "ui/day_card",
                 {.size = {220, 300}});
    UF::AddText(marker, "Day", PhraseText::Replaced("Main Menu/Daily Reward/Day N", day + 1),
                {.position = {0, 105}, .size = {200, 60}}, 38, true);
    // There are two icons only: any reward other than KiroCoin is drawn with the eraser sprite.
    const bool coins = manager.GetDayRewardType(day) == CurrencyName::KiroCoin;
    UF::AddImage(marker, "Icon", coins ? manager.coinSprite : manager.eraserSprite,
                 {.position = {0, 10}, .size = {120, 120}});
    // Created empty and stored under the day's index, as is the animator below; both arrays need
    // room for kDays entries.
    manager.rewardValueTexts[static_cast<std::size_t>(day)] =
        UF::AddText(marker, "Amount", "", {.position = {0, -95}, .size = {210, 60}}, 27, true);
    UF::AddImage(marker, "Check", "ui/check_mark", {.position = {50, -20}, .size = {140, 140}});
    manager.transforms[static_cast<std::size_t>(day)] = EconomyUi::Animated(marker, "daily_marker");
}

void BuildToday(GameObject& root, DailyRewardManager& manager) {
    // Positions of the children are relative to this box, and those of the buttons to the box
    // inside it: Collect ends up at (250, 70) from the middle of the panel.
    RectTransform* box = UF::Box(root, "Today", {.position = {0, -300}, .size = {900, 300}});
    GameObject& today = box->gameObject();
    manager.currentDayText =
        UF::AddText(today, "Day", "", {.position = {-200, 90}, .size = {400, 80}}, 56, true);
    manager.rewardImage = UF::AddImage(today, "Picture", manager.coinSprite,
                                       {.position = {-330, -30}, .size = {130, 130}});
    manager.currentRewardText =
        UF::AddText(today, "Reward", "", {.position = {-110, -30}, .size = {340, 90}}, 56, true);
    RectTransform* buttons =
        UF::Box(today, "Collect Buttons", {.position = {250, 0}, .size = {400, 300}});
    // Both buttons call the same method; the flag tells the plain collect (false) from the one by
    // video (true).
    Ref<DailyRewardManager> ref = &manager;
    UF::AddButton(buttons->gameObject(), "Collect", Phrase("Main Menu/Daily Reward/Collect"),
                  {.position = {0, 70}, .size = {330, 110}}, [ref] {
                      if (ref) ref->GiveReward(false);
                  });
    Button* video = UF::AddButton(buttons->gameObject(), "Collect Video", "",
                                  {.position = {0, -70}, .size = {330, 110}}, [ref] {
                                      if (ref) ref->GiveReward(true);
                                  });
    // The video button is created without a caption and gets this separate text, so the manager
    // can change what it says.
    manager.multiplyButtonText =
        UF::AddText(video->gameObject(), "Label", "", {.size = {330, 110}}, 40, true);
    // The buttons share one parent, so the manager can treat them as a unit. The note below is
    // centred on the same spot, and the manager holds both objects.
    manager.collectButtons = &buttons->gameObject();
    Text* note =
        UF::AddText(today, "Come Back", Phrase("Main Menu/Daily Reward/Come Back Tomorrow"),
                    {.position = {250, 0}, .size = {420, 200}}, 44);
    manager.comeBackNote = &note->gameObject();
}

}  // namespace

void DailyRewardScene::Register() {
    World::RegisterScene(kName, Build);
}

void DailyRewardScene::Build(World& world) {
    StartupScene::BuildCamera(world);
    Canvas* canvas = UF::ScreenCanvas(world, "Daily Reward", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddText(root, "Title", Phrase("Main Menu/Daily Reward/Title"),
                {.position = {0, -90}, .size = {1200, 130}, .anchor = {0.5f, 1}}, 96);
    // Must exist before the markers and the panel, which take it by reference.
    auto* manager = root.AddComponent<DailyRewardManager>();
    RectTransform* path = UF::Box(root, "Path", {.position = {0, 90}, .size = {1800, 320}});
    for (int day = 0; day < DailyRewardManager::kDays; ++day)
        BuildMarker(path->gameObject(), *manager, day);
    manager->pathAnimator = EconomyUi::Animated(path->gameObject(), "daily_path");
    BuildToday(root, *manager);
    manager->audioSource = EconomyUi::Player(root, "");
    manager->coinSound = SoundBank::Get("coin");
    manager->eraserSound = SoundBank::Get("eraser_spawn");
    WarningPopup* popup = EconomyUi::BuildWarningPopup(world);
    manager->warningPopup = popup;
    Ref<WarningPopup> popupRef = popup;
    // The manager gets a callback for closing the popup; the Ref makes it do nothing once the
    // popup is gone.
    manager->hideWarningPanel = [popupRef] {
        if (popupRef) popupRef->Close();
    };
    Animator* cover = EconomyUi::BuildLoadingCover(world);
    EconomyUi::BackButton(root, EconomyUi::BackToMenu(*manager, cover));
    // The back key receives the popup as well as the way out. Its way out is made by the same call
    // as the button's, with the same cover, so both leave the scene alike.
    auto* back = root.AddComponent<BackKey>();
    back->popup = popup;
    back->goBack = EconomyUi::BackToMenu(*manager, cover);
    Ref<DailyRewardManager> ref = manager;
    // Goes through Invoke with no delay instead of a direct call, and comes after the wiring
    // above. The Ref is tested because the manager may be destroyed before the call is made.
    manager->Invoke(
        [ref] {
            if (ref) ref->ShowDailyReward(false);
        },
        0.0f);
}

}  // namespace skyrun
