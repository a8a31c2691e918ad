/*
 * Dresses a character model and creates its follower, for both the arena and the menu screens.
 * Start runs the derived manager's AssignItems and then, outside the main menu, AssignFollower.
 * Derived managers pass a function that maps an item kind to a place on the model, and DressAll,
 * Attach and Detach do the rest through it. What is worn comes from ItemsSource, which depends on
 * whether there is a player.
 */
#include "game/characters/CharacterItemManagerBase.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/FollowerController.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/characters/ItemManager.h"
#include "game/common/EnumNames.h"

namespace skyrun {

void CharacterItemManagerBase::Start() {
    if (!playerController) playerController = gameObject().GetComponent<PlayerControllerBase>();
    AssignItems();
    if (gameObject().world().activeSceneName() != "Main Menu") AssignFollower();
}

ItemManager* CharacterItemManagerBase::GetItemManager() const {
    return itemManager_.Get();
}

void CharacterItemManagerBase::SetItemManager(ItemManager* itemManager) {
    itemManager_ = itemManager;
}

ItemManager* CharacterItemManagerBase::ItemsSource() const {
    // With a player only its run's items count: if they are missing the result is null, and
    // itemManager_ is not tried instead.
    if (PlayerControllerBase* player = playerController.Get())
        return player->run.items.Get();
    return itemManager_.Get();
}

void CharacterItemManagerBase::AssignFollower() {
    ItemManager* items = ItemsSource();
    if (!items) return;
    const Template follower = items->GetAssignedFollower();
    if (!follower) return;
    PlayerControllerBase* player = playerController.Get();
    // A world position, not a parent: a player at (3, 2, 0) gets its follower at (4, 3, 0).
    const Vec3 at = player ? player->transform().position() + kArenaFollowerOffset
                           : transform().position() + kScreenFollowerOffset;
    GameObject* spawned = Instantiate(follower, at, IdentityQuat());
    followerController = spawned->GetComponent<FollowerController>();
    // Without a player the follower is just placed beside the model, with nothing to trail and no
    // bonus to apply.
    if (!player) return;
    if (FollowerController* controller = followerController.Get())
        controller->SetPlayerCharacter(player);
    player->ApplyFollowerParameters(ItemManager::OwnedSelectedFollower());
}

void CharacterItemManagerBase::SetSpriteOrder(int order) {
    FollowerController* follower = followerController.Get();
    if (!follower) return;
    if (auto* sprite = follower->gameObject().GetComponentInChildren<SpriteRenderer>(true))
        sprite->sortingOrder = order;
}

void CharacterItemManagerBase::DressAll(AttachmentPoint point, bool arenaNameFromPlayer) {
    ItemManager* items = ItemsSource();
    if (!items) return;
    PlayerControllerBase* player = playerController.Get();
    // The player's character name is used only when there is a player and the caller asks for it;
    // otherwise the model's own name picks the items.
    const CharacterNames name = player && arenaNameFromPlayer ? player->characterName : myName;
    for (const ItemClass& item : items->GetAssignedItems(name)) Attach(point, item);
}

void CharacterItemManagerBase::Attach(AttachmentPoint point, const ItemClass& item) {
    GameObject* parent = point(*this, item.itemType);
    if (!parent) {
        // The catalogue gives every item a kind its character can wear; a stray one is left off
        // rather than dropped somewhere on the screen.
        Log::Warning(EnumName(myName) + " has no place for item \"" + item.itemName + "\"");
        return;
    }
    Instantiate(item.itemTemplate, &parent->transform());
}

// Removes one piece per call, the first live child at the place. It doesn't check which item that
// child came from, so the place should hold just the piece meant.
void CharacterItemManagerBase::Detach(AttachmentPoint point, const ItemClass& item) {
    GameObject* parent = point(*this, item.itemType);
    if (!parent) return;
    // A piece taken off earlier this frame still hangs there until the frame ends.
    for (Transform* child : parent->transform().children())
        if (!child->gameObject().isBeingDestroyed()) {
            Destroy(&child->gameObject());
            return;
        }
}

}  // namespace skyrun
