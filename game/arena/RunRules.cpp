#include "game/arena/RunRules.h"

namespace skyrun {

bool RunRules::OffersRevive(bool videoAvailable, bool reviveUsed, int score) {
    return videoAvailable && !reviveUsed && score >= kReviveMinimumScore;
}

float RunRules::PausePanelX(float playerX) {
    return playerX < -3.75f ? playerX + 7.0f : playerX;
}

int RunRules::RemainedScore(int storedExperience, int score) {
    // Summed in 64 bits so a huge stored value cannot overflow before the modulus.
    const long long total = static_cast<long long>(storedExperience) + score;
    // A negative stored value (damaged data) still leaves a count in [0, 10000).
    return static_cast<int>((total % kExperienceModulus + kExperienceModulus) % kExperienceModulus);
}

bool RunRules::UsesLeftGameOverPanel(float playerX) {
    return playerX > 0.0f;
}

}  // namespace skyrun
