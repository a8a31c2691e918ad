#pragma once
// The in-game page about an enemy kind met for the first time. For now an empty page that
// remembers what it shows and gives the game back when closed.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/CatalogueObjects.h"

namespace skyrun {

class GameManager;

class CatalogueView : public Component {
public:
    void Init(CatalogueObjects objectToShow, GameManager* gameManager);
    // Closes the page and unfreezes the game.
    void Hide();
    CatalogueObjects shown() const { return shown_; }

private:
    CatalogueObjects shown_ = CatalogueObjects::AirPlane;
    Ref<GameManager> gameManager_;
};

}  // namespace skyrun
