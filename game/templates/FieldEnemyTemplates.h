#pragma once
// Templates of the trees, thunder clouds, bomber plane, wind gust and mystery box, registered
// as "Enemy/<kind>" (and "Loot Box").
namespace skyrun {
class LevelManager;
}

namespace skyrun::FieldEnemyTemplates {

void Register();
// Puts the field kinds' templates into the level director's enemy templates.
void Assign(LevelManager& level);

}  // namespace skyrun::FieldEnemyTemplates
