/*
 * Makes UI objects in layers: Box and Fill create a child with a laid-out rectangle, AddImage and
 * AddText put a graphic on a Box, and AddButton turns an image into a button with a label. The
 * canvas builders supply the roots these hang from. Callers get a pointer to the new component and
 * may adjust it further. The click player is the one object shared between calls, found again by
 * its name.
 */
#include "game/templates/UiFactory.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/ArenaControllers.h"

namespace skyrun {
namespace {

// The first button in a world creates the player and later ones find it by name. An object of that
// name without an AudioSource is passed over and a new player is made.
Ref<AudioSource> ClickPlayer(World& world) {
    if (GameObject* found = world.Find(UiFactory::kClickPlayer))
        if (auto* source = found->GetComponent<AudioSource>()) return source;
    AudioSourceDef def{.clip = SoundBank::Get(UiFactory::kClickSound)};
    if (AudioSystem* system = AudioSystem::Current())
        def.output = system->Mixer(UiFactory::kClickMixer)->master();
    return world.CreateObject(UiFactory::kClickPlayer)->AddComponent<AudioSource>(std::move(def));
}

}  // namespace

Canvas* UiFactory::ScreenCanvas(World& world, const std::string& name, int sortingOrder) {
    return MakeScreenCanvas(*world.CreateObject(name), sortingOrder);
}

Canvas* UiFactory::MakeScreenCanvas(GameObject& root, int sortingOrder) {
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* UiFactory::PanelOverHud(GameObject& root, const UiBox& frame, bool dimmed) {
    GameObject* screen = root.world().CreateObject("Screen", &root.transform());
    MakeScreenCanvas(*screen, kPanelOrder);
    // The Image gets no sprite, only the translucent colour. The shade belongs to the screen and
    // not to the frame, so it covers the whole view whatever the frame's size.
    if (dimmed) Fill(*screen, "Shade")->gameObject().AddComponent<Image>()->color = Shade();
    return Box(*screen, "Frame", frame);
}

Canvas* UiFactory::WorldCanvas(World& world, const std::string& name, Vec2 size, float unit) {
    GameObject* object = world.CreateObject(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    // Canvas units become world units through this scale: a size of 100 with a `unit` of 0.01 is 1
    // world unit wide.
    object->transform().SetLocalScale({unit, unit, 1.0f});
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 50;
    return canvas;
}

RectTransform* UiFactory::Box(GameObject& parent, const std::string& name, const UiBox& box) {
    GameObject* object = parent.world().CreateObject(name, &parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    // Both anchors are the same point, so the box keeps its own size whatever the parent's. Anchor
    // (0.5, 1) with position (0, -270) puts the pivot 270 below the middle of the parent's top
    // edge.
    rect->SetAnchors(box.anchor, box.anchor);
    rect->SetPivot(box.pivot);
    rect->SetSizeDelta(box.size);
    rect->SetAnchoredPosition(box.position);
    return rect;
}

RectTransform* UiFactory::Fill(GameObject& parent, const std::string& name) {
    GameObject* object = parent.world().CreateObject(name, &parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Image* UiFactory::PaperSheet(GameObject& parent) {
    auto* paper = Fill(parent, "Paper")->gameObject().AddComponent<Image>();
    paper->color = Paper();
    paper->raycastTarget = false;
    return paper;
}

Animator* UiFactory::LoadingCover(World& world, const std::function<void(GameObject&)>& paint) {
    Canvas* canvas = ScreenCanvas(world, "Loading Cover", 100);
    GameObject& cover = Fill(canvas->gameObject(), "Cover")->gameObject();
    // Runs before the animator is added and while the cover is still active. An empty `paint`
    // would throw here.
    paint(cover);
    auto* animator = cover.AddComponent<Animator>();
    animator->SetController(ArenaControllers::LoadingCover());
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Only the cover is switched off, not its canvas. The returned animator sits on the inactive
    // object, which has to be activated before the cover can show.
    cover.SetActive(false);
    return animator;
}

Image* UiFactory::AddImage(GameObject& parent, const std::string& name, const std::string& sprite,
                           const UiBox& box, Color color) {
    auto* image = Box(parent, name, box)->gameObject().AddComponent<Image>();
    image->SetSprite(sprite);
    image->color = color;
    return image;
}

Text* UiFactory::AddText(GameObject& parent, const std::string& name, const std::string& key,
                         const UiBox& box, int fontSize, bool literal) {
    auto* text = Box(parent, name, box)->gameObject().AddComponent<Text>();
    if (literal)
        text->SetText(key);
    else
        text->SetPhrase(key);
    // A size of 48 may shrink to 31; a size of 24 is already below that and stays at 24.
    text->fontSize = fontSize;
    // A translation longer than the box it was laid out for draws smaller, never unreadable.
    text->minFontSize = std::min(fontSize, kSmallestText);
    text->font = kFont;
    text->color = Ink();
    // A label lets touches through, so it does not take the press meant for the button under it.
    text->raycastTarget = false;
    return text;
}

Text* UiFactory::AddText(GameObject& parent, const std::string& name, const Phrase& phrase,
                         const UiBox& box, int fontSize) {
    return AddText(parent, name, phrase.key, box, fontSize, false);
}

Button* UiFactory::AddButton(GameObject& parent, const std::string& name, const Phrase& label,
                             const UiBox& box, std::function<void()> onClick,
                             const std::string& sprite) {
    return AddButton(parent, name, label.key, box, std::move(onClick), sprite);
}

Button* UiFactory::AddButton(GameObject& parent, const std::string& name, const std::string& key,
                             const UiBox& box, std::function<void()> onClick,
                             const std::string& sprite) {
    Image* image = AddImage(parent, name, sprite, box);
    auto* button = image->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    // A button drawn only 80 units high still takes touches over 122.
    image->minHitSize = {kSmallestTap, kSmallestTap};
    // Added before `onClick`, so the sound starts before an action that may close the panel. The
    // Ref is tested at each click, so a button that outlives the player just stays silent.
    button->onClick.AddListener([player = ClickPlayer(parent.world())] {
        if (player) player->PlayOneShot(player->clip());
    });
    // A button whose action is bound later (the popup's) must not call an empty one.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // An empty key makes a button with a picture only.
    if (!key.empty()) {
        // Clear of the paper's edges, so the longest translation still reads on the button.
        UiBox label{.size = {box.size.x * 0.88f, box.size.y * 0.8f}};
        // The text is 32% of the button's height, but at least 31: a height of 160 gives 51, while
        // 80 would give 25 and is raised to 31.
        AddText(image->gameObject(), "Label", key, label,
                std::max(kSmallestText, static_cast<int>(box.size.y * 0.32f)));
    }
    return button;
}

}  // namespace skyrun
