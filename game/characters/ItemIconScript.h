#pragma once
// One icon of the character screen's item grid: a scratch card over a locked item, unlocked
// with erasers (or a rewarded video on video icons), whose overlay then fades by itself; once
// unlocked, a tap puts the item on or takes it off.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "game/characters/ItemClass.h"
#include "game/sound/MainMenuMusicState.h"

namespace skyrun {

class CharacterItemManagerBase;
class GameObject;
class Image;
class ItemManager;
class StoreManager;

class ItemIconScript : public Component {
public:
    static constexpr float kClearDelay = 0.3f;
    static constexpr float kClearedBelow = 0.05f;

    Ref<Image> iconSprite;
    Ref<GameObject> selectedCheckMark;
    Ref<Image> scratchImage;
    Ref<GameObject> eraserButton;
    Ref<GameObject> videoIcon;
    float scratchPercent = 1.0f;
    bool autoClear = false;
    bool scratchByVideo = false;
    bool isRewarded = false;
    RoutineHandle rewardWait;
    Ref<ItemManager> itemManager;

    const ItemClass& GetItemClass() const { return itemClass_; }
    CharacterItemManagerBase* characterItemManager() const;

    void Update() override;

    // Binds the icon to `itemClass` of the character `itemManager` dresses.
    void SetItemIcon(const ItemClass& itemClass, CharacterItemManagerBase& itemManager,
                     bool scratchByVide);
    // The icon's tap.
    void SelectItem();
    // The shown eraser's use: pays the unlock and starts the overlay's fade.
    void ClearScratch();
    void StartClearing();
    void AssignItem();
    void UnAssignItem(bool replaced);

private:
    bool CanAffordUnlock() const;
    void ShowEraserWarning() const;
    void WatchVideoForUnlock();
    void OnVideoUnlock(bool success);
    Routine WaitForReward();
    void ShowCheckMark(bool shown);
    void RefreshScreenToggles() const;
    CharacterNames Owner() const;
    StoreManager* Store() const;
    void SetMusic(MainMenuMusicState state) const;

    ItemClass itemClass_;
    Ref<CharacterItemManagerBase> characterItemManager_;
};

}  // namespace skyrun
