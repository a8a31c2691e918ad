#pragma once
// What a piece of the run reaches of it: the head, the level director, the run's audio, the
// camera, the run's display and score, the run manager's flow and the cosmetic items. The run
// manager fills it once the head is spawned and hands it to the head and the level director;
// the level director hands it to every enemy and star it spawns, an enemy to its shots and to
// the box it drops; the tutorial and its balloon get theirs from the scene.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace skyrun {

class GameAudio;
class ItemManager;
class LevelManager;
class PlayerControllerBase;
class RunFlow;
class RunHud;
class RunScore;

struct RunContext {
    bool isTutorial = false;
    Ref<PlayerControllerBase> head;
    Ref<LevelManager> levelDirector;
    Ref<GameAudio> audio;
    // The arena camera's animation: the shakes and the inverted look.
    Ref<Animator> camera;
    Ref<RunHud> hud;
    Ref<RunScore> score;
    Ref<RunFlow> flow;
    // Where the head's dressing takes its follower from.
    Ref<ItemManager> items;

    void HitShake() const {
        if (camera) camera->SetTrigger("HitShake");
    }
    void DangerShake(bool isShake) const {
        if (camera) camera->SetBool("DangerShake", isShake);
    }
};

}  // namespace skyrun
