#include "game/scenes/MainMenuScene.h"

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Tags.h"
#include "game/menu/MainMenuButton.h"
#include "game/menu/MainMenuCameraController.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/save/DataStorage.h"
#include "game/scenes/StartupScene.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/services/ReviewManager.h"
#include "game/settings/SettingsManager.h"
#include "game/sound/MusicManager.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/MenuCharacterPreview.h"
#include "game/templates/MenuPanels.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/PanelAnimEvents.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// The sticky-note labels under the diorama's objects: canvas size and world units per canvas
// unit, and the gap between an object and its label.
constexpr Vec2 kLabelSize{580.0f, 130.0f};
// At this scale a label of 500 x 130 canvas units measures 4.25 x 1.105 world units.
constexpr float kLabelUnit = 0.0085f;
constexpr float kLabelGap = 0.45f;
// The selected character's size on its podium over its size in the reduced mode, and how far
// its middle stands above the podium's top.
constexpr float kPreviewScale = 2.2f;
constexpr float kPreviewLift = 0.75f;

// One row of kButtons. The name is also the key for ButtonDef and for lookups in the world, so a
// renamed button needs the same change in those strings.
struct MenuButtonDef {
    const char* name;
    // Sprite name without the "menu/" prefix, which AddWorldButton puts in front.
    const char* art;
    // A phrase key, not the words on the label.
    const char* label;
    Vec3 position;
    // Side of the square used for both the sprite and its collider; the label's distance follows
    // from it too.
    float size;
};

// Creates a sprite object in the world. Scenery passes a negative `order` and the buttons pass 1,
// so the buttons are drawn over the scenery.
GameObject* Prop(World& world, const std::string& name, const std::string& sprite, Vec3 at,
                 Vec2 size, int order = 0) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(at);
    object->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = sprite, .size = size, .sortingOrder = order});
    return object;
}

// A sticky-note label standing under a diorama object, in the object's own plane.
Text* AddWorldLabel(World& world, GameObject& owner, const std::string& name, float below) {
    Canvas* canvas = UF::WorldCanvas(world, name, kLabelSize, kLabelUnit);
    canvas->transform().SetParent(&owner.transform(), false);
    canvas->transform().SetLocalPosition({0.0f, -below, -0.01f});
    // The note takes taps for its object: a finger on the label opens what the drawing does.
    UF::AddImage(canvas->gameObject(), "Note", "ui/sticky_button", {.size = kLabelSize});
    // Sized for the farthest objects to read at 11 points on a phone held sideways.
    Text* text = UF::AddText(canvas->gameObject(), "Label", "", {.size = {560, 130}}, 58, true);
    text->minFontSize = 56;
    text->lineSpacing = 0.92f;
    text->raycastTarget = false;
    return text;
}

// Turns a table row into a sprite with a collider of the same size, a MainMenuButton linked to the
// menu, and a label below.
MainMenuButton* AddWorldButton(World& world, MainMenuManager& menu, const MenuButtonDef& def) {
    GameObject* object = Prop(world, def.name, std::string("menu/") + def.art, def.position,
                              {def.size, def.size}, 1);
    object->AddComponent<BoxCollider2D>(Vec2{def.size, def.size});
    auto* button = object->AddComponent<MainMenuButton>();
    button->mainMenuManager = &menu;
    // Half the size reaches the lower edge of the art, and the gap comes on top. For the Go Button
    // that is 3.4 * 0.5 + 0.45 = 2.15 units below its centre.
    AddWorldLabel(world, *object, "Label", def.size * 0.5f + kLabelGap)->SetPhrase(def.label);
    return button;
}

// Rate and never keep the panel away for good; remind later asks again on a later visit.
bool RatingDue() {
    return Saved().GetCurrentPlayedRound() >= MainMenuScene::kRoundsBeforeRating &&
           !ReviewManager::IsRated() &&
           !Saved().IsRateRequestDisplayed();
}

