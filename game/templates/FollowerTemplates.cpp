/*
 * Registers one template per follower, all made by the same builder: the behaviour goes on the
 * root, while the drawing and its bobbing animator go on a child, so the bob does not disturb the
 * root's position.
 */
#include "game/templates/FollowerTemplates.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/FollowerController.h"

namespace skyrun {

namespace {

void Build(GameObject& root, FollowerNames follower) {
    std::string art = FollowerController::GetFollowerName(follower);
    // The art file is the follower's name in lower case, so "Ghost" draws followers/ghost. Taking
    // unsigned char matters because tolower is undefined for negative values.
    std::transform(art.begin(), art.end(), art.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    root.AddComponent<FollowerController>();
    GameObject* look = root.world().CreateObject("Look", &root.transform());
    look->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "followers/" + art,
                  .size = {FollowerTemplates::kSize, FollowerTemplates::kSize},
                  .sortingOrder = FollowerTemplates::kSortingOrder});
    look->AddComponent<Animator>()->SetController(AnimatorControllerLoader::Load("follower_bob"));
}

}  // namespace

std::string FollowerTemplates::TemplateName(FollowerNames follower) {
    return "Follower/" + FollowerController::GetFollowerName(follower);
}

void FollowerTemplates::Register() {
    for (int index = 0; index < kFollowerCount; ++index) {
        // The cast relies on the enum running from 0 without gaps. The lambda copies the value, as
        // it runs after the loop has moved on.
        const auto follower = static_cast<FollowerNames>(index);
        Template::Register(TemplateName(follower),
                           [follower](GameObject& root) { Build(root, follower); });
    }
}

}  // namespace skyrun
