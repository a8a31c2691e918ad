/*
 * Builds a playable head from a CharacterLook: a round physics body, layered sprites, head and eye
 * animators, the player controller and a blood burst. Build creates the parts first and then hands
 * their pointers to the components that drive them, so its order matters. RegisterAll makes one
 * template per character under its bare enum name, the name CharacterDressing looks up to build
 * its dressed version.
 */
#include "game/templates/CharacterTemplate.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/AnimationCustomEvents.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/arena/SteadyHitLook.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/common/EnumNames.h"
#include "game/common/Tags.h"
#include "game/templates/ArenaControllers.h"

namespace skyrun {

namespace {

// The base of the layer stack: eyes at 11, damage at 12, spark at 13 and blood at 14, each above
// the one before.
constexpr int kHeadOrder = 10;

GameObject* AddSprite(GameObject& parent, const char* name, const std::string& art, float size,
                      int order) {
    GameObject* child = parent.world().CreateObject(name, &parent.transform());
    child->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = art, .size = {size, size}, .sortingOrder = order});
    return child;
}

// Returns the eyes, not the body, because Build needs their animator for the event hook. The name
// "Body" is relied on by Build and by CharacterDressing::Equip, which both search for it.
GameObject* BuildBody(GameObject& root, const CharacterLook& look) {
    const std::string& g = look.artGroup;
    GameObject* body = AddSprite(root, "Body", g + "/head", look.size, kHeadOrder);
    // The art faces right; the head starts facing left.
    body->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // A child of the body, as are damage and spark, so all of them mirror with it when its x scale
    // changes sign.
    GameObject* eyes = AddSprite(*body, "Eyes", g + "/eyes_open", look.size, kHeadOrder + 1);
    auto* eyesAnimator = eyes->AddComponent<Animator>();
    eyesAnimator->SetController(ArenaControllers::Eyes(g));
    AddSprite(*body, "Damage", "", look.size, kHeadOrder + 2);
    AddSprite(*body, "Spark", g + "/spark", look.size, kHeadOrder + 3)->SetActive(false);
    return eyes;
}

ParticleSystem* AddBlood(GameObject& root) {
    // Hangs from the root and not from "Body", so the mirrored scale does not reach the burst.
    GameObject* blood = root.world().CreateObject("Blood", &root.transform());
    ParticleDef def;
    def.burstCount = 14;
    def.duration = 0.1f;
    def.lifetime = 0.6f;
    def.lifetimeJitter = 0.15f;
    def.speed = 4.0f;
    def.speedJitter = 1.5f;
    def.spreadDegrees = 360.0f;
    def.gravity = 12.0f;
    def.startSize = 0.22f;
    def.endSize = 0.05f;
    def.startColor = Color::FromHex("#D8343B");
    // The same red with zero alpha, so the drops fade out without changing hue.
    def.endColor = Color::FromHex("#D8343B").WithAlpha(0.0f);
    def.sortingOrder = kHeadOrder + 4;
    return blood->AddComponent<ParticleSystem>(def);
}

// Copies the per-character values; the two sounds are the same for every character.
void Tune(PlayerControllerBase& player, const CharacterLook& look) {
    player.characterName = look.character;
    player.speed = look.speed;
    player.riseMultiplier = look.riseMultiplier;
    player.acceleration = look.acceleration;
    player.maxHealth = look.maxHealth;
    player.healthRegenerationTime = look.healthRegenerationTime;
    player.hitSound = "hit";
    player.dieSound = "die";
}

}  // namespace

void CharacterTemplate::Build(GameObject& root, const CharacterLook& look) {
    root.SetTag(Tags::kPlayer);
    auto* body = root.AddComponent<Rigidbody2D>();
    // Keeps collisions from spinning the head, as the whole drawing turns with this body.
    body->SetFixedRotation(true);
    root.AddComponent<CircleCollider2D>(look.colliderRadius);
    GameObject* eyes = BuildBody(root, look);
    auto* animator = root.AddComponent<Animator>();
    animator->SetController(ArenaControllers::Head(look.artGroup));
    auto* events = root.AddComponent<AnimationCustomEvents>();
    events->eyesAnimator = eyes->GetComponent<Animator>();
    events->playerAnimator = animator;
    auto* player = root.AddComponent<PlayerControllerBase>();
    player->myRigidBody = body;
    player->animator = animator;
    player->bloodParticle = AddBlood(root);
    auto* steady = root.AddComponent<SteadyHitLook>();
    steady->animator = animator;
    // Dereferenced without a check, so BuildBody must have created "Body" by this point.
    steady->body = root.transform().Find("Body")->gameObject().GetComponent<SpriteRenderer>();
    Tune(*player, look);
    // A plain manager for heads used as they are; CharacterDressing::Equip replaces it with the
    // character's own.
    root.AddComponent<CharacterItemManagerBase>();
}

void CharacterTemplate::Register(const std::string& name, const CharacterLook& look) {
    // The look is captured by value, because the template is built later, when the temporary that
    // RegisterAll passes in is long gone.
    Template::Register(name, [look](GameObject& root) { Build(root, look); });
}

CharacterLook CharacterTemplate::Look(CharacterNames character) {
    std::string folder = EnumName(character);
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the character and the art group are set here; speed, health, sizes and the rest keep
    // the defaults of CharacterLook, so all characters registered by RegisterAll play alike.
    CharacterLook look;
    look.character = character;
    look.artGroup = "characters/" + folder;
    return look;
}

std::string CharacterTemplate::TemplateName(CharacterNames character) {
    return EnumName(character);
}

void CharacterTemplate::RegisterAll() {
    for (int index = 0; index < kCharacterCount; ++index) {
        const auto character = static_cast<CharacterNames>(index);
        Register(TemplateName(character), Look(character));
    }
}

}  // namespace skyrun
