#pragma once
// What the run needs of the enemy page shown the first time a kind appears: show it for a kind
// and close it. The front end's page implements it one floor up.
#include "engine/scene/Component.h"
#include "game/common/CatalogueObjects.h"

namespace skyrun {

class GameManager;

class CataloguePage : public Component {
public:
    // Fills the page for `objectToShow`; closing it gives the game back to `gameManager`.
    virtual void Init(CatalogueObjects objectToShow, GameManager* gameManager) = 0;
    // Closes the page and unfreezes the game.
    virtual void Hide() = 0;
    // Open and not yet closed; false already while its close animation plays.
    virtual bool isShowing() const = 0;
};

}  // namespace skyrun