// Adds the three answer buttons in a group of their own, which the review manager can show or hide
// as one object.
void AddAnswers(GameObject& box, ReviewManager& review) {
    GameObject& answers =
        UF::Box(box, "Answers", {.position = {0, -170}, .size = {1000, 130}})->gameObject();
    review.buttonsGroup = &answers;
    const Phrase labels[] = {Phrase("Rating/Rate Now"), Phrase("Rating/Later"),
                             Phrase("Rating/Never")};
    // Parallel to `labels`: the button with labels[i] sends answersInOrder[i], so a reordering has
    // to change both arrays.
    const int answersInOrder[] = {ReviewManager::kRateNow, ReviewManager::kRemindLater,
                                  ReviewManager::kNever};
    for (int i = 0; i < 3; ++i) {
        Ref<ReviewManager> ref = &review;
        // The positions come out at -330, 0 and 330, which leaves 30 units between buttons 300
        // wide. The lambda copies the answer itself, since the array and the index no longer exist
        // when the button is pressed.
        UF::AddButton(answers, labels[i].key, labels[i],
                      {.position = {-330.0f + 330.0f * i, 0}, .size = {300, 120}},
                      [ref, answer = answersInOrder[i]] {
                          if (ref) ref->HandleRateReview(answer);
                      });
    }
}

