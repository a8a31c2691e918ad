/*
 * Assembles the shared widgets of the reward screens in code from canvases, images, texts and
 * buttons. A typical builder puts an object tree together, stores pointers to its parts in the
 * component or struct that will drive them, and hands that back to the caller. The popup and the
 * wait overlay are switched off as their last step, so they must be activated before they can be
 * seen. Callbacks that may outlive their target hold a Ref and test it before use.
 */
#include "game/templates/EconomyUi.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/PanelAnimEvents.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

namespace {
using UF = UiFactory;
}

Animator* EconomyUi::Animated(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<Animator>();
    animator->LoadController(controller);
    // Unscaled time keeps the animation moving while game time is slowed or stopped, as under a
    // pause.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

AudioSource* EconomyUi::Player(GameObject& object, const std::string& clip, bool loop) {
    // An empty name gives a null clip and skips the SoundBank lookup.
    AudioSourceDef def{.clip = clip.empty() ? AudioClipPtr{} : SoundBank::Get(clip), .loop = loop};
    // With no audio system running the output keeps its default, so a screen can still be built
    // without sound.
    if (AudioSystem* system = AudioSystem::Current())
        def.output = system->Mixer(UiFactory::kClickMixer)->master();
    return object.AddComponent<AudioSource>(std::move(def));
}

WarningPopup* EconomyUi::BuildWarningPopup(World& world) {
    Canvas* canvas = UF::ScreenCanvas(world, "Warning Popup", 60);
    GameObject& root = canvas->gameObject();
    auto* shade = UF::Fill(root, "Shade")->gameObject().AddComponent<Image>();
    shade->color = UiFactory::Shade();
    RectTransform* box = UF::Box(root, "Box", {.size = {900, 560}});
    GameObject& paper = box->gameObject();
    UF::AddImage(paper, "Paper", "ui/panel", {.size = {900, 560}});
    auto* popup = root.AddComponent<WarningPopup>();
    popup->titleText =
        UF::AddText(paper, "Title", "", {.position = {0, 180}, .size = {800, 100}}, 64, true);
    popup->messageText =
        UF::AddText(paper, "Message", "", {.position = {0, 30}, .size = {780, 190}}, 44, true);
    Button* first =
        UF::AddButton(paper, "Button 1", "", {.position = {0, -170}, .size = {260, 110}}, {});
    Button* second =
        UF::AddButton(paper, "Button 2", "", {.position = {150, -170}, .size = {260, 110}}, {});
    popup->button1 = first;
    popup->button2 = second;
    popup->button1Text =
        UF::AddText(first->gameObject(), "Label", "", {.size = {260, 110}}, 44, true);
    popup->button2Text =
        UF::AddText(second->gameObject(), "Label", "", {.size = {260, 110}}, 44, true);
    popup->popupAnimator = Animated(root, "warning_popup");
    // Only button 2 gets a click action here, closing the popup; button 1 is left for the code
    // that shows the message.
    second->onClick.AddListener([self = Ref<WarningPopup>(popup)] {
        if (self) self->Close();
    });
    AudioSource* click = Player(root, UiFactory::kClickSound);
    popup->buttonSound = [source = Ref<AudioSource>(click)] {
        if (source) source->PlayOneShot(source->clip());
    };
    root.AddComponent<PanelAnimEvents>();
    // Hiding button 2 leaves the centred button 1 as a one-button message.
    second->gameObject().SetActive(false);
    root.SetActive(false);
    return popup;
}

EconomyUi::VideoOffer EconomyUi::AddVideoOffer(GameObject& parent, const std::string& name,
                                               const char* icon, Vec2 position,
                                               std::function<void()> watch) {
    GameObject& card =
        UF::Box(parent, name, {.position = position, .size = kOfferSize})->gameObject();
    UF::AddImage(card, "Paper", "ui/card", {.size = kOfferSize});
    UF::AddImage(card, "Icon", icon, {.position = {0, 70}, .size = {180, 180}});
    VideoOffer offer;
    // Title and status start empty; the screen writes them through the returned pointers, which
    // stay owned by the card.
    offer.title =
        UF::AddText(card, "Title", "", {.position = {0, 195}, .size = {480, 80}}, 46, true);
    offer.status =
        UF::AddText(card, "Status", "", {.position = {0, -40}, .size = {480, 70}}, 34, true);
    offer.button = UF::AddButton(card, "Watch", Phrase("Item Selection/Watch Video"),
                                 {.position = {0, -170}, .size = {380, 120}}, std::move(watch));
    return offer;
}

void EconomyUi::BackButton(GameObject& root, std::function<void()> onClick) {
    // The anchor is the top left corner, so x counts inwards and a negative y counts down. With a
    // centred pivot the left edge lies 150 - 115 = 35 in and the top edge 90 - 60 = 30 down.
    UF::AddButton(root, "Back", Phrase("General/Back"),
                  {.position = {150, -90}, .size = {230, 120}, .anchor = {0.0f, 1.0f}},
                  std::move(onClick));
}

}  // namespace skyrun

namespace skyrun {

std::function<void()> EconomyUi::BackToMenu(Component& owner, Animator* cover) {
    Ref<Component> ref = &owner;
    Ref<Animator> coverRef = cover;
    // The result can be stored as a click handler and called late: a destroyed owner makes it do
    // nothing, and a null cover only skips the animation.
    return [ref, coverRef] {
        if (!ref) return;
        if (coverRef) coverRef->SetTrigger("show");
        ref->Invoke(
            [ref] {
                // Tested again because the owner may have been destroyed during the half second of
                // waiting.
                if (ref) ref->gameObject().world().RequestSceneLoad("Main Menu");
            },
            0.5f);
    };
}

Animator* EconomyUi::BuildLoadingCover(World& world) {
    return UF::LoadingCover(world, [](GameObject& cover) { UF::PaperSheet(cover); });
}

Animator* EconomyUi::BuildPleaseWait(World& world) {
    // Order 70 puts this above the warning popup's 60, so the wait message covers an open popup.
    Canvas* canvas = UF::ScreenCanvas(world, "Please Wait", 70);
    GameObject& root = canvas->gameObject();
    auto* shade = UF::Fill(root, "Shade")->gameObject().AddComponent<Image>();
    shade->color = UiFactory::Shade();
    RectTransform* box = UF::Box(root, "Box", {.size = {600, 200}});
    UF::AddImage(box->gameObject(), "Paper", "ui/card", {.size = {600, 200}});
    UF::AddText(box->gameObject(), "Text", Phrase("General/Please Wait"), {.size = {560, 120}}, 56);
    // Shares the popup's controller, so a change to that animation shows in both overlays.
    Animator* animator = Animated(root, "warning_popup");
    root.AddComponent<PanelAnimEvents>();
    root.SetActive(false);
    return animator;
}

}  // namespace skyrun
