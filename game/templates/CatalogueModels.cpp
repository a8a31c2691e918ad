#include "game/templates/CatalogueModels.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/frontend/EnemyCatalogScript.h"

namespace skyrun::CatalogueModels {

namespace {

constexpr const char* kTriggerController = "catalogue/model_trigger";
constexpr const char* kBoolController = "catalogue/model_bool";
constexpr const char* kMixer = "SFX";

struct Part {
    const char* sprite;
    Vec2 size;
    Vec3 at;
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
};

struct Model {
    const char* templateName;
    std::vector<Part> parts;
    // Taps wake the model and put it back to sleep, instead of playing a show once.
    bool boolean = false;
    const char* otherSound = "";
    const char* danceSound = "dance";
};

const std::vector<Model>& Models() {
    static const std::vector<Model> models{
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
    return models;
}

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
        piece->transform().SetLocalPosition(part.at);
        piece->AddComponent<SpriteRenderer>(SpriteDef{
            .sprite = part.sprite, .size = part.size, .pivot = part.pivot, .sortingOrder = part.order});
    }
    auto* script = root.AddComponent<EnemyCatalogScript>();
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
    for (const Model& model : Models())
        Template::Register(model.templateName, [&model](GameObject& root) { Build(root, model); });
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages{
        {"Catalogue/AirPlane", Phrase("Catalogue/AirPlane/Title"),
         Phrase("Catalogue/AirPlane/Description")},
        {"Catalogue/Cloud", Phrase("Catalogue/Cloud/Title"), Phrase("Catalogue/Cloud/Description")},
        {"Catalogue/Trees", Phrase("Catalogue/Tree/Title"), Phrase("Catalogue/Tree/Description")},
        {"Catalogue/Wind", Phrase("Catalogue/Wind/Title"), Phrase("Catalogue/Wind/Description")},
    };
    return pages;
}

}  // namespace skyrun::CatalogueModels
