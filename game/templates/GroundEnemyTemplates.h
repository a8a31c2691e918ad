#pragma once
// Templates of the ground soldiers and their projectiles, registered as "Enemy/<kind>".
namespace skyrun::GroundEnemyTemplates {

void Register();

}  // namespace skyrun::GroundEnemyTemplates
