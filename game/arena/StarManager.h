#pragma once
// A star the head eats by resting on it: the fill animation runs forward while the head
// touches it and three times slower back when it leaves; at its end the star bursts, pays the
// score and tells its owner (the level director or the tutorial) it is gone. It shows how many stars the
// level still needs and points at itself from the top edge while it is out of view.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/BlockRecycler.h"
#include "engine/core/InternedName.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"
#include "game/arena/StarOwner.h"

namespace skyrun {

class AudioSource;
class CircleCollider2D;
class GameObject;
class Image;
class Text;

class StarManager : public Component {
public:
    enum class GameType { Multiplayer = 0, Singleplayer = 1 };

    // Handed by whoever spawns the star.
    RunContext run;
    // Who put the star here; set as it is spawned.
    Ref<StarOwner> owner;
    Ref<Animator> myAnimator;
    Ref<Text> indexText;
    Ref<AudioSource> myAudioSource;
    Ref<CircleCollider2D> contactArea;
    // Shared names in recycled room: a star is made for every one eaten.
    std::vector<InternedName, RecyclingAllocator<InternedName>> revealSounds;
    InternedName explosionSound;
    Ref<GameObject> pointOffScreenIndicator;
    GameType gametype = GameType::Singleplayer;
    // The two-player contest: who stands on the star and the two eating timers.
    int playerNumber = 0;
    float onStarTimerBlue = 0.0f;
    float onStarTimerRed = 0.0f;
    Ref<Image> redProgressbar;
    Ref<Image> blueProgressbar;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetIndex(int index);
    void SetOnStar(bool isOnStar);
    bool isOnStar() const { return onStar_; }
    // Animation events: at the burst, at the end, at the start and where the eating sound ends.
    void PlayExplosionSound();
    void DestroyMe();
    void StopAnimation();
    void StopBlowSound();

private:
    float StarEatTime() const;
    void UpdateContest();
    void UpdatePointer();

    bool onStar_ = false;
};

}  // namespace skyrun
