#pragma once
// What a piece of the run reaches of it: the head, the level director, the run's audio, the
// camera, the run's display and score, and the run manager. The run manager fills it once the head is spawned and hands it to
// the head and the level director; the level director hands it to every enemy and star it
// spawns, an enemy to its shots and to the box it drops.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace skyrun {

class GameAudio;
class GameManager;
class LevelManager;
class PlayerControllerBase;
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
    Ref<GameManager> game;
};

}  // namespace skyrun
