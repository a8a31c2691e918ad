/*
 * Keeps one table of named builder functions and turns a template into a live object tree. Both
 * Instantiate overloads go through Build, which creates the root and runs the builder on it inside
 * a World::BuildScope. Scopes nest, so Awake and OnEnable wait for the outermost one to close.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {
std::map<std::string, std::function<void(GameObject&)>, std::less<>>& Registry() {
    static std::map<std::string, std::function<void(GameObject&)>, std::less<>> templates;
    return templates;
}

// A template without a name gives a root called "Object", and one without a builder still gives an
// empty root, so the result is not null.
GameObject* Build(const Template& prefab, Transform* parent) {
    World& world = World::Current();
    World::BuildScope scope(world);
    const std::string_view name = prefab.name.empty() ? "Object" : std::string_view(prefab.name);
    GameObject* root = world.CreateObject(name, parent);
    if (prefab)
        prefab.build(*root);
    else
        Log::Warning("Instantiate: template '" + prefab.name.str() +
                     "' has no builder; empty object made");
    return root;
}
}  // namespace

void Template::Register(std::string name, std::function<void(GameObject&)> build) {
    // Registering a name again replaces its earlier builder.
    Registry().insert_or_assign(std::move(name), std::move(build));
}

std::vector<std::string> Template::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

Template Template::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Warning("Template '" + std::string(name) + "' is not registered");
        return {name, nullptr};
    }
    return {it->first, it->second};
}

GameObject* Instantiate(const Template& prefab, Vec3 position, Quat rotation, Transform* parent) {
    World& world = World::Current();
    // Holds Awake back past the end of Build's own scope, so it first runs with the final pose
    // set.
    World::BuildScope scope(world);
    GameObject* root = Build(prefab, parent);
    // The pose is set after building so the builder's own root settings cannot move it.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

GameObject* Instantiate(const Template& prefab, Transform* parent) {
    return Build(prefab, parent);
}

}  // namespace skyrun
