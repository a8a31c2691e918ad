#pragma once
// Templates of the trees, thunder clouds, bomber plane, wind gust and mystery box, registered
// as "Enemy/<kind>" (and "Loot Box").
namespace skyrun {
class GameManager;
}

namespace skyrun::FieldEnemyTemplates {

void Register();
// Gives the run its score pop-up.
void Assign(GameManager& game);

}  // namespace skyrun::FieldEnemyTemplates
