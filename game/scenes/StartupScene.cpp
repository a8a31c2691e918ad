/*
 * Builds the opening screen in one of two forms: the splash with its start-up object and hidden
 * notices, or, when `settings.developer` is set, a panel of toggles and test buttons. Both forms
 * share the paper camera and one loading cover, which is built first because its animator is
 * handed to whichever object starts the game. On the splash path Initialize and UpdateManager sit
 * on one object, and the update notice's buttons call back into both. The paper camera and the
 * backdrop draw from one set of spacing and colour constants, so their lines agree.
 */
#include "game/scenes/StartupScene.h"

#include "engine/anim/Animator.h"
#include "engine/app/StillPictureRate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/Tags.h"
#include "game/devtools/DeveloperStart.h"
#include "game/devtools/MemoryReadout.h"
#include "game/economy/StoreProducts.h"
#include "game/scenes/DodgerScene.h"
#include "game/services/AdsManager.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/services/TestPluginsManager.h"
#include "game/session/GameSession.h"
#include "game/startup/Initialize.h"
#include "game/startup/UpdateManager.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// The name "Splash" is also a key: Build finds the canvas by it to attach the StillPictureRate, so
// a rename has to be made in both places.
void BuildSplash(World& world) {
    Canvas* canvas = UF::ScreenCanvas(world, "Splash", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddImage(root, "Robot", "characters/robot/head", {.position = {0, 60}, .size = {420, 420}});
    UF::AddText(
        root, "Title", "Gorvik: Skyrun",
        {.position = {0, -90}, .size = {1400, 160}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 120,
        true);
}

// Leaving the notice hides it first, so a second press cannot start the game twice.
void LeaveNotice(GameObject& notice, Initialize& startup) {
    notice.SetActive(false);
    startup.GoToGame();
}

// The update notice, inactive until the version check finds a newer release: update opens the
// store page and leaves the notice up for when the player comes back; skip and continue go on
// to the game.
GameObject* BuildUpdateNotice(World& world, Initialize& startup, UpdateManager& updates) {
    // The button callbacks below keep plain references to the notice, `startup` and `updates`. All
    // three live in the same world as the buttons and must stay there for as long as the notice
    // can be pressed.
    Canvas* canvas = UF::ScreenCanvas(world, "Update Notice", 50);
    GameObject& notice = canvas->gameObject();
    // The shade takes every touch, so nothing under the notice reacts.
    UF::Fill(notice, "Shade")->gameObject().AddComponent<Image>()->color =
        Color::Black().WithAlpha(0.45f);
    UF::AddImage(notice, "Paper", "ui/panel", {.size = {1100, 680}});
    UF::AddText(notice, "Title", Phrase("Update/Title"),
                {.position = {0, 230}, .size = {1000, 110}}, 80);
    UF::AddText(notice, "Message", Phrase("Update/Message"),
                {.position = {0, 70}, .size = {960, 200}}, 52);
    UF::AddButton(notice, "Update", Phrase("Update/Update"),
                  {.position = {0, -110}, .size = {460, 130}},
                  [&updates] { updates.UpdateToNewVersion(); });
    // Skip differs from Continue only in calling SkipThisVersion, which runs before LeaveNotice
    // starts the way to the game. The two buttons stand 500 units apart and are 460 wide, which
    // leaves a gap of 40.
    UF::AddButton(notice, "Skip", Phrase("Update/Skip"),
                  {.position = {-250, -250}, .size = {460, 110}}, [&updates, &notice, &startup] {
                      updates.SkipThisVersion();
                      LeaveNotice(notice, startup);
                  });
    UF::AddButton(notice, "Continue", Phrase("Update/Continue"),
                  {.position = {250, -250}, .size = {460, 110}},
                  [&notice, &startup] { LeaveNotice(notice, startup); });
    // Switched off at its root once the children are in place, so activating the returned object
    // alone brings up the whole notice.
    notice.SetActive(false);
    return &notice;
}

// A banner over the splash, shown by the start-up when the saved data cannot be kept.
GameObject* BuildSavedDataNotice(World& world) {
    Canvas* canvas = UF::ScreenCanvas(world, "Saved Data Notice", 40);
    UF::AddText(canvas->gameObject(), "Message", Phrase("Notice/Saving Off"),
                {.position = {0, 60}, .size = {1500, 160}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}},
                48);
    canvas->gameObject().SetActive(false);
    return &canvas->gameObject();
}

// Copies the settings onto a new Initialize and hangs the cover and both notices on it.
// `settings.developer` is not passed on, because Build has already acted on it.
void BuildInitialize(World& world, const StartupSettings& settings, Animator* cover) {
    GameObject* object = world.CreateObject("Initialize");
    auto* startup = object->AddComponent<Initialize>();
    startup->targetAppStore = settings.targetAppStore;
    startup->isFreshGame = settings.isFreshGame;
    startup->isGodMode = settings.isGodMode;
    startup->isUnlimited = settings.isUnlimited;
    startup->debugBuild = settings.debugBuild;
    startup->has3rdPartyLogo = settings.has3rdPartyLogo;
    startup->loadingImage = cover;
    startup->savedDataNotice = BuildSavedDataNotice(world);
    // The UpdateManager has to exist before the notice is built, since the notice's buttons refer
    // to it; the finished panel is then stored back in it.
    auto* updates = object->AddComponent<UpdateManager>();
    updates->updateNoticePanel = BuildUpdateNotice(world, *startup, *updates);
}

// Makes one row: a box on the left that carries the Toggle, with an "X" inside as its check mark,
// and a label to the right. Rows are 130 tall, so the callers' spacing of 150 leaves 20 between
// them.
Toggle* AddToggle(GameObject& parent, const char* name, const Phrase& label, float y) {
    RectTransform* row = UF::Box(parent, name, {.position = {0, y}, .size = {900, 130}});
    Image* box = UF::AddImage(row->gameObject(), "Box", "ui/sticky_button",
                              {.position = {-380, 0}, .size = {120, 120}});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic =
        &UF::AddText(box->gameObject(), "Check", "X", {.size = {120, 120}}, 90, true)->gameObject();
    // Each row is built switched off. The isGodMode, isUnlimited and isFreshGame settings are not
    // read on the developer path.
    toggle->SetIsOnWithoutNotify(false);
    UF::AddText(row->gameObject(), "Label", label, {.position = {80, 0}, .size = {720, 120}}, 60)
        ->alignment = TextAnchor::MiddleLeft;
    return toggle;
}

// The service checks and the dodger practice, in a column beside the toggles.
void AddDeveloperTools(GameObject& root, DeveloperStart& panel) {
    auto* tests = root.AddComponent<TestPluginsManager>();
    auto* ads = root.AddComponent<AdsManager>();
    const UiBox column{.position = {700, 240}, .size = {460, 120}};
    // Gives the box for a row counted from 0 at the top, 150 units lower each time: row 0 is at y
    // 240, row 1 at 90 and row 4 at -360. With a height of 120 that leaves 30 between buttons.
    auto at = [&column](int row) {
        UiBox box = column;
        box.position.y -= 150.0f * static_cast<float>(row);
        return box;
    };
    UF::AddButton(root, "Request Video", Phrase("Settings/Request Video"), at(0),
                  [tests] { tests->TestRequestRewardedAd(); });
    UF::AddButton(root, "Test Rating", Phrase("Settings/Test Rating"), at(1),
                  [tests] { tests->TestRating(); });
    UF::AddButton(root, "Ads Test Suite", Phrase("Settings/Ads Test Suite"), at(2),
                  [ads] { ads->showAdsSuite(); });
    UF::AddButton(root, "Test Notification", Phrase("Settings/Test Notification"), at(3),
                  [] { PushNotificationInitializer::GenerateTestNotification(); });
    // The toggles apply to the practice too.
    UF::AddButton(root, "Dodger", Phrase("Settings/Dodger"), at(4), [&panel] {
        panel.SetOptions();
        panel.gameObject().world().RequestSceneLoad(DodgerScene::kName);
    });
}

void BuildDeveloperPanel(World& world, const StartupSettings& settings, Animator* cover) {
    // The developer scene has no Initialize: the registry and frame rate are set up here.
    Time::SetTargetFrameRate(60);
    // The session flag follows `debugBuild`, not `developer`, so opening this panel does not by
    // itself turn it on.
    Session().developerBuild = settings.debugBuild;
    // The object is a temporary, gone at the end of the statement; it is made for what its
    // constructor does. Other code reaches the plugins through static calls such as
    // PluginManager::adsPlugin().
    PluginManager{settings.targetAppStore, &StoreProducts::InitializeStoreProducts};
    Canvas* canvas = UF::ScreenCanvas(world, "Developer Panel", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddText(root, "Title", Phrase("Settings/Developer Start"),
                {.position = {0, 360}, .size = {1200, 140}}, 96);
    auto* panel = root.AddComponent<DeveloperStart>();
    panel->godModeToggle = AddToggle(root, "God mode", Phrase("Settings/God Mode"), 180);
    panel->unlimitedToggle =
        AddToggle(root, "Unlimited currency", Phrase("Settings/Unlimited"), 30);
    panel->freshGameToggle = AddToggle(root, "Fresh game", Phrase("Settings/Fresh Game"), -120);
    panel->loadingImage = cover;
    // The toggles take effect only when SetOptions runs before the menu loads.
    Button* start =
        UF::AddButton(root, "Start", "", {.position = {0, -330}, .size = {420, 160}}, [panel] {
            panel->SetOptions();
            panel->StartGame();
        });
    UF::AddText(start->gameObject(), "Label", Phrase("General/Start"), {.size = {420, 160}}, 64);
    AddDeveloperTools(root, *panel);
    // Where the memory goes, for whoever tunes the game's footprint; in the free corner left of
    // Start, clear of the tool buttons.
    Text* memory = UF::AddText(
        root, "Memory", "",
        {.position = {240, 24}, .size = {540, 280}, .anchor = {0, 0}, .pivot = {0, 0}}, 22, true);
    memory->alignment = TextAnchor::LowerLeft;
    // The readout is only for looking at, so it must not take touches meant for the controls.
    memory->raycastTarget = false;
    memory->gameObject().AddComponent<MemoryReadout>()->label = memory;
}
}  // namespace

namespace {
// Spacing, width and colours of BuildPaperBackdrop's rules and margin, in canvas units.
constexpr float kRuleStep = 90.0f;
constexpr float kRuleWidth = 3.0f;
// Measured from the left edge of the canvas. The backdrop and the camera's letterbox fill both use
// it, so the margin is moved here and not in either builder.
constexpr float kMarginX = 220.0f;
constexpr float kMarginWidth = 5.0f;
const Color kRuleColor = Color::FromHex("#9FC3E6");
const Color kMarginColor = Color::FromHex("#E07A7A");

// Returns the lens so that BuildPaperCamera can add its letterbox fill to the same camera that
// BuildCamera leaves plain.
Camera* MakeCamera(World& world) {
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag(Tags::kMainCamera);
    camera->transform().SetPosition({0, 0, -10});
    auto* lens = camera->AddComponent<Camera>();
    lens->backgroundColor = UF::Paper();
    return lens;
}
}  // namespace

void StartupScene::BuildCamera(World& world) {
    MakeCamera(world);
}

// The lines in the bars meet those of the backdrop only while both use the same constants and the
// height stays a whole number of steps: 1080 / 90 = 12.
void StartupScene::BuildPaperCamera(World& world) {
    // The canvas is 1080 units tall and its rules stand every kRuleStep up from the bottom,
    // so from the top too.
    MakeCamera(world)->letterboxFill = LetterboxFill{.viewHeight = 1080.0f,
                                                  .ruleColor = kRuleColor,
                                                  .ruleSpacing = kRuleStep,
                                                  .ruleThickness = kRuleWidth,
                                                  .margin = true,
                                                  .marginColor = kMarginColor,
                                                  .marginX = kMarginX,
                                                  .marginWidth = kMarginWidth};
}

void StartupScene::BuildPaperBackdrop(GameObject& canvasRoot) {
    UF::PaperSheet(canvasRoot);
    // Draws 11 rules, at 90, 180 and so on up to 990; the edges at 0 and 1080 get none. The bound
    // of 12 belongs to a step of 90: with a step of 60 the last rule would stand at 660 and the
    // upper part would stay blank.
    for (int rule = 1; rule < 12; ++rule) {
        Image* line =
            UF::AddImage(canvasRoot, "Rule", "",
                         {.position = {0, rule * kRuleStep},
                          .size = {1920, kRuleWidth},
                          .anchor = {0.5f, 0}},
                         kRuleColor);
        // Rules are decoration and must not catch touches; the margin below is treated the same
        // way.
        line->raycastTarget = false;
    }
    // Anchored to the left edge at mid-height, and 1080 tall so that it runs the full height of
    // the canvas.
    Image* margin = UF::AddImage(canvasRoot, "Margin", "",
                                 {.position = {kMarginX, 0},
                                  .size = {kMarginWidth, 1080},
                                  .anchor = {0, 0.5f}},
                                 kMarginColor);
    margin->raycastTarget = false;
}

Animator* StartupScene::BuildLoadingCover(World& world) {
    // LoadingCover makes the cover and its animator; the function passed in only fills it. The
    // text is anchored to the lower right corner, 80 units in and 70 up.
    return UF::LoadingCover(world, [](GameObject& cover) {
        BuildPaperBackdrop(cover);
        UF::AddText(cover, "Loading", Phrase("General/Loading"),
                    {.position = {-80, 70}, .size = {600, 90}, .anchor = {1, 0}, .pivot = {1, 0}},
                    56);
    });
}

void StartupScene::Register(const StartupSettings& settings) {
    // The settings are captured by value, because the scene is built later, when the caller's
    // object may be gone. Each load of the scene uses this same copy.
    World::RegisterScene(kName, [settings](World& world) { Build(world, settings); });
}

// The cover comes before the branch because both paths need it. On the splash path, BuildSplash
// and BuildInitialize must both have run before the lookups at the end.
void StartupScene::Build(World& world, const StartupSettings& settings) {
    BuildPaperCamera(world);
    Animator* cover = BuildLoadingCover(world);
    if (settings.developer) {
        // This path makes no "Splash" canvas and no UpdateManager, so it has to return before the
        // code below looks for them.
        BuildDeveloperPanel(world, settings, cover);
        return;
    }
    BuildSplash(world);
    BuildInitialize(world, settings, cover);
    // The splash is a still picture until the cover comes in or the update notice shows.
    auto* still = world.Find("Splash")->AddComponent<StillPictureRate>();
    still->liveObjects = {&cover->gameObject(),
                          world.FindObjectOfType<UpdateManager>()->updateNoticePanel};
}

}  // namespace skyrun
