#pragma once
// Builders of every enemy projectile's object tree; GroundEnemyTemplates registers them.
namespace skyrun {

class GameObject;

namespace ProjectileTemplates {

void BuildBullet(GameObject& root);
// The plain bullet's look and reach, shared by the dodger practice: the round shell that fills
// its trigger, then the paper hole left where it hits (the last child).
void AddBulletLook(GameObject& root);
void BuildMissile(GameObject& root);
void BuildRocket(GameObject& root);
void BuildBomb(GameObject& root);
// The sniper's tracer under its gun, hidden, in the pose each shot starts from.
GameObject* BuildSniperShot(GameObject& gun);

}  // namespace ProjectileTemplates
}  // namespace skyrun