ReviewManager* BuildRatePanel(World& world) {
    GameObject& root = UF::ScreenCanvas(world, "Rate Request", 60)->gameObject();
    UF::Fill(root, "Shade")->gameObject().AddComponent<Image>()->color = UiFactory::Shade();
    GameObject& box = UF::Box(root, "Box", {.size = {1100, 620}})->gameObject();
    UF::AddImage(box, "Paper", "ui/panel", {.size = {1100, 620}});
    UF::AddText(box, "Title", Phrase("Rating/Title"), {.position = {0, 210}, .size = {900, 110}},
                72);
    UF::AddText(box, "Message", Phrase("Rating/Message"), {.position = {0, 50}, .size = {960, 200}},
                48);
    auto* review = root.AddComponent<ReviewManager>();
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

// The reminders are set up once the phrase table is loaded, which it is by the menu.
void BuildNotifications(World& world) {
    auto* reminders =
        world.CreateObject("Push Notifications")->AddComponent<PushNotificationInitializer>();
    reminders->spinnerWaitSeconds =
        Platform::RemoteSettings().GetInt("Spinner_wait_seconds", reminders->spinnerWaitSeconds);
    reminders->InitializePushNotification();
}

// The notebook page far behind the diorama: faint blue rules and the red margin on the paper
// the camera clears to, wide enough for the settled view and the panel viewpoint.
// The bars beside the view continue the same page, on its plane as the moving camera sees it.
void BuildPaperBackdrop(World& world, Camera& lens) {
    constexpr float kUnit = 0.05f;  // world units per canvas unit
    constexpr Vec2 kSize{2000.0f, 1200.0f};
    constexpr Vec3 kCentre{33.0f, 9.0f, 30.0f};
    constexpr float kRuleStep = 36.0f;
    constexpr float kRuleWidth = 2.4f;
    constexpr float kMarginX = 160.0f;
    constexpr float kMarginWidth = 4.0f;
    const Color rule = Color::FromHex("#9FC3E6");
    const Color margin = Color::FromHex("#E07A7A");
    Canvas* canvas = UF::WorldCanvas(world, "Paper Backdrop", kSize, kUnit);
    canvas->sortingOrder = -10;
    canvas->transform().SetPosition(kCentre);
    GameObject& page = canvas->gameObject();
    for (float y = kRuleStep; y < kSize.y; y += kRuleStep)
        UF::AddImage(page, "Rule", "",
                     {.position = {0, y}, .size = {kSize.x, kRuleWidth}, .anchor = {0.5f, 0}},
                     rule)
            ->raycastTarget = false;
    UF::AddImage(page, "Margin", "",
                 {.position = {kMarginX, 0}, .size = {kMarginWidth, kSize.y}, .anchor = {0, 0.5f}},
                 margin)
        ->raycastTarget = false;
    lens.letterboxFill =
        LetterboxFill{.onWorldPlane = true,
                      .planeZ = kCentre.z,
                      .ruleColor = rule,
                      .ruleSpacing = kRuleStep * kUnit,
                      .rulePhase = kCentre.y - kSize.y * 0.5f * kUnit,
                      .ruleThickness = kRuleWidth * kUnit,
                      .margin = true,
                      .marginColor = margin,
                      .marginX = kCentre.x + (kMarginX - kSize.x * 0.5f) * kUnit,
                      .marginWidth = kMarginWidth * kUnit};
}

void BuildScenery(World& world, Camera& lens) {
    BuildPaperBackdrop(world, lens);
    Prop(world, "Sun", "menu/sun", {14.0f, 11.0f, 26.0f}, {5.0f, 5.0f}, -9);
    Prop(world, "Cloud", "menu/cloud", {-3.0f, 10.0f, 24.0f}, {7.0f, 3.5f}, -9);
    Prop(world, "Cloud", "menu/cloud", {20.0f, 8.5f, 24.0f}, {6.0f, 3.0f}, -9);
    Prop(world, "Far Hills", "menu/hills_far", {5.0f, -3.0f, 20.0f}, {64.0f, 16.0f}, -8);
    Prop(world, "Tree", "menu/tree", {-7.0f, 0.5f, 17.0f}, {3.0f, 6.0f}, -7);
    Prop(world, "Tree", "menu/tree", {17.0f, 0.0f, 16.0f}, {2.6f, 5.2f}, -7);
    Prop(world, "Near Hills", "menu/hills_near", {5.0f, -5.5f, 15.0f}, {56.0f, 12.0f}, -6);
}

// Placed for the view once the swoop has settled: three rows from near to far, each label
// clear of its neighbours and of the high score note, on every window shape (the game view is
// always 16:9).
const MenuButtonDef kButtons[] = {
    {"Go Button", "go_button", "Main Menu/Play", {3.24f, 1.6f, 8.81f}, 3.4f},
    {"Catalogue Button", "catalogue_button", "Main Menu/Catalogue", {-2.23f, 1.68f, 11.44f}, 2.2f},
    {"Spinner Button", "spinner_button", "Main Menu/Spinner", {8.17f, 1.16f, 7.58f}, 2.6f},
    {"Character Button", "character_button", "Main Menu/Characters", {-1.86f, 5.03f, 12.08f}, 2.0f},
    {"DailyReward Button",
     "daily_reward_button",
     "Main Menu/Daily Reward/Title",
     {12.25f, 2.77f, 7.8f},
     2.0f},
    {"Leaderboard Button",
     "leaderboard_button",
     "Main Menu/Leaderboard",
     {1.4f, 9.04f, 12.53f},
     1.9f},
    {"Achievements Button",
     "achievements_button",
     "Main Menu/Achievements",
     {5.95f, 8.33f, 10.97f},
     1.9f},
    {"Setting Button", "setting_button", "Main Menu/Settings", {10.48f, 7.43f, 9.47f}, 1.9f},
    {"Credits Button", "credits_button", "Main Menu/Credits", {14.99f, 6.34f, 8.02f}, 1.9f},
};

// Finds a table row by its button name. An unknown name gives the first row, the Go Button, so a
// misspelt one yields that button's position and size instead of an error.
const MenuButtonDef& ButtonDef(std::string_view name) {
    for (const MenuButtonDef& def : kButtons)
        if (name == def.name) return def;
    return kButtons[0];
}

// The selected character, dressed as saved, stands on its podium (the character screen's
// object) through the character screen's reduced mode; the podium sizes it.
GameObject* BuildCharacterPreview(World& world) {
    const MenuButtonDef& podium = ButtonDef("Character Button");
    GameObject* slot = world.CreateObject("Character Preview");
    // Adds half the podium's size to reach its top, then the lift: 5.03 + 1.0 + 0.75 = 6.78 in y.
    // The small step in z puts the character just in front of the podium.
    slot->transform().SetPosition(podium.position +
                                  Vec3{0.0f, podium.size * 0.5f + kPreviewLift, -0.02f});
    slot->transform().SetLocalScale(Vec3(kPreviewScale));
    MenuCharacterPreview::Build(*slot);
    return slot;
}

void BuildSpinnerCountdown(World& world, MainMenuManager& menu) {
    // The lookup needs the button loop in Build to have run, because the new note is attached to
    // the object it finds.
    GameObject* spinner = world.Find("Spinner Button");
    // A second note right under the spinner's own label.
    const float size = ButtonDef("Spinner Button").size;
    // Goes past the first label by adding its height in world units and a small gap: 1.3 + 0.45 +
    // 1.105 + 0.08 = 2.935 units below the spinner's centre.
    const float below = size * 0.5f + kLabelGap + kLabelSize.y * kLabelUnit + 0.08f;
    Text* time = AddWorldLabel(world, *spinner, "Countdown", below);
    menu.spinnerTimeText = time;
    // Added to the same canvas as the countdown, so both texts share one note. This one starts
    // inactive so that they do not overlap.
    Text* ready = UF::AddText(time->transform().parent()->gameObject(), "Ready",
                              Phrase("Spinner/Ready"), {.size = {400, 120}}, 52);
    ready->raycastTarget = false;
    menu.spinnerReadyText = ready;
    ready->gameObject().SetActive(false);
}

// The controller sits on the rig and the camera is its child, handed over as menuCamera. The rig
// and the camera can thus be moved independently.
MainMenuCameraController* BuildRig(World& world) {
    GameObject* rig = world.CreateObject("Camera Rig");
    auto* controller = rig->AddComponent<MainMenuCameraController>();
    GameObject* camera = world.CreateObject("Main Camera", &rig->transform());
    camera->SetTag(Tags::kMainCamera);
    auto* lens = camera->AddComponent<Camera>();
    lens->backgroundColor = UF::Paper();
    lens->fieldOfView = 55.0f;
    // BuildPanels fetches this effect from the object named "Main Camera" and gives it to the
    // settings.
    camera->AddComponent<VignetteEffect>();
    controller->menuCamera = camera;
    return controller;
}

// Shows the best score in the top left corner. The note and both texts ignore raycasts, so the
// display does not block input to the buttons in the world.
void BuildHud(World& world, MainMenuManager& menu) {
    Canvas* canvas = UF::ScreenCanvas(world, "Menu HUD", 10);
    GameObject& root = canvas->gameObject();
    UF::AddImage(root, "Best Note", "ui/sticky_button",
                 {.position = {60, -50}, .size = {420, 150}, .anchor = {0, 1}, .pivot = {0, 1}})
        ->raycastTarget = false;
    UF::AddText(root, "Best", Phrase("Main Menu/Best"),
                {.position = {80, -60}, .size = {380, 60}, .anchor = {0, 1}, .pivot = {0, 1}}, 40)
        ->raycastTarget = false;
    Text* score = UF::AddText(
        root, "High Score", "00000",
        {.position = {80, -115}, .size = {380, 70}, .anchor = {0, 1}, .pivot = {0, 1}}, 60, true);
    score->raycastTarget = false;
    menu.highscoreText = score;
}

void BuildPanels(World& world, MainMenuManager& menu) {
    auto* settings = menu.gameObject().AddComponent<SettingsManager>();
    // Relies on BuildRig having created the camera and its vignette, as the result of the lookup
    // is used directly.
    settings->vignetteEffect = world.Find("Main Camera")->GetComponent<VignetteEffect>();
    // One Ref serves the close and quit callbacks below. Each lambda copies it and tests it when
    // called.
    Ref<MainMenuManager> ref = &menu;
    menu.settingPanel = MenuPanels::BuildSettings(world, *settings, [ref] {
        if (ref) ref->HideSettingsPanel();
    });
    DailyRewardManager* daily = MenuPanels::BuildDailyReward(world, [ref] {
        if (ref) ref->HideDailyRewardPanel();
    });
    // The reward manager sits on its own panel, so the panel is taken from the manager's object.
    menu.dailyRewardManager = daily;
    menu.dailyRewardPanel = &daily->gameObject();
    menu.quitMessage = MenuPanels::BuildQuit(
        world,
        [ref] {
            if (ref) ref->QuitGame();
        },
        [ref] {
            if (ref) ref->HideQuitPanel();
        });
}
}  // namespace

