#pragma once
// A rooted enemy that watches trigger zones for the head and eats it. The zones' delayed
// reactions run on the tree, so a zone switched off by an animation keeps its pending calls.
#include <functional>
#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class LevelManager;
class PlayerControllerBase;

class TreeEnemyAIBase : public EnemyAIBase {
public:
    std::string eatingSound;

    // Runs `call` after `delay` seconds; stop it with Cancel.
    RoutineHandle Schedule(std::function<void()> call, float delay);
    void Cancel(RoutineHandle& handle);

protected:
    void Play(const std::string& clip) const;
    void SetAnimBool(const char* name, bool value) const;
    void SetAnimTrigger(const char* name) const;
    PlayerControllerBase* Player() const;
    LevelManager* Level() const;
    // The head dies bitten.
    void KillPlayer() const;
};

}  // namespace skyrun
