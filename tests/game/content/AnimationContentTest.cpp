// Every animator controller file under content/anim/ loads, names only art and sounds that
// exist, and each event it fires has an operation to call on the object that plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/scene/Template.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/LevelFixture.h"
#include "game/templates/CatalogueModels.h"
#include "support/SoundNames.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

fs::path AnimDir() { return fs::path(SKYRUN_CONTENT_DIR) / "anim"; }

// Searches all subfolders. The order of the files is unspecified, and a missing folder throws,
// which fails the test.
std::vector<fs::path> ControllerFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(AnimDir()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    return files;
}

std::string Read(const fs::path& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // text.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether `file` is a controller: clip files beside one are read through the controller.
bool IsClipFile(const fs::path& file) { return Read(file).find("\"states\"") == std::string::npos; }

// A sound operation given a text argument: the sound it plays is named in the file.
bool NamesASound(const AnimationEvent& event) {
    // A sound event without text names no file to look up, so the content check passes over it.
    return IsSoundEvent(event.function) && !event.arg.stringValue.empty();
}

// The pointers belong to the controller and are valid only as long as it lives. States without a
// clip are left out, and a clip used by two states appears twice.
std::vector<const AnimationClip*> ClipsOf(const AnimatorController& controller) {
    std::vector<const AnimationClip*> clips;
    for (const AnimatorState& state : controller.states)
        if (state.clip) clips.push_back(state.clip.get());
    return clips;
}

TEST(AnimationContent, EveryControllerLoadsAndNamesOnlyArtAndSoundsThatExist) {
    const std::set<std::string> sounds = SynthesisedSoundNames();
    // Stops at once if the list of sounds is empty, since each named sound would otherwise be
    // reported as unknown.
    ASSERT_FALSE(sounds.empty());
    int controllers = 0;
    for (const fs::path& file : ControllerFiles()) {
        if (IsClipFile(file)) continue;
        const std::string name = fs::relative(file, AnimDir()).generic_string();
        SCOPED_TRACE(name);
        std::string error;
        const auto controller =
            AnimatorControllerLoader::Parse(Read(file), name, file.parent_path(), error);
        // A controller that does not load ends the test here, whereas missing art or sounds below
        // are collected and reported together.
        ASSERT_NE(controller, nullptr) << error;
        ++controllers;
        for (const AnimationClip* clip : ClipsOf(*controller)) {
            for (const AnimationTrack& track : clip->tracks) {
                if (track.property != AnimatedProperty::Sprite) continue;
                for (const AnimationKey& key : track.keys) {
                    // A key with no sprite name refers to no art file.
                    if (key.sprite.empty()) continue;
                    const fs::path art =
                        fs::path(SKYRUN_CONTENT_DIR) / "art" / (key.sprite + ".svg");
                    EXPECT_TRUE(fs::exists(art))
                        << "clip '" << clip->name << "' shows missing art " << key.sprite;
                }
            }
            for (const AnimationEvent& event : clip->events) {
                if (!NamesASound(event)) continue;
                EXPECT_TRUE(sounds.contains(event.arg.stringValue))
                    << "clip '" << clip->name << "' plays unknown sound '"
                    << event.arg.stringValue << "'";
            }
        }
    }
    // Without this, a wrong content folder with no controllers in it would pass, as the loop would
    // check nothing.
    EXPECT_GT(controllers, 0) << "no controller found under " << AnimDir();
}

// Builds the level and every registered template headless, then checks each animator there.
class AnimationReceiverTest : public LevelFixture {
protected:
    // Gathers the animators found in the world, then those below the pause, revive and game over
    // panels, then those of a fresh instance of each registered template. An animator may be
    // listed twice, which only repeats its checks.
    std::vector<Animator*> AllAnimators() {
        std::vector<Animator*> animators;
        auto add = [&animators](const GameObject* root) {
            if (!root) return;
            // The argument true takes in inactive children too, so parts that start hidden are
            // checked as well.
            for (Animator* a : root->GetComponentsInChildren<Animator>(true)) animators.push_back(a);
        };
        for (Animator* a : world().FindObjectsOfType<Animator>()) animators.push_back(a);
        for (const GameObject* panel : std::initializer_list<const GameObject*>{
                 game->wiring.pausePanel.Get(), game->wiring.revivePanel.Get(),
                 &game->wiring.gameoverPanelLeft->gameObject(), &game->wiring.gameoverPanelRight->gameObject()})
            add(panel);
        for (const std::string& name : Template::Names()) add(Instantiate(Template::Find(name)));
        return animators;
    }
};

TEST_F(AnimationReceiverTest, EveryEventOfEveryControllerInUseHasAnOperationOnItsObject) {
    // Both calls must come before AllAnimators(): this one adds templates to the names it walks,
    // and StartLevel() provides the panels it reads from the wiring.
    CatalogueModels::Register();
    StartLevel();
    std::set<std::string> controllersSeen;
    for (Animator* animator : AllAnimators()) {
        const AnimatorController* controller = animator->controller();
        ASSERT_NE(controller, nullptr)
            << animator->gameObject().name() << " has an animator without a controller";
        controllersSeen.insert(controller->source);
        for (const AnimationClip* clip : ClipsOf(*controller))
            for (const AnimationEvent& event : clip->events) {
                bool received = false;
                // Only components on the animator's own object count, not those on a parent or
                // child. One that knows the event is enough.
                for (const auto& component : animator->gameObject().components())
                    received = received || component->HasEvent(event.function);
                EXPECT_TRUE(received) << controller->source << " clip '" << clip->name
                                      << "' calls " << event.function << " but "
                                      << animator->gameObject().name() << " has no such operation";
            }
    }
    // The head, its eyes and the camera must have been reached, or the search looks too little.
    for (const char* expected :
         {"characters/robot/head.json", "characters/robot/eyes.json", "game_camera.json"})
        EXPECT_TRUE(controllersSeen.contains(expected)) << expected;
}

}  // namespace
}  // namespace skyrun::test
