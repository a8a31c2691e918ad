#pragma once
// A clickable control: a press and release over it while interactable calls onClick.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace skyrun {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void Submit() override;
};

}  // namespace skyrun
