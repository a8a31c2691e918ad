#pragma once
// Templates of the trees, thunder clouds, bomber plane and mystery box, registered as
// "Enemy/<kind>" (and "Loot Box").
namespace skyrun::FieldEnemyTemplates {

void Register();

}  // namespace skyrun::FieldEnemyTemplates
