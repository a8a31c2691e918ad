/*
 * Builds the prize spinner: a machine with a strip of slots behind a masked window, a lever panel,
 * a character, the odds and a reward panel. SpinnerScript is the hub; the helpers store the pieces
 * they make in its fields, and buttons and drags call back into it or into the lever's script.
 * Some helpers read what an earlier one stored, so the order in Build matters. The layers are
 * separate canvases: machine 0, lever 20, Back 30, reward 40. Callbacks hold a Ref and test it
 * first, so a tap that outlives its script does nothing.
 */
#include "game/scenes/SpinnerScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/SpinnerAnimationEvents.h"
#include "game/rewards/SpinnerHandleScript.h"
#include "game/rewards/SpinnerOdds.h"
#include "game/rewards/SpinnerScript.h"
#include "game/rewards/SpinnerSlotItem.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/PanelAnimEvents.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// Sets both the size of the slot template and the strip's resting offset, so the two stay in step.
constexpr float kSlotWidth = 140.0f;
// Used by the window and by the arrow above it, which keeps the arrow over the marker at the
// window's centre.
constexpr float kWindowX = -40.0f;
// Before the first spin the strip rests with a slot under the marker and the window filled.
constexpr Vec2 kWheelAtRest{2.0f * kSlotWidth, 0.0f};
// The character and the odds text have coordinates of their own and do not follow when this moves.
constexpr Vec2 kMachineAt{-100, -40};

// Template for one slot of the strip. The root takes the full slot width and the card is 8 units
// narrower, so neighbouring cards show a gap of 8 while the slots themselves touch. The icon
// starts without a sprite and is handed to the slot's script.
void BuildSlot(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({kSlotWidth, 170});
    auto* slot = root.AddComponent<SpinnerSlotItem>();
    slot->rectTransform = rect;
    UF::AddImage(root, "Card", "ui/slot_card", {.size = {kSlotWidth - 8.0f, 165}});
    slot->image = UF::AddImage(root, "Icon", "", {.size = {100, 100}});
}

// Makes the strip's frame but no slots: the script gets the slot template instead.
void BuildStrip(GameObject& machine, SpinnerScript& spinner) {
    // The window is centred on the marker and the mask clips the strip to it; its half width
    // stays inside the wrap point, so a slot always fills it.
    RectTransform* window =
        UF::Box(machine, "Window", {.position = {kWindowX, 40}, .size = {680, 190}});
    window->gameObject().AddComponent<RectMask2D>();
    // The wheel is a child of the masked window, so whatever hangs from it is clipped. At 680
    // units the window shows a little under five slots of 140.
    RectTransform* wheel = UF::Box(window->gameObject(), "Wheel",
                                   {.position = kWheelAtRest, .size = {10, 170}});
    spinner.wheel = wheel;
    // A sibling of the wheel, not its child, so it stays at the window's centre while the strip
    // moves past and can serve as the fixed point to snap to.
    spinner.wheelSnapPoint = UF::Box(window->gameObject(), "Marker", {.size = {10, 10}});
    // Hangs from the machine, because the mask would cut it off: the window's top edge is at 40 +
    // 95 = 135 and the arrow reaches up to 195.
    UF::AddImage(machine, "Marker Arrow", "ui/slot_marker",
                 {.position = {kWindowX, 160}, .size = {90, 70}});
    spinner.slotItemTemplate = Template::Find(SpinnerScene::kSlotTemplate);
}

void BuildMachine(GameObject& root, SpinnerScript& spinner) {
    // The animators move their objects about the origin, so each sits in a placed holder.
    RectTransform* spot =
        UF::Box(root, "Machine Spot", {.position = kMachineAt, .size = {1000, 620}});
    GameObject& body = UF::Box(spot->gameObject(), "Machine", {.size = {1000, 620}})->gameObject();
    UF::AddImage(body, "Body", "ui/spinner_machine", {.size = {1000, 620}});
    // The low pivot puts the lever's turning point 30 units above its bottom end, so a rotation
    // swings the top and leaves the foot nearly in place.
    UF::AddImage(body, "Lever", "ui/spinner_machine_lever",
                 {.position = {540, 60}, .size = {90, 300}, .pivot = {0.5f, 0.1f}});
    BuildStrip(body, spinner);
    spinner.spinsText =
        UF::AddText(body, "Spins", "2", {.position = {330, -190}, .size = {120, 80}}, 54, true);
    // BuildCharacter passes this animator on to the character's events, so the machine has to be
    // built before the character.
    spinner.spinnerMachineAnimator = EconomyUi::Animated(body, "spinner_machine");
}

