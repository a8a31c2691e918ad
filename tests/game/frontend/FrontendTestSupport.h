#pragma once
// Shared pieces of the start-up tests: the expected first-launch contents and a loading
// overlay whose "show" trigger stays visible to the test.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/scene/World.h"

namespace skyrun::test {

using Contents = std::map<std::string, MemoryPreferenceStore::Value, std::less<>>;

// The saved data a first launch leaves, given Robot's starting items and the coin grant.
inline Contents StartingContents(const std::vector<std::string>& robotItems, int coins) {
    const std::vector<std::pair<std::string, std::string>> items{
        {"Alien", "Anten01"},       {"Angel", "Hair01"},     {"Angel", "Halo01"},
        {"Cezar", "OutFit01"},      {"Cezar", "HeadBand05"}, {"Cowboy", "Hat01"},
        {"Cowboy", "Costume02"},    {"Mozart", "Costume01"}, {"Mozart", "Hair01"},
        {"Vampire", "Regular Ear"}, {"Vampire", "Bow Tie"},  {"Viking", "Mustash01"},
        {"Viking", "Helmet01"},     {"Yokozu", "Hair01"}};
    Contents contents{{"is_first_session", 1},
                      {"currency_Eraser_balance", 50},
                      {"currency_KiroCoin_balance", coins},
                      {"character_Robot_purchased", 1},
                      {"selected_player_character_index", 5}};
    auto add = [&](const std::string& owner, const std::string& item) {
        contents[owner + "_" + item + "_isUnLocked"] = 1;
        contents[owner + "_" + item + "_isAssigned"] = 1;
    };
    for (const auto& [owner, item] : items) add(owner, item);
    for (const std::string& item : robotItems) add("Robot", item);
    return contents;
}

// An object with an animator that has only a "show" trigger, inactive like a hidden overlay.
inline Animator* MakeOverlay(World& world) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source = "test overlay";
    controller->parameters.push_back({"show", AnimatorParameterType::Trigger, 0.0f});
    controller->states.push_back({"Hidden", nullptr});
    GameObject* object = world.CreateObject("Loading");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    object->SetActive(false);
    return animator;
}

}  // namespace skyrun::test
