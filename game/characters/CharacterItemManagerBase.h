#pragma once
// Dresses a character model with its worn items and brings its follower: beside the model on
// the character screen, trailing the head (with its bonus applied) in the arena. The nine
// characters' managers derive from it and know where each kind of item sits on their head.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/arena/HeadItemsHook.h"
#include "game/characters/ItemClass.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

class FollowerController;
class GameObject;
class ItemManager;
class PlayerControllerBase;

class CharacterItemManagerBase : public HeadItemsHook {
public:
    static constexpr Vec3 kArenaFollowerOffset{1.0f, 1.0f, 0.0f};
    static constexpr Vec3 kScreenFollowerOffset{1.65f, 0.35f, 0.0f};

    std::vector<ItemClass> assignedItemList;
    // The head in the arena; empty on the menu screens (taken from the model when unset).
    Ref<PlayerControllerBase> playerController;
    // The sound played when the character screen shows this character.
    std::string characterSound;
    CharacterNames myName = CharacterNames::Robot;
    Ref<FollowerController> followerController;

    ItemManager* GetItemManager() const;
    void SetItemManager(ItemManager* itemManager);

    void Start() override;
    // Puts every worn item on the model.
    virtual void AssignItems() {}
    // Puts `item`'s piece on its attachment point.
    virtual void AssignItem(const ItemClass& item) { (void)item; }
    // Takes the piece of `item`'s kind off its attachment point.
    virtual void UnAssignItem(const ItemClass& item) { (void)item; }
    // Creates the selected follower next to the model; none selected, none created.
    void AssignFollower();
    // Drawing order of the follower's first sprite.
    void SetSpriteOrder(int order) override;

protected:
    // The shared work of the nine managers. `point` gives the attachment point of a kind,
    // nullptr for a kind the character has none for.
    using AttachmentPoint = GameObject* (*)(const CharacterItemManagerBase&, ItemTypes);
    void DressAll(AttachmentPoint point, bool arenaNameFromPlayer);
    void Attach(AttachmentPoint point, const ItemClass& item);
    void Detach(AttachmentPoint point, const ItemClass& item);

private:
    ItemManager* ItemsSource() const;
    Ref<ItemManager> itemManager_;
};

}  // namespace skyrun
