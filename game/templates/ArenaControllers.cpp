/*
 * Maps the arena's objects to animator controller names and leaves the loading to
 * AnimatorControllerLoader. Six names are fixed, while Head and Eyes build theirs from an art
 * group, so each group used with both needs two controllers.
 */
#include "game/templates/ArenaControllers.h"

#include <string>

#include "engine/anim/AnimatorControllerLoader.h"

namespace skyrun {

std::shared_ptr<const AnimatorController> ArenaControllers::PauseButton() {
    return AnimatorControllerLoader::Load("pause_button");
}

std::shared_ptr<const AnimatorController> ArenaControllers::LoadingCover() {
    return AnimatorControllerLoader::Load("loading_cover");
}

std::shared_ptr<const AnimatorController> ArenaControllers::PopPanel() {
    return AnimatorControllerLoader::Load("pop_panel");
}

std::shared_ptr<const AnimatorController> ArenaControllers::GameCamera() {
    return AnimatorControllerLoader::Load("game_camera");
}

std::shared_ptr<const AnimatorController> ArenaControllers::ScoreBlink() {
    return AnimatorControllerLoader::Load("score_blink");
}

std::shared_ptr<const AnimatorController> ArenaControllers::ScoreSub() {
    return AnimatorControllerLoader::Load("score_sub");
}

std::shared_ptr<const AnimatorController> ArenaControllers::Head(std::string_view artGroup) {
    // The view is copied into a std::string so that the suffix can be appended. The slash is added
    // here, so artGroup comes without one: "abc" asks for "abc/head".
    return AnimatorControllerLoader::Load(std::string(artGroup) + "/head");
}

std::shared_ptr<const AnimatorController> ArenaControllers::Eyes(std::string_view artGroup) {
    return AnimatorControllerLoader::Load(std::string(artGroup) + "/eyes");
}

}  // namespace skyrun
