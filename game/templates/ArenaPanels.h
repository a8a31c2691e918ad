#pragma once
// Builders for the arena's panels and on-screen display. Each one creates its objects and
// writes the references it made into the run manager.
namespace skyrun {

class GameManager;
class World;

class ArenaPanels {
public:
    // Score with its blink and "new best" and the pause button.
    static void BuildHud(World& world, GameManager& game);
    // The pause panel: a paper note in the world, placed beside the head when shown.
    static void BuildPausePanel(World& world, GameManager& game);
    // The revive offer with its countdown, video button and skip button.
    static void BuildRevivePanel(World& world, GameManager& game);
    // The two placements of the results panel.
    static void BuildGameOverPanels(World& world, GameManager& game);
    // The enemy page shown the first time a kind appears.
    static void BuildCataloguePage(World& world, GameManager& game);
    // The paper-coloured cover shown while a scene loads.
    static void BuildLoadingCover(World& world, GameManager& game);
};

}  // namespace skyrun
