#include "game/templates/FollowerTemplates.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/FollowerController.h"
#include "game/templates/ControllerBuilder.h"

namespace skyrun {

namespace {

using CB = ControllerBuilder;

std::shared_ptr<const AnimatorController> Bob() {
    static const auto controller = [] {
        CB b("follower bob");
        AnimationClip bob = CB::Clip("bob", 1.6f, true);
        CB::AddTrack(bob, "", AnimatedProperty::Position,
                     {{0.0f, Vec4(0.0f)}, {0.8f, Vec4(0.0f, 0.08f, 0.0f, 0.0f)}, {1.6f, Vec4(0.0f)}});
        b.State("Bob", std::move(bob));
        return b.Build();
    }();
    return controller;
}

void Build(GameObject& root, FollowerNames follower) {
    std::string art = FollowerController::GetFollowerName(follower);
    std::ranges::transform(art, art.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    root.AddComponent<FollowerController>();
    GameObject* look = root.world().CreateObject("Look", &root.transform());
    look->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "followers/" + art,
                                                 .size = {FollowerTemplates::kSize,
                                                          FollowerTemplates::kSize},
                                                 .sortingOrder = FollowerTemplates::kSortingOrder});
    look->AddComponent<Animator>()->SetController(Bob());
}

}  // namespace

std::string FollowerTemplates::TemplateName(FollowerNames follower) {
    return "Follower/" + FollowerController::GetFollowerName(follower);
}

void FollowerTemplates::Register() {
    for (int index = 0; index < kFollowerCount; ++index) {
        const auto follower = static_cast<FollowerNames>(index);
        Template::Register(TemplateName(follower),
                           [follower](GameObject& root) { Build(root, follower); });
    }
}

}  // namespace skyrun
