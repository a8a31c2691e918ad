#pragma once
// A headless "Level" scene in which the tests spawn enemies and shots from their templates
// beside the head, and count what they fire.
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/LevelFixture.h"
#include "game/enemies/GroundEnemyAIBase.h"
#include "game/enemies/ProjectileBase.h"

namespace skyrun::test {

class EnemyFixture : public LevelFixture {
protected:
    EnemyFixture() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        heard_ = recording.get();
        app.audio().UseBackend(std::move(recording));
    }

    void SetUp() override {
        Random::Seed(7);
        StartLevel();
    }

    // Holds the head still where the test puts it; it then takes no hits.
    void FreezeHead(Vec3 position) {
        if (auto* body = player->myRigidBody.Get()) body->SetSimulated(false);
        player->SetEnabled(false);
        PlaceHead(position);
    }

    void PlaceHead(Vec3 position) { player->transform().SetPosition(position); }

    template <typename T = GroundEnemyAIBase>
    T* Spawn(const std::string& name, Vec3 position) {
        GameObject* object = Instantiate(Template::Find(name), position, IdentityQuat());
        T* enemy = object->GetComponent<T>();
        if (enemy) enemy->run = game->Context();
        return enemy;
    }

    GameObject* SpawnShot(const std::string& name, Vec3 position, Quat rotation = IdentityQuat()) {
        return Instantiate(Template::Find(name), position, rotation);
    }

    // Steps until `soldier` has walked once and stands waiting to aim.
    bool StandBeforeAim(GroundEnemyAIBase* soldier) {
        return RunUntil([&] { return soldier->isRun; }, 6.0f) &&
               RunUntil([&] { return soldier->isIdle && !soldier->isRun; }, 8.0f);
    }

    // Times the effect `clip` started playing so far.
    int Played(const std::string& clip) const { return heard_->CountStarts(clip); }

    // Shots in the arena now, of any kind.
    int ShotsInFlight() const {
        int count = 0;
        for (ProjectileBase* shot : World::Current().FindObjectsOfType<ProjectileBase>())
            if (!shot->gameObject().isBeingDestroyed() && shot->gameObject().activeInHierarchy())
                ++count;
        return count;
    }

    // Steps frames until `done` holds or `seconds` pass; true when it held.
    template <typename Pred>
    bool RunUntil(Pred done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

private:
    RecordingAudioBackend* heard_ = nullptr;
};

}  // namespace skyrun::test
