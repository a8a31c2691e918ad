#pragma once
// Keeps a group of UI shown and faded as one graphic is: the loading card's words and doodle
// come and go with the paper the cover's animation fades.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class CanvasGroup;
class Graphic;

class FadeAlong : public Component {
public:
    Ref<Graphic> leader;
    Ref<CanvasGroup> follower;

    void LateUpdate() override;
};

}  // namespace skyrun
