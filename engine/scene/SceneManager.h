#pragma once
// Scene changes by name, as game code asks for them; the current World does the work.
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace skyrun {

class SceneManager {
public:
    // Registers the builder that creates every object of scene `name`.
    static void Register(std::string name, World::SceneBuilder builder) {
        World::RegisterScene(std::move(name), std::move(builder));
    }
    // Loads `name` at the end of this frame: every object not kept across loads is destroyed.
    static void LoadScene(std::string_view name) { World::Current().RequestSceneLoad(name); }
    static const std::string& ActiveSceneName() { return World::Current().activeSceneName(); }
    // Keeps `object` (its root, in fact) alive across scene loads.
    static void DontDestroyOnLoad(GameObject& object) { World::Current().MarkPersistent(object); }
};

}  // namespace skyrun
