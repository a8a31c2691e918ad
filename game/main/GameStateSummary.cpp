/*
 * Gathers the scene, the run and the saved data into ordered JSON and adds a hash over them. The
 * hash also takes in the name and position of the objects behind the components found in the
 * world. CollectWithView appends the view after hashing, so its "hash" field covers the same input
 * as Collect's. Write stores the summary without the view.
 */
#include "game/main/GameStateSummary.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/AnalogJoystick.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/arena/TutorialManager.h"
#include "game/common/EnumNames.h"
#include "game/menu/MainMenuCameraController.h"
#include "game/save/DataStorage.h"

namespace skyrun {

namespace {

// FNV-1a: stable across builds and machines, unlike std::hash.
class Fnv {
public:
    // The state carries over between calls, so only the order of the bytes matters: adding "ab"
    // equals adding "a" and then "b".
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
    }
    // Hashes the bit pattern, not the numeric value: 0.0f and -0.0f compare equal but hash
    // differently.
    void Add(float number) { Add(&number, sizeof number); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

nlohmann::ordered_json GameStateSummary::Collect(const World& world) {
    nlohmann::ordered_json summary;
    summary["frame"] = Time::frameCount();
    summary["scene"] = world.activeSceneName();
    AddRun(world, summary);
    AddSaved(summary);
    // Sixteen hex digits and the terminator; 0xab becomes 00000000000000ab. It is stored as text
    // because JSON readers that keep numbers as doubles would round a 64-bit value.
    char hash[17] = {};
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(Hash(world, summary.dump())));
    // Set only after the dump above, so the hashed text does not contain the hash. Fields keep
    // their insertion order, so moving or adding one above changes the hash.
    summary["hash"] = hash;
    return summary;
}

nlohmann::ordered_json GameStateSummary::CollectWithView(const World& world) {
    nlohmann::ordered_json summary = Collect(world);
    AddView(world, summary);
    return summary;
}

// Each field is written even when its object is missing, with 0 in its place. Hearts are what is
// left: a maximum of 5 with 2 hits gives 3.
void GameStateSummary::AddRun(const World& world, nlohmann::ordered_json& summary) {
    const GameManager* game = world.FindObjectOfType<GameManager>();
    const LevelManager* levels = world.FindObjectOfType<LevelManager>();
    const PlayerControllerBase* head = world.FindObjectOfType<PlayerControllerBase>();
    summary["level"] = levels ? levels->CurrentLevel() : 0;
    summary["score"] = game ? game->PlayerScore() : 0;
    summary["hearts"] = head ? head->maxHealth - head->hits : 0;
}

namespace {

nlohmann::ordered_json Point(float x, float y) {
    return {{"x", x}, {"y", y}};
}

}  // namespace

// Unlike the run's fields, the entries for scene objects are left out when the object is not
// found, so a reader must test for a key before using it.
void GameStateSummary::AddView(const World& world, nlohmann::ordered_json& summary) {
    nlohmann::ordered_json view;
    const Vec2 pointer = Input::mousePosition();
    view["pointer"] = Point(pointer.x, pointer.y);
    if (const auto* game = world.FindObjectOfType<GameManager>()) view["paused"] = game->isPaused;
    if (const auto* tutorial = world.FindObjectOfType<TutorialManager>()) {
        view["tutorialStep"] = static_cast<int>(tutorial->currentStep);
        const GameObject* balloon = tutorial->point ? &tutorial->point->gameObject() : nullptr;
        // An inactive balloon is left out too, so the key's presence tells that it is on show.
        if (balloon && balloon->activeInHierarchy()) {
            const Vec3 at = balloon->transform().position();
            view["balloon"] = Point(at.x, at.y);
        }
    }
    if (const auto* head = world.FindObjectOfType<PlayerControllerBase>()) {
        const Vec3 at = head->transform().position();
        view["head"] = Point(at.x, at.y);
    }
    if (const auto* menu = world.FindObjectOfType<MainMenuCameraController>()) {
        const Vec3 rig = menu->transform().position();
        view["menuCamera"] = {{"x", rig.x}, {"y", rig.y}, {"z", rig.z}};
    }
    if (const auto* stick = world.FindObjectOfType<AnalogJoystick>()) {
        const RectTransform* base = stick->rectTransform.Get();
        const Vec2 at = base ? base->anchoredPosition() : Vec2{0.0f, 0.0f};
        view["stick"] = {{"shown", stick->isEnable}, {"x", at.x}, {"y", at.y}};
    }
    summary["view"] = view;
}

void GameStateSummary::AddSaved(nlohmann::ordered_json& summary) {
    nlohmann::ordered_json balances;
    for (CurrencyName currency :
         {CurrencyName::KiroCoin, CurrencyName::Eraser, CurrencyName::SpinnerTicket})
        balances[EnumName(currency)] = Saved().GetCurrencyBalance(currency);
    summary["balances"] = balances;
    // Made an array explicitly, so that owning nothing is written as [] and not as null.
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    // Relies on the character values running from 0 without gaps; the list follows that order, not
    // the order of purchase.
    for (int i = 0; i < kCharacterCount; ++i) {
        const auto character = static_cast<CharacterNames>(i);
        if (Saved().IsCharacterPurchased(character)) owned.push_back(EnumName(character));
    }
    summary["ownedCharacters"] = owned;
    summary["selectedCharacter"] =
        EnumName(static_cast<CharacterNames>(Saved().LoadSelectedCharacter()));
    const int follower = Saved().LoadSelectedFollower();
    // A negative stored value means no follower. Null goes in first, so the key is present either
    // way.
    summary["selectedFollower"] = nullptr;
    if (follower >= 0) summary["selectedFollower"] = EnumName(static_cast<FollowerNames>(follower));
}

std::uint64_t GameStateSummary::Hash(const World& world, const std::string& text) {
    Fnv hash;
    hash.Add(text.data(), text.size());
    // An object enters once for each of its components found, and the order in which the world
    // returns them affects the result.
    for (const Component* component : world.FindObjectsOfType<Component>()) {
        const GameObject& object = component->gameObject();
        hash.Add(object.name().data(), object.name().size());
        const Vec3 position = object.transform().position();
        hash.Add(position.x);
        hash.Add(position.y);
        hash.Add(position.z);
    }
    return hash.value();
}

bool GameStateSummary::Write(const World& world, const std::filesystem::path& file,
                             std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Collect(world).dump(2) << '\n';
    // Closing flushes the buffered text, so a full disk may show up only here; testing the stream
    // earlier could miss it. A file that failed to open is caught by the same test.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

}  // namespace skyrun
