/*
 * Takes the box from its fall to its removal and carries out the effect it gives. Update lowers
 * the box to a height set by Init, and landing starts the timer that ends in DestroyMe. Apart from
 * that, MakeLoot draws an effect from the state of the level and passes it to Apply, which changes
 * the score, orders a delayed call or starts invert mode. Init has to run first, because the
 * effects and sounds all go through the run context it stores.
 */
#include "game/arena/LootScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/arena/GameAudio.h"
#include "game/arena/IThunderCloud.h"
#include "game/arena/LevelManager.h"
#include "game/arena/RunFlow.h"
#include "game/arena/RunHud.h"
#include "game/arena/RunScore.h"

namespace skyrun {

namespace {

bool IsCloud(EnemyTypes type) {
    return type == EnemyTypes::Cloud01 || type == EnemyTypes::Cloud02 ||
           type == EnemyTypes::Cloud03;
}

std::string TranslatedPhrase(const char* key) { return Platform::Localization().Translate(key); }

// Replaces only the first "NNNN"; a translation without the mark comes back unchanged. "+NNNN"
// with 3 becomes "+3".
std::string WithNumber(std::string text, int number) {
    const std::string::size_type at = text.find("NNNN");
    if (at != std::string::npos) text.replace(at, 4, std::to_string(number));
    return text;
}

}  // namespace

void LootScript::Awake() {
    // DestroyMe only starts the "Destroy" animation when there is an animator; the object itself
    // goes when this event arrives.
    RegisterEvent("DestroyObject",
                  [this](const AnimationEventArg&) { gameObject().world().Destroy(&gameObject()); });
}

void LootScript::Init(const RunContext& context) {
    run = context;
    // Each box draws its own resting height, so boxes do not all stop on one line.
    landingRange = Random::Rand(-0.25f, -0.1f);
}

void LootScript::Update() {
    Transform& t = transform();
    // The height is tested before the step, so the box may rest up to one step below landingRange:
    // at speed 2 and a 0.02 s frame, at most 0.04 units.
    if (t.localPosition().y > landingRange) {
        t.SetLocalPosition(t.localPosition() - Vec3(0.0f, Time::deltaTime() * speed, 0.0f));
        return;
    }
    // Update keeps running after the landing; this flag keeps the trigger, the sound and the timer
    // to a single time.
    if (isLanded) return;
    if (lootAnimator) lootAnimator->SetTrigger("Landing");
    if (run.audio && !landSound.empty())
        run.audio->PlaySound(landSound);
    Invoke([this] { DestroyMe(); }, 4.0f);
    isLanded = true;
}

void LootScript::DestroyMe() {
    if (lootAnimator) {
        lootAnimator->SetTrigger("Destroy");
        return;
    }
    gameObject().world().Destroy(&gameObject());
}

LootScript::Effect LootScript::DrawEffect(bool cloudAlive, bool invertOn, int currentLevel) {
    // The upper bound is exclusive, so trimming either end of the enum drops Thunder or Invert.
    // Level 10 with a cloud draws 0 to 3; level 11 with no cloud and no invert draws 1 to 4.
    // Reordering Effect would break this.
    const int lo = cloudAlive ? 0 : 1;
    const int hi = invertOn || currentLevel <= 10 ? 4 : 5;
    return static_cast<Effect>(Random::RandInt(lo, hi));
}

// At level 4 the base of 100 to 599 gains 200, giving 300 to 799.
int LootScript::DrawCoins(int currentLevel) { return Random::RandInt(100, 600) + currentLevel * 50; }

void LootScript::MakeLoot() {
    // A box opens once.
    if (opened_) return;
    opened_ = true;
    if (lootAnimator) lootAnimator->SetTrigger("Collect");
    if (myCollider) myCollider->SetEnabled(false);
    thereIsCloud = CloudAlive();
    const LevelManager* level = run.levelDirector.Get();
    // Without a level director the draw counts as level 0 with no cloud, which leaves wind,
    // erasers or coins.
    Apply(DrawEffect(thereIsCloud, level && level->isInvert, level ? level->CurrentLevel() : 0));
    if (run.audio && !collectSound.empty())
        run.audio->PlaySound(collectSound);
}

bool LootScript::CloudAlive() const {
    const LevelManager* level = run.levelDirector.Get();
    if (!level) return false;
    for (const Ref<ArenaEnemy>& enemy : level->enemiesInLevel)
        if (enemy && !enemy->IsDead() && IsCloud(enemy->enemyType)) return true;
    return false;
}

void LootScript::Apply(Effect effect) {
    if (!run.flow) return;
    RunScore& score = *run.score;
    switch (effect) {
        case Thunder:
            OrderLongThunder();
            Notify(thunderItemSprite, TranslatedPhrase("Game/Mystery Box Items/Thunder"));
            break;
        case Wind:
            ReleaseWind();
            Notify(windItemSprite, TranslatedPhrase("Game/Mystery Box Items/Wind"));
            break;
        case Erasers: {
            const int n = Random::RandInt(1, 4);
            score.erasersCollected += n;
            Notify(eraserItemSprite,
                   WithNumber(TranslatedPhrase("Game/Mystery Box Items/Plus N Erasers"), n));
            break;
        }
        case Coins: {
            const int n = DrawCoins(run.levelDirector ? run.levelDirector->CurrentLevel() : 0);
            score.coinsCollected += n;
            Notify(scoreItemSprite, WithNumber(TranslatedPhrase("Game/Mystery Box Items/Plus N Coins"), n));
            break;
        }
        case Invert:
            // The countdown writes and keeps the label itself.
            if (run.levelDirector) run.levelDirector->Reverse(true);
            break;
    }
}

void LootScript::Notify(const std::string& icon, const std::string& text) {
    run.hud->WriteNotification(text);
    run.hud->ShowNotification(icon, 2.5f);
}

// Delayed calls of the effects run on the run manager: the box may be gone by then.
void LootScript::OrderLongThunder() {
    const Ref<LevelManager> level = run.levelDirector;
    run.flow->Invoke(
        [level] {
            if (!level) return;
            // The list is read when the call runs, so clouds that arrived during the half second
            // are included; the cast gives null for other enemies.
            for (const Ref<ArenaEnemy>& enemy : level->enemiesInLevel)
                if (auto* cloud = dynamic_cast<IThunderCloud*>(enemy.Get())) cloud->LongThunder();
        },
        0.5f);
}

void LootScript::ReleaseWind() {
    const Ref<LevelManager> level = run.levelDirector;
    // Position and angle are fixed now and captured by value, since the call must not touch the
    // box.
    Vec3 at = transform().position();
    at.z = 0.0f;
    const Quat turn = Euler(0.0f, 0.0f, Random::Rand(0.0f, 360.0f));
    run.flow->Invoke(
        [level, at, turn] {
            if (!level) return;
            const auto index = static_cast<std::size_t>(EnemyTypes::wind);
            Instantiate(level->enemyTemplates[index], at, turn);
        },
        0.5f);
}

}  // namespace skyrun