void MainMenuScene::Register() {
    World::RegisterScene(kName, Build);
}

void MainMenuScene::Build(World& world) {
    // The one music player of the process: made by the first menu, kept across scenes.
    MusicManager::Ensure(world);
    MainMenuCameraController* rig = BuildRig(world);
    BuildScenery(world, *rig->menuCamera->GetComponent<Camera>());
    GameObject* hub = world.CreateObject("Main Menu Manager");
    auto* menu = hub->AddComponent<MainMenuManager>();
    menu->mainMenuCameraController = rig;
    for (const MenuButtonDef& def : kButtons) AddWorldButton(world, *menu, def);
    // Without a game service there is no board to show.
    if (PluginManager::SocialServiceIsEmpty())
        for (const char* social : {"Leaderboard Button", "Achievements Button"})
            world.Find(social)->SetActive(false);
    menu->characterPreviewSlot = BuildCharacterPreview(world);
    BuildSpinnerCountdown(world, *menu);
    BuildHud(world, *menu);
    BuildPanels(world, *menu);
    menu->audioSource = EconomyUi::Player(*hub, UF::kClickSound);
    menu->buttonSound = SoundBank::Get(UF::kClickSound);
    menu->loadingImage = StartupScene::BuildLoadingCover(world);
    ReviewManager* review = BuildRatePanel(world);
    menu->rateReviewRequest = &review->gameObject();
    Ref<ReviewManager> reviewRef = review;
    menu->handleRateReview = [reviewRef](int answer) {
        if (reviewRef) reviewRef->HandleRateReview(answer);
    };
    menu->askForRating = RatingDue();
    BuildNotifications(world);
}

}  // namespace skyrun
