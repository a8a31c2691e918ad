/*
 * Runs the cloud on a timer that renews itself: ToThunder triggers a strike, counts it and books
 * its next call. The kind of strike is kept only in the animator's `AttackType`, so an order given
 * between strikes applies to the next one.
 */
#include "engine/scene/GameObject.h"
#include "game/enemies/CloudAIBase.h"

#include "engine/core/Random.h"
#include "game/arena/LevelManager.h"
#include "game/sound/AudioManager.h"

namespace skyrun {

void CloudAIBase::Awake() {
    // The names are matched as text with the events in the animations, so both sides must change
    // together.
    RegisterEvent("PlayNormalThunderSound",
                  [this](const AnimationEventArg&) { PlayNormalThunderSound(); });
    RegisterEvent("PlayLongThunderSound", [this](const AnimationEventArg&) { PlayLongThunderSound(); });
}

void CloudAIBase::Start() {
    Invoke([this] { ToThunder(); }, static_cast<float>(thunderTimer));
}

void CloudAIBase::ToThunder() {
    // A call booked before the cloud was removed can still arrive; returning here also ends the
    // chain.
    if (IsDead()) return;
    // With the default 3 seconds and 2 strikes, it strikes at 3 and 6 seconds and leaves at 9.
    if (thunderCount >= maxThunder) {
        if (run.levelDirector)
            run.levelDirector->RemoveEnemy(*this, false);
        return;
    }
    // The strike kind stays as ordered: a long thunder resets it when it has played.
    if (enemyAnimator) enemyAnimator->SetTrigger("Attack");
    thunderCount += 1;
    Invoke([this] { ToThunder(); }, static_cast<float>(thunderTimer));
}

void CloudAIBase::LongThunder() {
    if (!IsDead()) SetAttackType(2);
}

void CloudAIBase::SetAttackType(int attackType) {
    if (enemyAnimator) enemyAnimator->SetInteger("AttackType", attackType);
}

void CloudAIBase::PlayBumpSound() {
    if (run.audio && !bumpSound.empty())
        run.audio->PlaySound(bumpSound);
}

// Draws clip 0 or 1; clip 2 is kept for the long thunder.
void CloudAIBase::PlayNormalThunderSound() { PlayAttackClip(Random::RandInt(0, 2)); }

void CloudAIBase::PlayLongThunderSound() { PlayAttackClip(2); }

void CloudAIBase::PlayAttackClip(int index) {
    if (index >= static_cast<int>(attackSounds.size())) return;
    if (run.audio)
        run.audio->PlaySound(attackSounds[static_cast<std::size_t>(index)].str());
}

}  // namespace skyrun
