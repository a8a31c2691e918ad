#pragma once
// What the run's pieces ask of the run manager's flow: the head's death, which opens the revive
// offer or ends the run, the enemy page for a kind met for the first time, the pause, whether
// the head is down and whether the scene is being left. The run manager implements it, so the
// arena's pieces never include it.
#include "engine/scene/Component.h"
#include "game/common/CatalogueObjects.h"
#include "game/common/DeathType.h"

namespace skyrun {

class RunFlow : public Component {
public:
    virtual void ShowRevivePanel(DeathType gameOverType) = 0;
    virtual void ShowCatalogue(CatalogueObjects catalogueObject) = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsRestarting() const = 0;
    // The head has died and is not back (yet).
    virtual bool HeadIsDead() const = 0;
};

}  // namespace skyrun
