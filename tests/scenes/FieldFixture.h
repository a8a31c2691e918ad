#pragma once
// A "Level" scene in which the test places field enemies (trees, clouds, planes, boxes) and
// stand-in soldiers as the level director would, holds the head where it wants it, and records
// the achievements reported.
#include <map>
#include <memory>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/PluginManager.h"
#include "game/services/SilentSocialPlugin.h"

namespace skyrun::test {

// Counts every achievement report by name.
class RecordingSocial final : public SilentSocialPlugin {
public:
    std::map<std::string, int> calls;
    int Count(const std::string& name) const {
        const auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    void UnlockFirstKill() override { ++calls["UnlockFirstKill"]; }
    void IncrementUltimateKiller() override { ++calls["IncrementUltimateKiller"]; }
    void IncrementProKiller() override { ++calls["IncrementProKiller"]; }
    void IncrementBigGuyHunter() override { ++calls["IncrementBigGuyHunter"]; }
    void IncrementSniperHunter() override { ++calls["IncrementSniperHunter"]; }
    void UnlockWakeUp() override { ++calls["UnlockWakeUp"]; }
    void UnlockTriggerHim() override { ++calls["UnlockTriggerHim"]; }
    void UnlockIAmDelicious() override { ++calls["UnlockIAmDelicious"]; }
    void UnlockVacuumed() override { ++calls["UnlockVacuumed"]; }
};

class FieldFixture : public LevelFixture {
protected:
    FieldFixture() {
        auto recording = std::make_unique<RecordingSocial>();
        social = recording.get();
        PluginManager::SetSocialPlugin(std::move(recording));
    }

    void SetUp() override {
        StartLevel();
        level = game->wiring.levelManager.Get();
        // The head floats where the test puts it: no gravity, no drift.
        player->myRigidBody->SetBodyType(RigidbodyType2D::Kinematic);
        PlaceHead({0.0f, 9.5f, 0.0f});
        Frames(1);
    }

    // A ground soldier of `type` standing at `x`: only what trees and clouds look at.
    EnemyAIBase* Soldier(EnemyTypes type, float x) {
        GameObject* object = world().CreateObject("Soldier");
        object->SetTag("Enemy");
        object->transform().SetPosition({x, 0.8f, 0.0f});
        object->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
        auto* soldier = object->AddComponent<EnemyAIBase>();
        Enlist(*soldier, type);
        return soldier;
    }

    void PlaceHead(Vec3 at) {
        player->transform().SetPosition(at);
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
    }

    static bool Alive(const Ref<EnemyAIBase>& enemy) {
        return enemy && !enemy->IsDead() && !enemy->gameObject().isBeingDestroyed();
    }

    RecordingSocial* social = nullptr;
    LevelManager* level = nullptr;
};

}  // namespace skyrun::test
