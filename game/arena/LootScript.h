#pragma once
// The mystery box a bomber plane drops: it falls, lands, lies for a while and goes. The head
// that touches it opens it once for one random effect (thunder, wind, erasers, coins, invert),
// told by the notification label.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"

namespace skyrun {


class LootScript : public Component {
public:
    enum Effect { Thunder = 0, Wind = 1, Erasers = 2, Coins = 3, Invert = 4 };

    // Handed by the plane that drops the box (Init).
    RunContext run;
    Ref<Animator> lootAnimator;
    Ref<Collider2D> myCollider;
    float speed = 2.0f;
    float landingRange = 0.0f;
    bool isLanded = false;
    bool thereIsCloud = false;
    std::string eraserItemSprite;
    std::string invertItemSprite;
    std::string scoreItemSprite;
    std::string thunderItemSprite;
    std::string windItemSprite;
    std::string collectSound;
    // Heard as the box lands.
    std::string landSound;

    void Awake() override;
    void Update() override;
    void Init(const RunContext& context);
    void MakeLoot();
    void DestroyMe();
    bool IsOpened() const { return opened_; }

    // The effect a box opened now gives: thunder only with a cloud alive, invert only past
    // level 10 and while no invert runs.
    static Effect DrawEffect(bool cloudAlive, bool invertOn, int currentLevel);
    // Coins a box gives at `currentLevel`.
    static int DrawCoins(int currentLevel);

private:
    bool CloudAlive() const;
    void Apply(Effect effect);
    void OrderLongThunder();
    void ReleaseWind();
    void Notify(const std::string& icon, const std::string& text);

    bool opened_ = false;
};

}  // namespace skyrun
