#pragma once
// One slot of the spinner's strip: the reward it draws when it starts, and its picture.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/LootItemsClass.h"

namespace skyrun {

class Image;
class RectTransform;

class SpinnerSlotItem : public Component {
public:
    std::vector<LootItemsClass> lootItems;
    int lootTypeCount = 1;
    Ref<RectTransform> rectTransform;
    Ref<Image> image;
    std::string eraserSprite = "ui/eraser";
    std::string scoreSprite = "ui/coin";
    std::string ticketSprite = "ui/coin";
    std::string characterItemsSprite = "ui/coin";
    std::string nullSprite = "ui/slot_empty";

    void Start() override;
    // The reward it pays: its first record (drawn now if it has not started yet).
    const LootItemsClass& Reward();
    const std::string& SpriteFor(LootItemType type) const;

private:
    void Draw();
};

}  // namespace skyrun