// What each slot pays and how likely it is, under the machine.
void BuildOdds(GameObject& root) {
    // The text box reaches up to -445 + 60 = -385, which leaves 35 units below the machine's
    // bottom edge at -40 - 310 = -350.
    Text* odds = UF::AddText(root, "Odds", Phrase("Spinner/Odds/Title"),
                             {.position = {-100, -445}, .size = {1500, 120}}, 32);
    // The odds are added by a filter on the phrase instead of being written into the text once, so
    // they are put together anew whenever the filter runs, with each key translated through the
    // current localization. The filter captures nothing and so depends on no object's lifetime.
    odds->SetPhraseFilter([](std::string title) {
        return title + "\n" + SpinnerOdds::Line([](std::string_view key) {
                   return Platform::Localization().Translate(key);
               });
    });
}

// Like the machine, the head sits in a placed holder because its animator moves it about the
// origin. The holder's right edge at -620 stays 20 units clear of the machine's left edge at -600.
void BuildCharacter(GameObject& root, SpinnerScript& spinner) {
    RectTransform* spot =
        UF::Box(root, "Character Spot", {.position = {-770, -230}, .size = {300, 300}});
    Image* head = UF::AddImage(spot->gameObject(), "Character", "characters/robot/head",
                               {.size = {300, 300}});
    // A child of the head, so the eyes follow its animation.
    UF::AddImage(head->gameObject(), "Eyes", "characters/robot/eyes_open", {.size = {300, 300}});
    spinner.spinnerCharacterAnimator = EconomyUi::Animated(head->gameObject(), "spinner_character");
    // Placed on the same object as the animator, and given both the machine's animator and the
    // script, so events in the character's animation can act on either.
    auto* events = head->gameObject().AddComponent<SpinnerAnimationEvents>();
    events->machineAnimator = spinner.spinnerMachineAnimator;
    events->spinnerScript = &spinner;
}

// Turns pointer events on the grip into calls on the lever's script. Only the height is passed on,
// so sideways movement of the finger has no effect, and the release ends the drag wherever it
// happens.
void BindDrag(GameObject& grip, SpinnerHandleScript& lever) {
    auto* trigger = grip.AddComponent<EventTrigger>();
    Ref<SpinnerHandleScript> ref = &lever;
    trigger->onPointerDown.AddListener([ref](PointerEventData& e) {
        if (ref) ref->StartDrag(e.position.y);
    });
    trigger->onDrag.AddListener([ref](PointerEventData& e) {
        if (ref) ref->DragHandle(e.position.y);
    });
    trigger->onPointerUp.AddListener([ref](PointerEventData&) {
        if (ref) ref->EndDrag();
    });
}

// Adds the button that skips the wait and the arrow beside it. The lever gets both as game
// objects, so it can switch them on and off whole.
void BuildSkip(GameObject& panel, SpinnerHandleScript& lever) {
    Ref<SpinnerHandleScript> ref = &lever;
    Button* skip = UF::AddButton(panel, "Skip", Phrase("Spinner/Skip Wait"),
                                 {.position = {0, -300}, .size = {300, 100}}, [ref] {
                                     if (ref) ref->SkipSpinnerTimer();
                                 });
    lever.skipWithAdButton = &skip->gameObject();
    Image* arrow = UF::AddImage(panel, "Skip Arrow", "ui/skip_arrow",
                                {.position = {-200, -300}, .size = {90, 70}});
    lever.skipArrow = &arrow->gameObject();
}

// Builds the lever's canvas: a dimming screen over the whole view and the panel with the handle.
// At the end the spinner and the lever point at each other.
void BuildLever(World& world, SpinnerScript& spinner) {
    Canvas* canvas = UF::ScreenCanvas(world, "Lever", 20);
    auto* shade =
        UF::Fill(canvas->gameObject(), "White Screen")->gameObject().AddComponent<Image>();
    // A dark grey, despite the object's name.
    shade->color = Color{0.16f, 0.16f, 0.2f, 1.0f};
    spinner.whiteScreen = EconomyUi::Animated(shade->gameObject(), "white_screen");
    shade->gameObject().AddComponent<PanelAnimEvents>();
    // Inactive until a script shows it; left active, it would cover the machine from the start.
    shade->gameObject().SetActive(false);
    RectTransform* box =
        UF::Box(canvas->gameObject(), "Lever Panel", {.position = {1200, -40}, .size = {380, 760}});
    GameObject& panel = box->gameObject();
    UF::AddImage(panel, "Paper", "ui/card", {.size = {380, 760}});
    auto* lever = panel.AddComponent<SpinnerHandleScript>();
    lever->spinner = &spinner;
    // Copies the field set a few lines above, so the screen has to exist before the lever is
    // wired; both scripts then drive the same animator.
    lever->whiteScreen = spinner.whiteScreen;
    lever->myAnimator = EconomyUi::Animated(panel, "spinner_handle");
    // The rest positions of handle and head come from the lever's script, so the layout and the
    // drag code start from the same numbers.
    lever->handle =
        UF::Box(panel, "Handle", {.position = SpinnerHandleScript::kHandleRest, .size = {60, 200}});
    UF::AddImage(lever->handle->gameObject(), "Stick", "ui/lever_stick", {.size = {60, 200}});
    Image* head = UF::AddImage(panel, "Handle Head", "ui/lever_head",
                               {.position = SpinnerHandleScript::kHeadRest, .size = {150, 150}});
    lever->handleHead = head->gameObject().GetComponent<RectTransform>();
    // Only the round head can be grabbed. It is a sibling of the stick, not its child, so the
    // script has to move the two separately.
    BindDrag(head->gameObject(), *lever);
    lever->spinnerTimeText =
        UF::AddText(panel, "Time", "", {.position = {0, 300}, .size = {340, 90}}, 60, true);
    lever->hintText = UF::AddText(panel, "Hint", Phrase("Spinner/Pull"),
                                  {.position = {0, -190}, .size = {340, 130}}, 36);
    BuildSkip(panel, *lever);
    lever->audioSource = EconomyUi::Player(panel, "");
    lever->spinnerHanldeDownSound = SoundBank::Get("spinner_handle_down");
    lever->spinnerHanldeUpSound = SoundBank::Get("spinner_handle_up");
    spinner.spinnerHandle = lever;
}

