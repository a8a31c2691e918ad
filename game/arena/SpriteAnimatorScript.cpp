/*
 * Swaps the sprite on its object's renderer by name, from two sources: indexed calls, which apply
 * at once, and direct writes to selectedSprite, which LateUpdate notices by comparing it with
 * shown_.
 */
#include "game/arena/SpriteAnimatorScript.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

SpriteAnimatorScript::SpriteAnimatorScript() {
    RegisterEvent("SetSprite", [this](const AnimationEventArg& arg) { SetSprite(arg.intValue); });
    RegisterEvent("ForceSprite",
                  [this](const AnimationEventArg& arg) { ForceSprite(arg.intValue); });
}

void SpriteAnimatorScript::Start() {
    renderer_ = gameObject().GetComponent<SpriteRenderer>();
}

void SpriteAnimatorScript::LateUpdate() {
    // Without a renderer shown_ stays as it was, so a waiting selection is still seen as new
    // later.
    if (selectedSprite == shown_ || !renderer_) return;
    renderer_->SetSprite(selectedSprite);
    shown_ = selectedSprite;
}

void SpriteAnimatorScript::SetSprite(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        Log::Warning("SpriteAnimatorScript: no sprite " + std::to_string(index) + " on '" +
                     gameObject().name() + "'");
        return;
    }
    selectedSprite = sprites[static_cast<std::size_t>(index)];
    // Recorded here so LateUpdate does not set the same sprite again.
    shown_ = selectedSprite;
    if (renderer_) renderer_->SetSprite(selectedSprite);
}

void SpriteAnimatorScript::ForceSprite(int index) {
    (void)index;
    Log::Info("Force Sprite");
    selectedSprite.clear();
}

}  // namespace skyrun
