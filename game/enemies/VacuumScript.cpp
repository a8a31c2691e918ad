/*
 * Tells a head which zone it is in when it enters and takes that back when it goes. Enter stores
 * the head and hands it a wind direction or a vacuum centre; Leave, reached from exit, disable or
 * destroy, restores the neutral values. A vacuum zone also moves the stored head itself in Update,
 * while a wind zone starts its sound and its removal timer in Start.
 */
#include "game/enemies/VacuumScript.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Tags.h"
#include "game/sound/AudioManager.h"

namespace skyrun {

void VacuumScript::Awake() {
    // When an animator is set, DestroyMe only fires a trigger, and the object stays until an
    // animation event with this name arrives.
    RegisterEvent("DestroyObject",
                  [this](const AnimationEventArg&) { gameObject().world().Destroy(&gameObject()); });
}

void VacuumScript::Start() {
    if (zoneType != ZoneType::Wind) return;
    // A gust is spawned by a box, not by the level director, so it finds the run's audio.
    if (auto* audio = gameObject().world().FindObjectOfType<AudioManager>(); audio && !windSound.empty())
        audio->PlaySound(windSound);
    Invoke([this] { DestroyMe(); }, lifeTime);
}

void VacuumScript::DestroyMe() {
    if (myAnimator) {
        myAnimator->SetTrigger("Destroy");
        return;
    }
    // Without a removal animation the gust would blow for good.
    gameObject().world().Destroy(&gameObject());
}

void VacuumScript::Update() {
    if (zoneType == ZoneType::Vacuum && player && !player->IsDead()) Pull(*player);
}

void VacuumScript::Pull(PlayerControllerBase& head) const {
    Transform& t = head.transform();
    const Vec3 centre = transform().position();
    Vec3 toCentre = centre - t.position();
    // Depth is dropped so that distance and pull are measured in the plane, and the head keeps its
    // own z.
    toCentre.z = 0.0f;
    const float distance = glm::length(toCentre);
    const float step = kPullSpeed * Time::deltaTime();
    // Snapping the last step prevents overshoot and keeps the division below from meeting a zero
    // distance. With a 0.02 s frame the step is 5 * 0.02 = 0.1: a head 0.08 away lands on the
    // centre, one 2 away ends up at 1.9.
    if (distance <= step) {
        t.SetPosition({centre.x, centre.y, t.position().z});
        return;
    }
    t.SetPosition(t.position() + toCentre / distance * step);
}

void VacuumScript::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Tags::kPlayer)) return;
    if (auto* head = other.gameObject().GetComponentInParent<PlayerControllerBase>()) Enter(*head);
}

void VacuumScript::Enter(PlayerControllerBase& head) {
    player = &head;
    if (zoneType == ZoneType::Wind) {
        head.SetWindDirection(transform().rotation());
        head.SetCurrentZone(ZoneType::Wind);
    } else if (zoneType == ZoneType::Vacuum) {
        head.SetVacuumCenterPosition(transform().position());
        head.SetCurrentZone(ZoneType::Vacuum);
    }
}

void VacuumScript::OnTriggerExit2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Tags::kPlayer) || !player) return;
    if (other.gameObject().GetComponentInParent<PlayerControllerBase>() == player.Get()) Leave();
}

void VacuumScript::OnDisable() { Leave(); }

void VacuumScript::OnDestroy() { Leave(); }

void VacuumScript::Leave() {
    PlayerControllerBase* head = player.Get();
    // Cleared on the first departure, so a destroy that follows a disable finds no head and cannot
    // reset a zone the head has entered since.
    player.Reset();
    if (!head) return;
    if (zoneType == ZoneType::Vacuum) head->SetVacuumCenterPosition({0.0f, 0.0f, 0.0f});
    if (zoneType == ZoneType::Wind) head->SetWindDirection(IdentityQuat());
    head->SetCurrentZone(ZoneType::Normal);
}

}  // namespace skyrun
