#pragma once
// The bomber plane: crosses the sky once from right to left, fires the rockets on its mounts
// at the head as it passes its firing points, and drops one mystery box on the way.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class AirForceEnemyAI : public EnemyAIBase {
public:
    int rocketCount = 0;
    // Rocket mounts (objects under the plane); index 0 and 1 are used.
    std::vector<Ref<GameObject>> rocketSpawnPoints;
    // The mounted rockets in firing order; one that already hit the head reads as gone.
    std::vector<Ref<Component>> rocketScripts;
    float firePosition = 0.0f;
    bool isDelivered = false;
    float deliveryPosition = 0.0f;
    Template mysteryBoxTemplate;
    float speed = 1.0f;
    int currentMissile = 0;
    // Heard when something touches the plane.
    std::string hitSound;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Shoot();
    void Delivery();

private:
    void MountRocket(int mount, int missileType);
};

}  // namespace skyrun
