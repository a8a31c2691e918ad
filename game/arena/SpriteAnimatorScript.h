#pragma once
// Lets an animation switch a sprite by writing `selectedSprite`: the renderer is changed only
// when the selection changes, late in the frame after the animation step.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace skyrun {

class SpriteAnimatorScript : public Component {
public:
    std::vector<std::string> sprites;
    std::string selectedSprite;
    int thumbnailSize = 128;

    // Offers its operations to animation events from creation on, even while inactive.
    SpriteAnimatorScript();
    void Start() override;
    void LateUpdate() override;
    void SetSprite(int index);
    void ForceSprite(int index);

private:
    Ref<SpriteRenderer> renderer_;
    std::string shown_;
};

}  // namespace skyrun
