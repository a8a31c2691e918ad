#pragma once
// The run's level and wave director. For now it keeps only what the run manager and the head
// use: the level number, the current star, the hit-free flag and the invert countdown switch.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class LevelManager : public Component {
public:
    // True until the head is hit in the current level.
    bool noHitFlag = true;
    // The invert countdown is running.
    bool invertCountDown = false;
    // Seconds left on the invert countdown (none runs yet).
    float currentInvertTime = 0.0f;

    void Awake() override;
    // Zero-based level of the run (starts at the stored last level).
    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int level) { currentLevel_ = level; }
    // The current star object (its StarManager is on it or below it).
    GameObject* Star() const { return star_.Get(); }
    void SetStar(GameObject* star) { star_ = star; }

    void PauseInvert() { invertCountDown = false; }
    void ResumeInvert();

private:
    int currentLevel_ = 0;
    Ref<GameObject> star_;
};

}  // namespace skyrun
