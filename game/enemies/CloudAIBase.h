#pragma once
// A thunder cloud: strikes every `thunderTimer` seconds, `maxThunder` times, then leaves. A
// mystery box or a bump of the head turns its next strike into a long thunder.
#include <string>

#include "game/arena/IThunderCloud.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class CloudAIBase : public EnemyAIBase, public IThunderCloud {
public:
    int thunderTimer = 3;
    int maxThunder = 2;
    int thunderCount = 0;
    // The lightning has killed and the head has not bumped the cloud since: one kill per bump.
    bool isHit = false;
    // Heard when the head bumps the cloud.
    std::string bumpSound;

    void Awake() override;
    void Start() override;
    void ToThunder();
    void LongThunder() override;
    void PlayNormalThunderSound();
    void PlayLongThunderSound();
    // Strike kind of the next strike: 1 normal, 2 long thunder.
    void SetAttackType(int attackType);
    void PlayBumpSound();

private:
    void PlayAttackClip(int index);
};

}  // namespace skyrun
