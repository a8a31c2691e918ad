/*
 * Puts a character's own item manager on an object and creates the attachment points that manager
 * needs, at positions read from ItemCatalogue. Equip is the shared step: it removes any existing
 * manager, finds the "Body" child and lets AddManager pick the concrete class. Register adds two
 * templates per character: the dressed one builds the arena head first and then equips it, while
 * the model one draws just a head and eyes, equips them and sets a greeting sound. In both, the
 * body has to exist before Equip runs, or the points land on the root.
 */
#include "game/templates/CharacterDressing.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/characters/AlienItemManager.h"
#include "game/characters/AngelItemManager.h"
#include "game/characters/CezarItemManager.h"
#include "game/characters/CowboyItemManager.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/MozartItemManager.h"
#include "game/characters/RobotItemManager.h"
#include "game/characters/VampireItemManager.h"
#include "game/characters/VikingItemManager.h"
#include "game/characters/YokozuItemManager.h"
#include "game/common/EnumNames.h"
#include "game/templates/ArenaControllers.h"

namespace skyrun {

namespace {

using T = ItemTypes;
constexpr float kModelSize = 1.5f;
// Same value as the head's order in CharacterTemplate.cpp, so a model and an arena head sort alike
// against their items.
constexpr int kHeadOrder = 10;

// Makes the attachment points of one head where its catalogue puts them.
struct Points {
    GameObject& parent;
    CharacterNames owner;
    GameObject* operator()(const char* name, ItemTypes type) const {
        GameObject* point = parent.world().CreateObject(name, &parent.transform());
        // The item type picks the position, and the name only labels the object. The point is a
        // child of `parent`, so under a mirrored body a catalogue position of x 0.3 shows at x
        // -0.3 from the root.
        point->transform().SetLocalPosition(ItemCatalogue::AttachmentOf(owner, type).localPosition);
        return point;
    }
};

// Expects one of the four characters AddManager sends here. The Cowboy is the default branch, so
// any other value would get his manager as well.
CharacterItemManagerBase* AddFirstFour(GameObject& root, const Points& p, CharacterNames c) {
    switch (c) {
        case CharacterNames::Alien: {
            auto* m = root.AddComponent<AlienItemManager>();
            m->singleAntenTransform = p("SingleAnten", T::SingleAnten);
            m->doubleAntenTransform = p("DoubleAnten", T::DoubleAnten);
            m->hairTransform = p("Hair", T::Hair);
            m->alienShipTransform = p("AlienShip", T::AlienShip);
            m->outFitTransform = p("OutFit", T::OutFit);
            return m;
        }
        case CharacterNames::Angel: {
            auto* m = root.AddComponent<AngelItemManager>();
            m->hairTransform = p("Hair", T::Hair);
            m->glassesTransform = p("Glasses", T::Glass);
            m->haloTransform = p("Halo", T::Halo);
            return m;
        }
        case CharacterNames::Cezar: {
            auto* m = root.AddComponent<CezarItemManager>();
            m->headBandTransform = p("HeadBand", T::HeadBand);
            m->glassesTransform = p("Glasses", T::Glass);
            m->outFitTransform = p("OutFit", T::OutFit);
            m->capeTransform = p("Cape", T::Cape);
            return m;
        }
        default: {
            auto* m = root.AddComponent<CowboyItemManager>();
            m->outFitTransform = p("OutFit", T::OutFit);
            // Uses the Cowboy's BowTie entry for its position, although the point and the field
            // are called sticker.
            m->stickerTransform = p("Sticker", T::BowTie);
            m->hatTransform = p("Hat", T::Hat);
            return m;
        }
    }
}

// Expects Mozart, Robot or Vampire; the default branch stands for the Vampire.
CharacterItemManagerBase* AddMiddleThree(GameObject& root, const Points& p, CharacterNames c) {
    switch (c) {
        case CharacterNames::Mozart: {
            auto* m = root.AddComponent<MozartItemManager>();
            m->outFitTransform = p("OutFit", T::OutFit);
            m->hatTransform = p("Hat", T::Hat);
            m->glassesTransform = p("Glasses", T::Glass);
            m->hairTransform = p("Hair", T::Hair);
            return m;
        }
        case CharacterNames::Robot: {
            auto* m = root.AddComponent<RobotItemManager>();
            m->hatTransform = p("Hat", T::Hat);
            // The costume is placed by the Robot's OutFit entry.
            m->costumeTransform = p("Costume", T::OutFit);
            m->glassTransform = p("Glass", T::Glass);
            return m;
        }
        default: {
            auto* m = root.AddComponent<VampireItemManager>();
            m->hatsTransform = p("Hats", T::Hat);
            m->earsTransform = p("Ears", T::Ear);
            m->glassesTransform = p("Glasses", T::Glass);
            m->capeTransform = p("Cape", T::Cape);
            m->bowTieTransform = p("BowTie", T::BowTie);
            return m;
        }
    }
}

// Whatever is not the Viking gets the Yokozu manager, including any value that AddManager does not
// list.
CharacterItemManagerBase* AddLastTwo(GameObject& root, const Points& p, CharacterNames c) {
    if (c == CharacterNames::Viking) {
        auto* m = root.AddComponent<VikingItemManager>();
        m->hatTransform = p("Hat", T::Hat);
        m->hatAddOnTransform = p("HatAddOn", T::HatAddOn);
        m->beardsTransform = p("Beards", T::Beard);
        m->hairTransform = p("Hair", T::Hair);
        m->mustacheTransform = p("Mustache", T::mustache);
        return m;
    }
    auto* m = root.AddComponent<YokozuItemManager>();
    m->hairTransform = p("Hair", T::Hair);
    m->glassesTransform = p("Glasses", T::Glass);
    m->moustacheTransform = p("Moustache", T::mustache);
    return m;
}

// Routes by group, and the helpers choose again inside it. A new character needs a case here and
// one in its helper, otherwise it ends up with the Yokozu manager.
CharacterItemManagerBase* AddManager(GameObject& root, const Points& p, CharacterNames c) {
    switch (c) {
        case CharacterNames::Alien:
        case CharacterNames::Angel:
        case CharacterNames::Cezar:
        case CharacterNames::Cowboy:
            return AddFirstFour(root, p, c);
        case CharacterNames::Mozart:
        case CharacterNames::Robot:
        case CharacterNames::Vampire:
            return AddMiddleThree(root, p, c);
        default:
            return AddLastTwo(root, p, c);
    }
}

// Lowercases the enum name into a folder, so Viking gives "characters/viking".
// CharacterTemplate::Look follows the same rule, and the two must agree for both heads to use the
// same art.
std::string ArtGroup(CharacterNames character) {
    std::string folder = EnumName(character);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "characters/" + folder;
}

void BuildModel(GameObject& root, CharacterNames character) {
    const std::string group = ArtGroup(character);
    GameObject* body = root.world().CreateObject("Body", &root.transform());
    // Mirrored in the same way as the arena head, so the attachment points Equip adds under it
    // line up with the art.
    body->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    body->AddComponent<SpriteRenderer>(SpriteDef{
        .sprite = group + "/head", .size = {kModelSize, kModelSize}, .sortingOrder = kHeadOrder});
    GameObject* eyes = root.world().CreateObject("Eyes", &body->transform());
    eyes->AddComponent<SpriteRenderer>(SpriteDef{.sprite = group + "/eyes_open",
                                                 .size = {kModelSize, kModelSize},
                                                 .sortingOrder = kHeadOrder + 1});
    eyes->AddComponent<Animator>()->SetController(ArenaControllers::Eyes(group.c_str()));
    // Has to follow the creation of "Body", which Equip finds by name to hang the points on.
    CharacterItemManagerBase* items = CharacterDressing::Equip(root, character);
    // In CharacterNames order.
    constexpr std::array<const char*, kCharacterCount> greetingSounds = {
        "greeting_alien",   "greeting_angel",  "greeting_cezar",
        "greeting_cowboy",  "greeting_mozart", "greeting_robot",
        "greeting_vampire", "greeting_viking", "greeting_yokozu"};
    // The enum value is the index, so Cowboy, fourth in the list, takes "greeting_cowboy". With a
    // larger kCharacterCount and no added string, the last entry would be a null pointer and still
    // compile.
    items->characterSound = greetingSounds[static_cast<std::size_t>(character)];
}

// The plain head is looked up when a dressed one is built, not when it is registered, so the two
// Register calls may come in either order.
void BuildDressed(GameObject& root, CharacterNames character) {
    Template head = Template::Find(EnumName(character));
    // With the Robot missing as well, nothing is drawn and Equip falls back to the root as parent
    // of the points.
    if (!head) head = Template::Find("Robot");
    if (head) head.build(root);
    // A borrowed Robot head sets its own name on the player, so the wanted one is written over it
    // after the build.
    if (auto* player = root.GetComponent<PlayerControllerBase>()) player->characterName = character;
    CharacterDressing::Equip(root, character);
}

}  // namespace

// Returns the new manager, owned by `root`, so that callers can set further fields, as BuildModel
// does with the sound.
CharacterItemManagerBase* CharacterDressing::Equip(GameObject& root, CharacterNames character) {
    // A plain manager would bring a second follower: only the character's own one stays.
    for (CharacterItemManagerBase* plain : root.GetComponents<CharacterItemManagerBase>()) {
        // Switched off first, so the old manager is already disabled whenever its removal takes
        // effect.
        plain->SetEnabled(false);
        root.world().DestroyComponent(plain);
    }
    Transform* body = root.transform().Find("Body");
    GameObject& parent = body ? body->gameObject() : root;
    CharacterItemManagerBase* items = AddManager(root, Points{parent, character}, character);
    // Set here for every class in one place, since the Add functions fill in only the points.
    items->myName = character;
    return items;
}

std::string CharacterDressing::DressedName(CharacterNames character) {
    return "Dressed/" + EnumName(character);
}

std::string CharacterDressing::ModelName(CharacterNames character) {
    return "Model/" + EnumName(character);
}

void CharacterDressing::Register() {
    // Relies on the CharacterNames values running from 0 to kCharacterCount - 1 without gaps.
    for (int index = 0; index < kCharacterCount; ++index) {
        const auto character = static_cast<CharacterNames>(index);
        Template::Register(DressedName(character),
                           [character](GameObject& root) { BuildDressed(root, character); });
        Template::Register(ModelName(character),
                           [character](GameObject& root) { BuildModel(root, character); });
    }
}

}  // namespace skyrun
