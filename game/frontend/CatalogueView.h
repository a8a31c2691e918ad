#pragma once
// The in-game page about an enemy kind met for the first time. For now an empty page that
// remembers what it shows and gives the game back when closed.
#include "engine/core/Ref.h"
#include "game/arena/CataloguePage.h"

namespace skyrun {

class CatalogueView : public CataloguePage {
public:
    void Init(CatalogueObjects objectToShow, GameManager* gameManager) override;
    void Hide() override;
    CatalogueObjects shown() const { return shown_; }

private:
    CatalogueObjects shown_ = CatalogueObjects::AirPlane;
    Ref<GameManager> gameManager_;
};

}  // namespace skyrun
