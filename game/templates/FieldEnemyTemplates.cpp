/*
 * Holds one builder per kind of field object and registers each under the name it is spawned by. A
 * builder dresses an empty root with child drawings, collider zones and a behaviour component,
 * then links them by pointer so that contacts in a zone reach the behaviour on the root. Parts
 * that belong to a later phase, such as bites, bolts and warnings, are built complete but
 * inactive. Register has to run before Assign, which looks up one of the registered templates.
 */
#include "game/templates/FieldEnemyTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/EdgePointer.h"
#include "game/arena/GameManager.h"
#include "game/arena/LootScript.h"
#include "game/common/Tags.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/CloudColliderEvents.h"
#include "game/enemies/CloudColliderManager.h"
#include "game/enemies/TreeCannibalCollisionDetection.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "game/enemies/TreeVacuumColliderDetection.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/enemies/VacuumColliderEvents.h"
#include "game/enemies/VacuumScript.h"
#include "game/enemies/VacuumTelegraph.h"
#include "game/templates/UiFactory.h"

namespace skyrun::FieldEnemyTemplates {

namespace {

constexpr const char* kRocketTemplate = "Projectile/AirPlaneRocket";
constexpr const char* kLootBox = "Loot Box";
constexpr const char* kBonusScore = "Bonus Score Text";
// Trees stand behind the soldiers; clouds and the plane are drawn over the trees.
constexpr int kTreeOrder = 2;
// Sky parts use offsets from -2 to +3 and so fill orders 6 to 11, while tree parts fill 0 to 4. A
// larger offset on either side could make the two bands overlap.
constexpr int kSkyOrder = 8;
// The plane's edge pointer sits with the level's own star pointer, under every panel.
constexpr int kPointerCanvasOrder = 12;

// The position is local to the parent, so offsets add up through nested children.
GameObject* Child(GameObject& parent, const char* name, Vec3 at) {
    GameObject* child = parent.world().CreateObject(name, &parent.transform());
    child->transform().SetLocalPosition(at);
    return child;
}

GameObject* Sprite(GameObject& parent, const char* name, Vec3 at, SpriteDef def) {
    GameObject* child = Child(parent, name, at);
    child->AddComponent<SpriteRenderer>(std::move(def));
    return child;
}

// Size is whatever the shape's constructor takes: a float radius for a circle, a Vec2 for a box. A
// trigger reports contacts without pushing bodies apart; pass false for a solid collider.
template <typename Shape, typename Size>
Shape* Zone(GameObject& zone, Size size, bool trigger = true) {
    auto* collider = zone.AddComponent<Shape>(size);
    collider->SetIsTrigger(trigger);
    return collider;
}

Animator* AddAnimator(GameObject& root, const char* controller) {
    auto* animator = root.AddComponent<Animator>();
    animator->LoadController(controller);
    return animator;
}

// The man-eating tree: root at the planted spot, the drawing raised so its trunk meets the
// ground; wake-up ring, attack reach and mouth. The mouth is the low part of the crown: low
// enough to take walking soldiers, never beside the bare trunk where no bite is drawn.
void BuildCannibalTree(GameObject& root) {
    root.SetTag(Tags::kEnemy);
    GameObject* art = Sprite(root, "Art", {0.0f, 1.4f, 0.0f},
                             {.sprite = "enemies/tree_canibal", .size = {2.5f, 3.5f},
                              .pivot = {0.5f, 0.0f}, .sortingOrder = kTreeOrder});
    // Placed relative to Art, so the face centre is 1.4 + 2.3 = 3.7 above the root and follows the
    // drawing when that moves.
    Sprite(*art, "Face", {0.0f, 2.3f, 0.0f},
           {.sprite = "enemies/tree_canibal_sleep", .size = {1.8f, 1.8f}, .sortingOrder = kTreeOrder + 1});
    auto* tree = root.AddComponent<TreeCannibalEnemyAI>();
    tree->enemyType = EnemyTypes::CannibalTree;
    tree->enemyAnimator = AddAnimator(root, "tree_canibal");
    tree->attackSounds = {"tree_bite"};
    tree->eatingSound = "tree_eat";
    tree->sleepSound = "tree_sleep";
    tree->wakeSound = "tree_wake";
    auto* events = root.AddComponent<TreeColliderEvents>();
    // Makes a child that reports its contacts to the tree as the given type. The collider is left
    // to the caller because the mouth is a box and the other two zones are circles.
    const auto zone = [&](const char* name, TreeCannibalCollisionDetection::TriggerType type, Vec3 at) {
        GameObject* object = Child(root, name, at);
        auto* detection = object->AddComponent<TreeCannibalCollisionDetection>();
        detection->triggerType = type;
        detection->tree = tree;
        return object;
    };
    using Type = TreeCannibalCollisionDetection::TriggerType;
    events->WakeUpCollider = zone("WakeZone", Type::Wakeup, {0.0f, 3.5f, 0.0f});
    // Reaches down to 3.5 - 3.8 = -0.3, just below the planted spot, so a body on the ground near
    // the trunk can wake the tree. The attack circle below shares this centre but ends at 3.5 -
    // 2.2 = 1.3 above the ground.
    Zone<CircleCollider2D>(*events->WakeUpCollider, 3.8f);
    events->AttackCollider = zone("AttackZone", Type::Attack, {0.0f, 3.5f, 0.0f});
    Zone<CircleCollider2D>(*events->AttackCollider, 2.2f);
    events->EatingCollider = zone("Mouth", Type::Eat, {0.0f, 3.35f, 0.0f});
    // Spans 3.35 - 0.7 = 2.65 to 4.05 above the root, around the face at 3.7.
    Zone<BoxCollider2D>(*events->EatingCollider, Vec2(1.2f, 1.4f));
    // Only the wake-up ring starts active, so a sleeping tree can neither attack nor bite. The
    // pointers in events are the handles for switching the other two on.
    events->AttackCollider->SetActive(false);
    events->EatingCollider->SetActive(false);
}

// The vacuum tree: the pull and the bite both centre on its mouth.
constexpr float kVacuumReach = 3.2f;

void BuildVacuumTree(GameObject& root) {
    root.SetTag(Tags::kEnemy);
    // Measured from the root, unlike the face, which hangs on Art and ends up at 0.2 + 2.4 = 2.6.
    // Moving the drawing therefore does not move the zones, and this value has to be adjusted with
    // it.
    constexpr Vec3 kMouth{0.0f, 2.4f, 0.0f};
    GameObject* art = Sprite(root, "Art", {0.0f, 0.2f, 0.0f},
                             {.sprite = "enemies/tree_vacuum", .size = {2.5f, 3.5f},
                              .pivot = {0.5f, 0.0f}, .sortingOrder = kTreeOrder});
    Sprite(*art, "Face", {0.0f, 2.4f, 0.0f},
           {.sprite = "enemies/tree_vacuum_idle", .size = {1.8f, 1.8f}, .sortingOrder = kTreeOrder + 1});
    Sprite(root, "Swirl", kMouth,
           {.sprite = "enemies/tree_vacuum_swirl", .size = {5.6f, 5.6f},
            .color = Color::White().WithAlpha(0.55f), .sortingOrder = kTreeOrder - 1})
        ->SetActive(false);
    auto* tree = root.AddComponent<TreeVacuumEnemyAIBase>();
    tree->enemyType = EnemyTypes::VacuumTree;
    tree->enemyAnimator = AddAnimator(root, "tree_vacuum");
    tree->attackSounds = {"tree_bite"};
    tree->eatingSound = "tree_eat";
    tree->vacuumSound = "vacuum";
    auto* events = root.AddComponent<VacuumColliderEvents>();
    tree->colliders = events;
    // All three zones are circles round the same point, so they differ just in type and radius.
    const auto zone = [&](const char* name, TreeVacuumColliderDetection::TriggerType type, float radius) {
        GameObject* object = Child(root, name, kMouth);
        auto* detection = object->AddComponent<TreeVacuumColliderDetection>();
        detection->triggerType = type;
        detection->tree = tree;
        Zone<CircleCollider2D>(*object, radius);
        return object;
    };
    using Type = TreeVacuumColliderDetection::TriggerType;
    // The radii nest: something 4 units from the mouth is in the aim zone alone, at 3 units it is
    // also in the pull, and at 0.5 it is in the bite as well.
    events->toAimCollider = zone("AimZone", Type::Aim, 4.5f);
    events->vacuumCollider = zone("VacuumZone", Type::Vacuum, kVacuumReach);
    // Sits on the zone object itself, beside the collider and the detection, so switching the zone
    // off stops the pull and the detection together.
    events->vacuumCollider->AddComponent<VacuumScript>()->zoneType = ZoneType::Vacuum;
    events->eatCollider = zone("Mouth", Type::Eat, 0.8f);
    events->vacuumCollider->SetActive(false);
    events->eatCollider->SetActive(false);
    // The pull's reach and direction, drawn the size of the vacuum zone.
    auto* telegraph = root.AddComponent<VacuumTelegraph>();
    // Needs the zones made above. The aim zone is passed as its detection component, the vacuum
    // zone as the whole object.
    telegraph->aimZone = events->toAimCollider->GetComponent<TreeVacuumColliderDetection>();
    telegraph->vacuumZone = events->vacuumCollider;
    // The circle's radius of 3.2 becomes a 6.4 by 6.4 drawing. Both come from kVacuumReach, so
    // what the player sees keeps matching what pulls.
    const Vec2 reach{kVacuumReach * 2.0f, kVacuumReach * 2.0f};
    telegraph->reach = Sprite(root, "Reach", kMouth,
                              {.sprite = "enemies/vacuum_reach", .size = reach, .sortingOrder = kTreeOrder - 2})
                           ->GetComponent<SpriteRenderer>();
    // Order 4 draws the pull over the tree and its face, while the reach ring at order 0 lies
    // behind both.
    telegraph->pull = Sprite(root, "Pull", kMouth,
                             {.sprite = "enemies/vacuum_pull", .size = reach, .sortingOrder = kTreeOrder + 2})
                          ->GetComponent<SpriteRenderer>();
    telegraph->reach->gameObject().SetActive(false);
    telegraph->pull->gameObject().SetActive(false);
}

// The column the next bolt will fill, shown while the cloud winds up: the cloud itself may
// hang above the top of the screen, its column never does.
void StrikeWarning(GameObject& root, const char* name, float width) {
    // The pivot is at the top edge, so the column hangs from 0.5 to 10.5 below the cloud's centre,
    // the same stretch as the bolt. It is drawn one order behind the bolt.
    Sprite(root, name, {0.0f, -0.5f, 0.0f},
           {.sprite = "enemies/cloud_warning", .size = {width, 10.0f}, .pivot = {0.5f, 1.0f},
            .sortingOrder = kSkyOrder - 2})
        ->SetActive(false);
}

GameObject* Lightning(GameObject& root, CloudAIBase& cloud, const char* name, const char* art,
                      float width, CloudColliderManager::TriggerType type) {
    // Hung by its top edge like the warning, so a change of length grows downwards and the top
    // stays at the cloud.
    GameObject* bolt = Sprite(root, name, {0.0f, -0.5f, 0.0f},
                              {.sprite = art, .size = {width, 10.0f}, .pivot = {0.5f, 1.0f},
                               .sortingOrder = kSkyOrder - 1});
    // The bolt carries its own tag, so a contact can tell it from the cloud, whose root is tagged
    // as an enemy.
    bolt->SetTag(Tags::kThunder);
    // The bolt zigzags about a straight core; only the core strikes.
    Zone<BoxCollider2D>(*bolt, Vec2(width * 0.4f, 10.0f))->SetOffset({0.0f, -5.0f});
    // The contact script keeps a plain pointer to the cloud; the bolt is a child of the cloud's
    // root, which ties their lifetimes together.
    auto* contacts = bolt->AddComponent<CloudColliderManager>();
    contacts->triggerType = type;
    contacts->cloud = &cloud;
    bolt->SetActive(false);
    return bolt;
}

void BuildCloud(GameObject& root, const char* look) {
    root.SetTag(Tags::kEnemy);
    GameObject* body = Sprite(root, "Body", {0.0f, 0.0f, 0.0f},
                              {.sprite = look, .size = {3.0f, 1.8f}, .sortingOrder = kSkyOrder});
    // Has the size of the body and is its child, so the glow covers the cloud exactly and moves
    // with it. It starts hidden.
    Sprite(*body, "Charge", {0.0f, 0.0f, 0.0f},
           {.sprite = "enemies/cloud_charge", .size = {3.0f, 1.8f}, .sortingOrder = kSkyOrder + 1})
        ->SetActive(false);
    auto* cloud = root.AddComponent<CloudAIBase>();
    cloud->enemyType = EnemyTypes::Cloud01;
    cloud->enemyAnimator = AddAnimator(root, "cloud_thunder");
    cloud->attackSounds = {"thunder_1", "thunder_2", "thunder_long"};
    cloud->bumpSound = "cloud_bump";
    auto* events = root.AddComponent<CloudColliderEvents>();
    events->cloud = cloud;
    GameObject* bodyZone = Child(root, "BodyZone", {0.0f, 0.0f, 0.0f});
    // The one solid collider among these templates, so things bump into the cloud instead of
    // passing through. At 2.6 by 1.1 it stays inside the 3.0 by 1.8 drawing, leaving the rim
    // without contact.
    Zone<BoxCollider2D>(*bodyZone, Vec2(2.6f, 1.1f), false);
    auto* bump = bodyZone->AddComponent<CloudColliderManager>();
    bump->cloud = cloud;
    events->cloudBodyCollider = bodyZone;
    // The cloud component must exist by now, since each bolt stores its address. The core that
    // strikes is 0.8 * 0.4 = 0.32 wide here and 1.4 * 0.4 = 0.56 for the long bolt.
    events->thunderCollider = Lightning(root, *cloud, "Thunder", "enemies/cloud_lightning", 0.8f,
                                        CloudColliderManager::TriggerType::Thunder);
    events->longThunderCollider = Lightning(root, *cloud, "LongThunder", "enemies/cloud_lightning_long",
                                            1.4f, CloudColliderManager::TriggerType::LongThunder);
    // These widths repeat those of the two bolts; change them in pairs, or the warning no longer
    // shows the column that the bolt fills.
    StrikeWarning(root, "Warning", 0.8f);
    StrikeWarning(root, "LongWarning", 1.4f);
}

// The plane may fly above the top of the screen, where its rockets come from: a marker in its
// colours on the top edge, under it, keeps it in sight until its drawing shows.
void AddEdgePointer(GameObject& root, float reachBelow) {
    // The canvas is a child of the plane, so the marker goes away with it.
    GameObject* overlay = Child(root, "Edge Pointer", {0.0f, 0.0f, 0.0f});
    UiFactory::MakeScreenCanvas(*overlay, kPointerCanvasOrder);
    RectTransform* marker = UiFactory::Box(
        *overlay, "Marker", {.size = {80, 80}, .anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}});
    // Ignoring raycasts lets touches pass through the marker to whatever lies under it.
    UiFactory::AddImage(marker->gameObject(), "Arrow", "enemies/plane_pointer", {.size = {80, 80}})
        ->raycastTarget = false;
    marker->gameObject().SetActive(false);
    // The pointer script sits on the root and not on the marker, so it can keep running while the
    // marker is hidden and switch it on.
    auto* pointer = root.AddComponent<EdgePointer>();
    pointer->marker = &marker->gameObject();
    pointer->reachBelow = reachBelow;
}

void BuildPlane(GameObject& root) {
    root.SetTag(Tags::kEnemy);
    GameObject* art = Sprite(root, "Art", {0.0f, 0.0f, 0.0f},
                             {.sprite = "enemies/plane_body", .size = {3.0f, 1.2f}, .sortingOrder = kSkyOrder});
    // The body is 3.0 wide with its left edge at -1.5, so the propeller sits on the nose and the
    // plane is drawn facing left.
    Sprite(*art, "Propeller", {-1.55f, 0.05f, 0.0f},
           {.sprite = "enemies/plane_propeller", .size = {0.35f, 0.8f}, .sortingOrder = kSkyOrder + 1});
    Zone<BoxCollider2D>(root, Vec2(2.8f, 0.9f));
    auto* plane = root.AddComponent<AirForceEnemyAI>();
    plane->enemyType = EnemyTypes::AirPlane;
    plane->enemyAnimator = AddAnimator(root, "plane_bomber");
    // Both templates are looked up by name while the plane is being built, so they have to be
    // registered by then.
    plane->bulletTemplate = Template::Find(kRocketTemplate);
    plane->mysteryBoxTemplate = Template::Find(kLootBox);
    plane->attackSounds = {"rocket_launch", "missile_launch"};
    plane->walkSounds = {"plane_drop"};
    plane->hitSound = "plane_hit";
    // The mounts lie at -0.55, just inside the drawing's lower edge at -0.6, so rockets appear to
    // leave from under the body.
    plane->rocketSpawnPoints = {Child(root, "Mount0", {-0.4f, -0.55f, 0.0f}),
                                Child(root, "Mount1", {0.5f, -0.55f, 0.0f})};
    // 0.6 is half of the drawing's height of 1.2, the distance from the root down to its lowest
    // edge; keep the two in step.
    AddEdgePointer(root, 0.6f);
}

void BuildWind(GameObject& root) {
    Sprite(root, "Art", {0.0f, 0.0f, 0.0f},
           {.sprite = "enemies/wind_gust", .size = {4.0f, 4.0f},
            .color = Color::White().WithAlpha(0.8f), .sortingOrder = kSkyOrder + 2});
    // A radius of 2.2 reaches slightly past the 4 by 4 drawing, whose edges are 2 from the centre.
    Zone<CircleCollider2D>(root, 2.2f);
    // The same script as in the vacuum tree's zone, switched to wind by its type; here it sits on
    // the root and the gust is active from the start.
    auto* zone = root.AddComponent<VacuumScript>();
    zone->zoneType = ZoneType::Wind;
    zone->windSound = "wind";
    zone->myAnimator = AddAnimator(root, "wind_gust");
}

// The contact area reaches about a unit above the ground, where a coasting head passes.
void BuildLootBox(GameObject& root) {
    root.SetTag(Tags::kLootBox);
    Sprite(root, "Art", {0.0f, 0.0f, 0.0f},
           {.sprite = "arena/loot_box", .size = {0.8f, 0.8f}, .sortingOrder = kSkyOrder + 3});
    auto* contact = Zone<BoxCollider2D>(root, Vec2(1.0f, 1.9f));
    // Raises the 1.9 high box so that it spans -0.4 to 1.5. Its bottom stays level with the bottom
    // of the 0.8 drawing and the extra height is all above.
    contact->SetOffset({0.0f, 0.55f});
    auto* box = root.AddComponent<LootScript>();
    box->myCollider = contact;
    box->lootAnimator = AddAnimator(root, "loot_box");
    box->speed = 2.0f;
    // One picture for each item the box can turn out to hold.
    box->eraserItemSprite = "arena/loot_eraser";
    box->invertItemSprite = "arena/loot_invert";
    box->scoreItemSprite = "arena/loot_coin";
    box->thunderItemSprite = "arena/loot_thunder";
    box->windItemSprite = "arena/loot_wind";
    box->collectSound = "box_collect";
    box->landSound = "box_land";
}

// "+amount" over a kill or a bonus: a small world-space label that pops and fades.
void BuildBonusScore(GameObject& root) {
    // The root needs its own RectTransform with a size, because the label below stretches to fill
    // it.
    root.AddComponent<RectTransform>()->SetSizeDelta({300.0f, 100.0f});
    // Turns canvas units into world units: 300 by 100 becomes 3 by 1, and the font size of 80
    // comes out at about 0.8.
    root.transform().SetLocalScale({0.01f, 0.01f, 1.0f});
    auto* canvas = root.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 60;
    GameObject* label = Child(root, "Label", {0.0f, 0.0f, 0.0f});
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->fontSize = 80;
    text->font = "DejaVu Sans:bold";
    text->color = Color::FromHex("#2E9E5B");
    // Inked round so it reads over enemies and props as well as over the paper.
    text->outlineWidth = 6.0f;
    text->outlineColor = Color::FromHex("#2A2A33");
    // Keeps a long amount on one line instead of breaking it at the label's width.
    text->wrap = false;
    AddAnimator(root, "score_popup");
}

}  // namespace

// The names are lookup keys, so spelling and case, such as the small letter in "Enemy/wind", must
// match what callers ask for. The three clouds share one builder and differ only in the picture
// passed to it.
void Register() {
    Template::Register("Enemy/CanibalTree", BuildCannibalTree);
    Template::Register("Enemy/VacuumTree", BuildVacuumTree);
    Template::Register("Enemy/Cloud01", [](GameObject& root) { BuildCloud(root, "enemies/cloud_01"); });
    Template::Register("Enemy/Cloud02", [](GameObject& root) { BuildCloud(root, "enemies/cloud_02"); });
    Template::Register("Enemy/Cloud03", [](GameObject& root) { BuildCloud(root, "enemies/cloud_03"); });
    Template::Register("Enemy/AirPlane", BuildPlane);
    Template::Register("Enemy/wind", BuildWind);
    Template::Register(kLootBox, BuildLootBox);
    Template::Register(kBonusScore, BuildBonusScore);
}

// Call after Register, since the pop-up is found by its registered name.
void Assign(GameManager& game) {
    game.wiring.bonusScoreText = Template::Find(kBonusScore);
}

}  // namespace skyrun::FieldEnemyTemplates
