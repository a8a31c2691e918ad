#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/DataStorage.h"
#include "game/economy/PrefsNames.h"
#include "game/frontend/MainMenuStandIn.h"
#include "game/frontend/MusicManager.h"
#include "game/frontend/PanelAnimEvents.h"
#include "game/scenes/CatalogueScene.h"
#include "game/scenes/DailyRewardScene.h"
#include "game/scenes/ItemSelectionScene.h"
#include "game/scenes/SpinnerScene.h"
#include "game/scenes/StartupScene.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/services/ReviewManager.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// Rate and never keep the panel away for good; remind later asks again on a later visit.
bool RatingDue() {
    return DataStorage::GetCurrentPlayedRound() >= MainMenuScene::kRoundsBeforeRating &&
           !DataStorage::LoadRateRequestStatus() &&
           Platform::Prefs().GetInt(PrefsNames::STORE_REVIEW_DISPLAYED, 0) != 1;
}

void SaveRatingAnswer(int displayed, bool rated) {
    IPreferenceStore& prefs = Platform::Prefs();
    PreferenceTransaction together(prefs);
    prefs.SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, displayed);
    if (rated) DataStorage::SaveRateRequestStatus(true);
}

void AddAnswers(GameObject& box, ReviewManager& review) {
    GameObject& answers = UF::Box(box, "Answers", {.position = {0, -170}, .size = {1000, 130}})
                              ->gameObject();
    review.buttonsGroup = &answers;
    const Phrase labels[] = {Phrase("Rating/Rate Now"), Phrase("Rating/Later"),
                             Phrase("Rating/Never")};
    const int answersInOrder[] = {ReviewManager::kRateNow, ReviewManager::kRemindLater,
                                  ReviewManager::kNever};
    for (int i = 0; i < 3; ++i) {
        Ref<ReviewManager> ref = &review;
        UF::AddButton(answers, labels[i].key, labels[i],
                      {.position = {-330.0f + 330.0f * i, 0}, .size = {300, 120}},
                      [ref, answer = answersInOrder[i]] {
                          if (ref) ref->HandleRateReview(answer);
                      });
    }
}

ReviewManager* BuildRatePanel(World& world) {
    GameObject& root = UF::ScreenCanvas(world, "Rate Request", 60)->gameObject();
    UF::Fill(root, "Shade")->gameObject().AddComponent<Image>()->color =
        Color{0.16f, 0.16f, 0.2f, 0.45f};
    GameObject& box = UF::Box(root, "Box", {.size = {1100, 620}})->gameObject();
    UF::AddImage(box, "Paper", "ui/panel", {.size = {1100, 620}});
    UF::AddText(box, "Title", Phrase("Rating/Title"), {.position = {0, 210}, .size = {1000, 110}},
                72);
    UF::AddText(box, "Message", Phrase("Rating/Message"),
                {.position = {0, 50}, .size = {960, 200}}, 48);
    auto* review = root.AddComponent<ReviewManager>();
    review->saveAnswer = SaveRatingAnswer;
    AddAnswers(box, *review);
    review->pleaseWait = &UF::AddText(box, "Please Wait", Phrase("General/Please Wait"),
                                      {.position = {0, -170}, .size = {800, 120}}, 56)
                              ->gameObject();
    review->myAnimator = EconomyUi::Animated(root, "warning_popup");
    Ref<Animator> animator = review->myAnimator;
    review->doneButton = &UF::AddButton(box, "Done", Phrase("Rating/Done"),
                                        {.position = {0, -170}, .size = {360, 120}},
                                        [animator] {
                                            if (animator) animator->SetTrigger("hide");
                                        })
                              ->gameObject();
    root.AddComponent<PanelAnimEvents>();
    root.SetActive(false);
    return review;
}

void AddSocialButtons(GameObject& root, MainMenuStandIn& menu) {
    if (!MainMenuStandIn::ShowsSocialButtons()) return;
    Ref<MainMenuStandIn> ref = &menu;
    UF::AddButton(root, "Leaderboard Button", Phrase("Main Menu/Leaderboard"),
                  {.position = {-360, -475}, .size = {380, 110}}, [ref] {
                      if (ref) ref->ShowLeaderboard();
                  });
    UF::AddButton(root, "Achievements Button", Phrase("Main Menu/Achievements"),
                  {.position = {360, -475}, .size = {380, 110}}, [ref] {
                      if (ref) ref->ShowAchievements();
                  });
}

// The reminders are set up once the phrase table is loaded, which it is by the menu.
void BuildNotifications(World& world) {
    auto* reminders =
        world.CreateObject("Push Notifications")->AddComponent<PushNotificationInitializer>();
    reminders->loadNotificationStatus = &DataStorage::LoadNotificationStatus;
    reminders->saveNotificationStatus = &DataStorage::SaveNotificationStatus;
    reminders->spinnerWaitSeconds = Platform::RemoteSettings().GetInt(
        "Spinner_wait_seconds", reminders->spinnerWaitSeconds);
    reminders->InitializePushNotification();
}

void BuildMenu(World& world, Animator* cover) {
    Canvas* canvas = UF::ScreenCanvas(world, "Menu", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddText(
        root, "Title", "Gorvik: Skyrun",
        {.position = {0, -80}, .size = {1400, 160}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 110,
        true);
    // The menu is rebuilt on every visit, so the translated caption is read once here.
    const std::string best = Platform::Localization().Translate("Game/Game Over/High Score");
    UF::AddText(root, "Best", best + ": " + std::to_string(DataStorage::GetHighscore()),
                {.position = {0, -250}, .size = {900, 90}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}},
                56, true);
    auto* menu = root.AddComponent<MainMenuStandIn>();
    menu->loadingImage = cover;
    Button* go = UF::AddButton(root, "Go", "", {.size = {420, 220}}, [menu] { menu->Go(); });
    UF::AddText(go->gameObject(), "Label", Phrase("Main Menu/Play"), {.size = {420, 220}}, 96);
    UF::AddButton(root, "Spinner", Phrase("Main Menu/Spinner"),
                  {.position = {-500, -330}, .size = {380, 140}},
                  [menu] { menu->Open(SpinnerScene::kName); });
    UF::AddButton(root, "Daily Reward", Phrase("Main Menu/Daily Reward/Title"),
                  {.position = {500, -330}, .size = {380, 140}},
                  [menu] { menu->Open(DailyRewardScene::kName); });
    UF::AddButton(root, "Characters", Phrase("Main Menu/Characters"),
                  {.position = {0, -330}, .size = {380, 140}},
                  [menu] { menu->Open(ItemSelectionScene::kName); });
    AddSocialButtons(root, *menu);
    ReviewManager* review = BuildRatePanel(world);
    menu->reviewManager = review;
    menu->rateReviewRequest = &review->gameObject();
    menu->askForRating = RatingDue();
    UF::AddButton(root, "Catalogue", Phrase("Main Menu/Catalogue"),
                  {.position = {0, -460}, .size = {380, 120}},
                  [menu] { menu->Open(CatalogueScene::kName); });
}
}  // namespace

void MainMenuScene::Register() {
    World::RegisterScene(kName, Build);
}

void MainMenuScene::Build(World& world) {
    StartupScene::BuildCamera(world);
    BuildMenu(world, StartupScene::BuildLoadingCover(world));
    BuildNotifications(world);
    // The menu music plays on across scenes; back in the menu it comes up again.
    MusicManager::Ensure(world).SetMusicState(MainMenuMusicState::Normal);
}

}  // namespace skyrun
