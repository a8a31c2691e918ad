#pragma once
// The in-game page about an enemy kind met for the first time: its picture and a scrolling
// description over the frozen game, closed by its button or Escape. A second kind met while
// the page is up waits its turn and follows when the first is closed.
#include <deque>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/arena/CataloguePage.h"
#include "game/common/CatalogueObjects.h"

namespace skyrun {

class GameObject;
class ScrollRect;

class CatalogueView : public CataloguePage {
public:
    static constexpr float kContentWidth = 500.0f;

    Ref<GameObject> airplane;
    Ref<GameObject> airplaneInfo;
    Ref<GameObject> cloud;
    Ref<GameObject> cloudInfo;
    Ref<GameObject> tree;
    Ref<GameObject> treeInfo;
    Ref<GameObject> invert;
    Ref<GameObject> invertInfo;
    Ref<ScrollRect> scrollRect;
    // The panel's show and hide (its close ends by deactivating the panel) and its content's.
    Ref<Animator> myAnimator;
    Ref<Animator> contentAnimator;

    void Init(CatalogueObjects objectToShow, GameManager* gameManager) override;
    // Closes the page and unfreezes the game, or shows the next kind that waits.
    void Hide() override;
    CatalogueObjects shown() const { return shown_; }
    bool isShowing() const override { return showing_; }

private:
    void Show(CatalogueObjects objectToShow);
    void ShowKind(const Ref<GameObject>& picture, const Ref<GameObject>& info);

    CatalogueObjects shown_ = CatalogueObjects::AirPlane;
    bool showing_ = false;
    std::deque<CatalogueObjects> waiting_;
    Ref<GameManager> gameManager_;
};

}  // namespace skyrun
