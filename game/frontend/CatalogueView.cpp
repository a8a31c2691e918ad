/*
 * Keeps the page's subject and the game manager from Init, and on Hide deactivates the page before
 * unfreezing the game.
 */
#include "game/frontend/CatalogueView.h"

#include "engine/scene/GameObject.h"
#include "game/arena/GameManager.h"

namespace skyrun {

void CatalogueView::Init(CatalogueObjects objectToShow, GameManager* gameManager) {
    shown_ = objectToShow;
    gameManager_ = gameManager;
}

void CatalogueView::Hide() {
    gameObject().SetActive(false);
    if (gameManager_) gameManager_->UnFreezeGame();
}

}  // namespace skyrun
