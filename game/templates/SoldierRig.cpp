#include "game/templates/SoldierRig.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/Tags.h"
#include "game/enemies/EnemyAnimFlip.h"
#include "game/enemies/EnemyAnimSounds.h"
#include "game/enemies/GroundEnemyAIBase.h"
#include "game/sound/AudioManager.h"

namespace skyrun::SoldierRig {

namespace {
// The art's full name, put together in one buffer that keeps its room: parts of shots are made
// all through play, and the sprite keeps a shared copy of the name.
std::string_view EnemyArt(std::string_view art) {
    static std::string name;
    name.assign("enemies/").append(art);
    return name;
}
}  // namespace

GameObject* AddPart(GameObject& parent, const Part& part) {
    GameObject* child = parent.world().CreateObject(part.name, &parent.transform());
    child->transform().SetLocalPosition(part.position);
    child->AddComponent<SpriteRenderer>(SpriteDef{.sprite = EnemyArt(part.art),
                                                  .size = part.size,
                                                  .pivot = part.pivot,
                                                  .sortingOrder = part.order});
    return child;
}

GameObject* AddPivot(GameObject& parent, const char* name, Vec3 position, float degrees) {
    GameObject* child = parent.world().CreateObject(name, &parent.transform());
    child->transform().SetLocalPosition(position);
    child->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return child;
}

namespace {
AudioSource* AddDanceSource(GameObject& root) {
    AudioSourceDef def;
    if (AudioSystem* system = AudioSystem::Current())
        def.output = system->Mixer(AudioManager::kSfxMixer)->master();
    return root.AddComponent<AudioSource>(std::move(def));
}
}  // namespace

void Equip(GameObject& root, GroundEnemyAIBase& soldier, const char* controller, Vec2 bodySize) {
    root.SetTag(std::string(Tags::kEnemy));
    // The art faces right and a soldier starts facing left.
    root.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    auto* animator = root.AddComponent<Animator>();
    animator->LoadController(controller);
    soldier.enemyAnimator = animator;
    root.AddComponent<EnemyAnimFlip>();
    root.AddComponent<EnemyAnimSounds>()->enemyBaseClass = &soldier;
    soldier.myAudioSource = AddDanceSource(root);
    soldier.danceSound = "dance";
    // Lightning and other zones find the soldier through this body; it starts at the soles,
    // a hair above the ground line the feet are drawn on.
    auto* body = root.AddComponent<BoxCollider2D>(bodySize);
    body->SetIsTrigger(true);
    body->SetOffset({0.0f, kSoles + bodySize.y * 0.5f});
}

}  // namespace skyrun::SoldierRig
