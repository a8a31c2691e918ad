#pragma once
// The scene's cosmetic catalogue and follower templates: which items a character wears, the
// shuffled icon grid of one character's items on the character screen, and the selected
// follower's template.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/characters/CharacterItems.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

class CharacterItemManagerBase;
class GameManager;
class GameObject;
class StoreManager;
class Text;

class ItemManager : public Component {
public:
    static constexpr int kGridColumns = 3;
    static constexpr float kGridStep = 160.0f;
    static constexpr int kUnlockPrice = 30;

    Ref<GameManager> gameManager;
    std::vector<CharacterItems> characterItems;
    std::array<Template, kFollowerCount> followerTemplates{};
    Template itemIconTemplate;
    Ref<GameObject> itemContainer;
    Ref<StoreManager> storeManager;
    // Erasers per scratch unlock; the rule charges 30 from the start on.
    int currentUnlockPrice = 20;
    Ref<Text> currentPriceText;

    void Start() override;

    // The worn items of `characterName`, in catalogue order, their worn state refreshed.
    std::vector<ItemClass> GetAssignedItems(CharacterNames characterName);
    // Rebuilds the icon grid with the items of `manager`'s character in a new random order.
    void PlaceAllItems(CharacterItemManagerBase& manager);
    // The selected follower's template; empty when none (or no known one) is selected.
    Template GetAssignedFollower() const;
    // The stored follower choice when the player owns that follower, else -1 (no follower):
    // damaged saved data never hands out a follower not bought.
    static int OwnedSelectedFollower();
    // Where the icon at grid position `index` stands inside the container.
    static Vec3 GridPosition(int index);
};

}  // namespace skyrun
