#pragma once
// A tappable object of the menu's diorama: a press and release without dragging acts by the
// object's name (loads a screen or opens a panel), then clicks.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace skyrun {

class MainMenuManager;

class MainMenuButton : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerClickHandler {
public:
    // Farther than this from the press point (pixels) the pointer is dragging the camera.
    static constexpr float kDragPixels = 10.0f;

    Ref<MainMenuManager> mainMenuManager;
    bool isDrag = false;
    Vec3 prevPosition{0, 0, 0};

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    // Does what the button called `name` does; false (logged) for a name no button has.
    static bool Act(MainMenuManager& menu, const std::string& name);
};

}  // namespace skyrun