// Builds the panel that announces a prize. Icon and description start empty and are handed to the
// script to fill in.
void BuildRewardPanel(World& world, SpinnerScript& spinner) {
    Canvas* canvas = UF::ScreenCanvas(world, "Reward Panel", 40);
    GameObject& root = canvas->gameObject();
    RectTransform* box = UF::Box(root, "Box", {.size = {760, 620}});
    UF::AddImage(box->gameObject(), "Paper", "ui/panel", {.size = {760, 620}});
    UF::AddText(box->gameObject(), "Title", Phrase("Spinner/Rewards/Title"),
                {.position = {0, 220}, .size = {700, 100}}, 70);
    spinner.rewardIcon =
        UF::AddImage(box->gameObject(), "Icon", "", {.position = {0, 50}, .size = {220, 220}});
    spinner.rewardDescription = UF::AddText(box->gameObject(), "Description", "",
                                            {.position = {0, -110}, .size = {700, 100}}, 64, true);
    Ref<SpinnerScript> ref = &spinner;
    UF::AddButton(box->gameObject(), "OK", Phrase("General/OK"),
                  {.position = {0, -230}, .size = {280, 110}}, [ref] {
                      // One test covers both calls below. The panel is told to hide before the
                      // next spin is requested.
                      if (!ref) return;
                      ref->HideRewardPanel();
                      ref->NextSpin();
                  });
    spinner.rewardPanel = EconomyUi::Animated(root, "reward_panel");
    root.AddComponent<PanelAnimEvents>();
    // Switched off only after the panel is complete and wired, so it stays hidden until the script
    // needs it.
    root.SetActive(false);
}

// The machine's sound and the short effects get a source each, so an effect can play without
// taking over the source that carries the machine. The effects object is a child of the root and
// goes away with it.
void SetSounds(GameObject& root, SpinnerScript& spinner) {
    spinner.audioSource = EconomyUi::Player(root, "spinner_machine", true);
    GameObject* effects = root.world().CreateObject("Spinner Effects", &root.transform());
    spinner.effectsSource = EconomyUi::Player(*effects, "");
    spinner.spinnerMachineSound = SoundBank::Get("spinner_machine");
    spinner.spinnerTickSound = SoundBank::Get("spinner_tick");
    spinner.spinnerSnapSound = SoundBank::Get("spinner_snap");
    spinner.spinnerRewardSound = SoundBank::Get("spinner_reward");
    spinner.spinnerEmptySound = SoundBank::Get("spinner_empty");
    spinner.buttonSound = SoundBank::Get(UiFactory::kClickSound);
}

}  // namespace

// BuildStrip looks the slot template up by this name, so it has to be registered before the scene
// is built.
void SpinnerScene::Register() {
    Template::Register(kSlotTemplate, BuildSlot);
    World::RegisterScene(kName, Build);
}

void SpinnerScene::Build(World& world) {
    StartupScene::BuildPaperCamera(world);
    Canvas* canvas = UF::ScreenCanvas(world, "Spinner", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddText(root, "Title", Phrase("Spinner/Title"),
                {.position = {0, -80}, .size = {1200, 130}, .anchor = {0.5f, 1}}, 96);
    // Added before the helpers run, since each of them but the odds fills in its fields.
    auto* spinner = root.AddComponent<SpinnerScript>();
    BuildMachine(root, *spinner);
    BuildCharacter(root, *spinner);
    BuildOdds(root);
    SetSounds(root, *spinner);
    BuildLever(world, *spinner);
    // Above the lever's dimming screen, which would otherwise take every tap meant for Back.
    Ref<SpinnerScript> ref = spinner;
    EconomyUi::BackButton(UF::ScreenCanvas(world, "Back Bar", 30)->gameObject(), [ref] {
        if (ref) ref->GoMainMenu();
    });
    // On the highest numbered canvas here, so a shown reward lies over the lever and the Back
    // button.
    BuildRewardPanel(world, *spinner);
    spinner->loadingImage = EconomyUi::BuildLoadingCover(world);
}

}  // namespace skyrun
