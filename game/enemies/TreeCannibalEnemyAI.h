#pragma once
// The man-eating tree: wakes when the head lingers near, bites when it comes close, falls
// asleep once it has gone (unless it is the level's last enemy), and eats soldiers that walk
// into its mouth.
#include <string>

#include "game/enemies/TreeEnemyAIBase.h"

namespace skyrun {

class TreeCannibalEnemyAI : public TreeEnemyAIBase {
public:
    std::string sleepSound;
    // Heard as it wakes.
    std::string wakeSound;

    void Awake() override;
    void WakeUp();
    void Attack();
    void Sleep();
    void EatPlayer();
    void EatEnemy(EnemyAIBase& enemy);
    void PlaySleepSound();

    // The tree has one sleep timer: a new one replaces the pending one.
    void ScheduleSleep(float delay);
    void CancelSleep();

private:
    RoutineHandle sleepTimer_;
};

}  // namespace skyrun
