/*
 * Assembles a star on the root object handed to Build, which Register enters under kName. The
 * helpers each add one child object, and Build stores the number, the sound, the contact circle
 * and the animator in StarManager fields, so the manager holds direct references to them.
 */
#include "game/templates/StarTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/arena/Star.h"
#include "game/arena/StarManager.h"
#include "game/common/Tags.h"
#include "game/save/DataStorage.h"
#include "game/sound/AudioManager.h"
#include "game/templates/UiFactory.h"

namespace skyrun::StarTemplate {

namespace {

// Shared by the outline, the fill and the burst, so the three pictures cover each other exactly.
// They draw at orders 8, 9 and 10.
constexpr float kSize = 1.6f;
constexpr int kOrder = 8;

GameObject* AddSprite(GameObject& parent, const char* name, const char* art, float size,
                      int order) {
    GameObject* child = parent.world().CreateObject(name, &parent.transform());
    child->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = art, .size = {size, size}, .sortingOrder = order});
    return child;
}

Text* AddIndex(GameObject& root) {
    // 100 canvas units at 0.01 world units each make a square 1 world unit wide, which fits inside
    // the 1.6 wide star. WorldCanvas creates it without a parent, so it is hung under the star
    // before its local position is set.
    Canvas* canvas = UiFactory::WorldCanvas(root.world(), "Index", {100.0f, 100.0f}, 0.01f);
    canvas->transform().SetParent(&root.transform(), false);
    canvas->transform().SetLocalPosition({0.0f, -0.08f, 0.0f});
    // The text is literal, so a number put here is never looked up as a phrase key; it starts out
    // blank.
    Text* number = UiFactory::AddText(canvas->gameObject(), "Number", "", {.size = {100, 100}},
                                      42, true);
    return number;
}

AudioSource* AddEatingSound(GameObject& root) {
    GameObject* sound = root.world().CreateObject("Eating Sound", &root.transform());
    AudioSourceDef def{.clip = SoundBank::Get("star_eating"), .loop = true};
    // Read once, while the star is built; nothing here follows a later change of the setting.
    def.volume = Saved().GetSettings(DataStorage::SettingSections::SFX);
    // Without an audio system the source is still made, only with no mixer output assigned.
    if (AudioSystem* system = AudioSystem::Current())
        def.output = system->Mixer(AudioManager::kSfxMixer)->master();
    return sound->AddComponent<AudioSource>(std::move(def));
}

void Build(GameObject& root) {
    root.SetTag(Tags::kStar);
    root.AddComponent<Star>();
    GameObject* body = AddSprite(root, "Body", "arena/star", kSize, kOrder);
    // A child of the body and not of the root, so it follows whatever moves or hides the outline.
    AddSprite(*body, "Fill", "arena/star_fill", kSize, kOrder + 1);
    AddSprite(root, "Burst", "arena/star_burst", kSize, kOrder + 2)->SetActive(false);
    auto* contact = root.AddComponent<CircleCollider2D>(0.55f);
    contact->SetIsTrigger(true);
    auto* manager = root.AddComponent<StarManager>();
    manager->contactArea = contact;
    manager->indexText = AddIndex(root);
    manager->myAudioSource = AddEatingSound(root);
    manager->revealSounds = {"star_reveal_1", "star_reveal_2", "star_reveal_3", "star_reveal_4"};
    manager->explosionSound = "star_burst";
    manager->myAnimator = root.AddComponent<Animator>("star");
}

}  // namespace

void Register() {
    Template::Register(kName, Build);
}

}  // namespace skyrun::StarTemplate
