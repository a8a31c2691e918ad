#pragma once
// A named builder that constructs a reusable object tree, and the registry of templates.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InternedName.h"
#include "engine/core/Math.h"

namespace skyrun {

class GameObject;
class Transform;

struct Template {
    // Shared, so copies of a template that builders look up in play copy no text.
    InternedName name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    // Registers `build` under `name` for lookup by name.
    static void Register(std::string name, std::function<void(GameObject& root)> build);
    // The registered template `name`; an empty one (with a warning) when unknown.
    static Template Find(std::string_view name);
    // Every registered name, sorted (content checks build each one).
    static std::vector<std::string> Names();
};

// Builds a copy of `prefab` at a world pose, under `parent` when given. Awake and OnEnable of
// the new components run once the whole tree is built. A missing template gives an empty object.
GameObject* Instantiate(const Template& prefab, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// Builds a copy of `prefab` at its own local pose under `parent` (or at the origin).
GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr);

}  // namespace skyrun
