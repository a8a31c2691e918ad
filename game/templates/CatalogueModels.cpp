/*
 * Turns tables of sprite parts into the catalogue's model templates, and lists the pages that
 * refer to them by name. Register hands each table entry to a lambda; when that template is built,
 * Build creates the part sprites under a child object, then puts the script, animator and audio
 * source on the root and wires them together. Models and Pages are separate function-local statics
 * tied only by template name, so a new enemy needs an entry in both with the same spelling.
 * Register has to run before the page names are looked up in Template.
 */
#include "game/templates/CatalogueModels.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/catalogue/EnemyCatalogScript.h"

namespace skyrun::CatalogueModels {

namespace {

constexpr const char* kTriggerController = "catalogue/model_trigger";
constexpr const char* kBoolController = "catalogue/model_bool";
constexpr const char* kMixer = "SFX";

// One sprite of a model, measured before scaling, with `at` giving where its pivot goes. The
// tables fill the fields by position, so their order matters; pivot and order may be left off at
// the end.
struct Part {
    const char* sprite;
    Vec2 size;
    Vec3 at;
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
};

// Filled by position too: the ground entries spell out "dance", which is already the default,
// because scale and standing come after it.
struct Model {
    const char* templateName;
    std::vector<Part> parts;
    // Taps wake the model and put it back to sleep, instead of playing a show once.
    bool boolean = false;
    const char* otherSound = "";
    const char* danceSound = "dance";
    // Parts are drawn `scale` times their arena size; ground units stand on kFeet.
    float scale = 1.0f;
    bool standing = false;
};

// Added after scaling, so the ground line stays at the same height whatever a model's scale.
constexpr float kFeet = -1.6f;
// Pivots are fractions of the sprite: a leg hangs from near its top, a torso rests on its lower
// edge and a gun is held near its left end.
constexpr Vec2 kLeg{0.5f, 0.95f};
constexpr Vec2 kSole{0.5f, 0.02f};
constexpr Vec2 kGrip{0.04f, 0.5f};

// A rifleman's legs, torso and gun, as the ground soldiers wear them.
std::vector<Part> Rifleman(const char* torso, const char* gun, Vec2 gunSize) {
    // Both legs use one sprite; their order sets the depth. 0 puts one behind the torso at 1, 2
    // puts the other in front of it, and the gun lies over everything at 3.
    return {{"enemies/soldier_leg", {0.26f, 0.52f}, {-0.12f, 0.52f, 0.0f}, kLeg, 0},
            {"enemies/soldier_leg", {0.26f, 0.52f}, {0.1f, 0.52f, 0.0f}, kLeg, 2},
            {torso, {1.15f, 1.15f}, {-0.05f, 0.4f, 0.0f}, kSole, 1},
            {gun, gunSize, {0.0f, 0.95f, 0.0f}, kGrip, 3}};
}

// The ground soldiers, in the order they join the levels.
std::vector<Model> GroundModels() {
    // Every entry here is standing, so part heights count up from the ground: the robot's tread,
    // at y 0 with its pivot on the bottom edge, ends at y -1.6.
    return {
        {"Catalogue/Soldier",
         Rifleman("enemies/soldier_torso", "enemies/soldier_rifle", {1.0f, 0.25f}), false,
         "shot_rifle", "dance", 1.5f, true},
        {"Catalogue/Assault",
         Rifleman("enemies/soldier_assault_torso", "enemies/soldier_assault_gun", {1.0f, 0.25f}),
         false, "shot_assault", "dance", 1.5f, true},
        {"Catalogue/Sniper",
         Rifleman("enemies/soldier_sniper_torso", "enemies/soldier_sniper_gun", {1.45f, 0.24f}),
         false, "shot_sniper", "dance", 1.5f, true},
        {"Catalogue/Big",
         {{"enemies/soldier_big_leg", {0.45f, 0.78f}, {-0.3f, 0.78f, 0.0f}, kLeg, 0},
          {"enemies/soldier_big_leg", {0.45f, 0.78f}, {0.25f, 0.78f, 0.0f}, kLeg, 2},
          {"enemies/soldier_big_torso", {1.75f, 1.75f}, {0.0f, 0.62f, 0.0f}, kSole, 1},
          {"enemies/soldier_big_arm", {1.2f, 0.45f}, {0.15f, 1.65f, 0.0f}, kGrip, 3},
          {"enemies/projectile_bomb", {0.5f, 0.5f}, {1.15f, 1.7f, 0.0f}, {0.5f, 0.5f}, 4}},
         false, "throw", "dance", 1.1f, true},
        {"Catalogue/Robot",
         {{"enemies/soldier_robot_tread", {1.7f, 0.62f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f}, 2},
          {"enemies/soldier_robot_body", {1.8f, 1.8f}, {0.0f, 0.45f, 0.0f}, {0.5f, 0.04f}, 1},
          {"enemies/soldier_robot_mount", {0.24f, 0.36f}, {-0.8f, 1.3f, 0.0f}, {0.5f, 0.5f}, 2},
          {"enemies/soldier_robot_mount", {0.24f, 0.36f}, {-0.8f, 0.85f, 0.0f}, {0.5f, 0.5f}, 2},
          {"enemies/soldier_robot_mount", {0.24f, 0.36f}, {0.8f, 1.3f, 0.0f}, {0.5f, 0.5f}, 2},
          {"enemies/soldier_robot_mount", {0.24f, 0.36f}, {0.8f, 0.85f, 0.0f}, {0.5f, 0.5f}, 2}},
         false, "missile_launch", "dance", 1.2f, true},
    };
}

// The enemies of the sky and the field.
std::vector<Model> FieldModels() {
    // These entries stop after the first sound, so they keep scale 1 and are not shifted by kFeet;
    // the trees carry y -1.6 themselves to reach the same ground line.
    return {
        {"Catalogue/AirPlane",
         {{"enemies/plane_body", {3.0f, 1.2f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f}, 1},
          {"enemies/plane_propeller", {0.35f, 0.8f}, {-1.55f, 0.05f, 0.0f}, {0.5f, 0.5f}, 2}},
         false, "rocket_launch"},
        {"Catalogue/Cloud",
         {{"enemies/cloud_lightning", {0.3f, 2.1f}, {0.0f, 0.6f, 0.0f}, {0.5f, 1.0f}, 0},
          {"enemies/cloud_01", {3.0f, 1.8f}, {0.0f, 1.0f, 0.0f}, {0.5f, 0.5f}, 1}},
         false, "thunder_1"},
        {"Catalogue/Trees",
         {{"enemies/tree_canibal", {2.0f, 2.8f}, {-1.3f, -1.6f, 0.0f}, {0.5f, 0.0f}, 1},
          {"enemies/tree_canibal_sleep", {1.45f, 1.45f}, {-1.3f, 0.25f, 0.0f}, {0.5f, 0.5f}, 2},
          {"enemies/tree_vacuum", {2.0f, 2.8f}, {1.3f, -1.6f, 0.0f}, {0.5f, 0.0f}, 1},
          {"enemies/tree_vacuum_idle", {1.45f, 1.45f}, {1.3f, 0.3f, 0.0f}, {0.5f, 0.5f}, 2}},
         true, "tree_wake"},
        {"Catalogue/Wind",
         {{"enemies/wind_gust", {3.2f, 3.2f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f}, 1}},
         false, "wind"},
    };
}

// Joined on the first call and left unchanged after that. The registered lambdas refer to its
// elements, so growing the vector later could leave them dangling.
const std::vector<Model>& Models() {
    static const std::vector<Model> models = [] {
        std::vector<Model> all = GroundModels();
        for (Model& model : FieldModels()) all.push_back(std::move(model));
        return all;
    }();
    return models;
}

// Without a running audio system the source is still added, just with the default output instead
// of the mixer's.
AudioSource* AddVoice(GameObject& root) {
    AudioSourceDef def{};
    if (AudioSystem* system = AudioSystem::Current()) def.output = system->Mixer(kMixer)->master();
    return root.AddComponent<AudioSource>(std::move(def));
}

void Build(GameObject& root, const Model& model) {
    // The animator moves "Model"; the root stays where the page placed it.
    GameObject* body = root.world().CreateObject("Model", &root.transform());
    for (const Part& part : model.parts) {
        GameObject* piece = root.world().CreateObject(part.sprite, &body->transform());
        // Scaling comes before the shift. The soldier's first leg at {-0.12, 0.52} becomes {-0.18,
        // 0.78}, then y -0.82; with a scaled height of 0.78 and the pivot at 0.95, its foot lands
        // near -1.56, just above kFeet.
        Vec3 at = part.at * model.scale;
        if (model.standing) at.y += kFeet;
        piece->transform().SetLocalPosition(at);
        piece->AddComponent<SpriteRenderer>(SpriteDef{.sprite = part.sprite,
                                                      .size = part.size * model.scale,
                                                      .pivot = part.pivot,
                                                      .sortingOrder = part.order});
    }
    auto* script = root.AddComponent<EnemyCatalogScript>();
    // The controller here and the two trigger names below hang on the same flag, so a model
    // changes kind through `boolean` in its table entry alone.
    script->myAnimator = root.AddComponent<Animator>(model.boolean ? kBoolController : kTriggerController);
    script->myAudioSource = AddVoice(root);
    script->otherSound = model.otherSound;
    script->danceSound = model.danceSound;
    script->isBooleanInteraction = model.boolean;
    script->interactionTriggerName = model.boolean ? "Awake" : "Interact";
    script->defaultTriggerName = model.boolean ? "" : "Idle";
}

}  // namespace

void Register() {
    // Each lambda keeps a reference to its entry, not a copy. That holds because Models returns a
    // static; entries of a local table would be gone by the time a template is built.
    for (const Model& model : Models())
        Template::Register(model.templateName, [&model](GameObject& root) { Build(root, model); });
}

// The phrase keys do not always follow the template name: "Catalogue/Assault" reads
// "Catalogue/Assault Soldier/..." and "Catalogue/Trees" reads "Catalogue/Tree/...", so neither can
// be derived from the other.
const std::vector<Page>& Pages() {
    static const std::vector<Page> pages{
        {"Catalogue/Soldier", Phrase("Catalogue/Soldier/Title"),
         Phrase("Catalogue/Soldier/Description")},
        {"Catalogue/Assault", Phrase("Catalogue/Assault Soldier/Title"),
         Phrase("Catalogue/Assault Soldier/Description")},
        {"Catalogue/Sniper", Phrase("Catalogue/Sniper/Title"), Phrase("Catalogue/Sniper/Description")},
        {"Catalogue/Big", Phrase("Catalogue/Big Soldier/Title"),
         Phrase("Catalogue/Big Soldier/Description")},
        {"Catalogue/Robot", Phrase("Catalogue/Robot/Title"), Phrase("Catalogue/Robot/Description")},
        {"Catalogue/AirPlane", Phrase("Catalogue/AirPlane/Title"),
         Phrase("Catalogue/AirPlane/Description")},
        {"Catalogue/Cloud", Phrase("Catalogue/Cloud/Title"), Phrase("Catalogue/Cloud/Description")},
        {"Catalogue/Trees", Phrase("Catalogue/Tree/Title"), Phrase("Catalogue/Tree/Description")},
        {"Catalogue/Wind", Phrase("Catalogue/Wind/Title"), Phrase("Catalogue/Wind/Description")},
    };
    return pages;
}

}  // namespace skyrun::CatalogueModels
