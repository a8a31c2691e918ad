#pragma once
// The character screen: the chosen character in the middle with its follower and item grid,
// the character and follower lists, coin purchases, warnings with the back key closing the
// topmost panel, and Go. On the main menu it only shows the chosen character, smaller.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/common/CharacterNames.h"
#include "game/common/CurrencyName.h"
#include "game/common/FollowerNames.h"
#include "game/session/GameSession.h"

namespace skyrun {

class Animator;
class AudioSource;
class CharacterItemManagerBase;
class GameObject;
class ItemManager;
class ScrollRect;
class Text;

class ItemSelectionManager : public Component {
public:
    static constexpr float kMenuScale = 0.6f;
    static constexpr Vec3 kMenuPosition{-4.8f, -0.45f, 0.25f};
    static constexpr float kOpenListDelay = 0.5f;

    bool mainMenu = false;
    // In the reduced mode: the model stands at this object's origin (else at kMenuPosition).
    Ref<GameObject> modelParent;
    Ref<ItemManager> itemManager;
    std::array<Template, kCharacterCount> playerTemplates{};
    Ref<CharacterItemManagerBase> characterItemManager;
    Ref<GameObject> characterSelectionList;
    Ref<GameObject> followerSelectionList;
    Ref<GameObject> getMoreCoinsPanel;
    Ref<GameObject> getMoreErasersPanel;
    // The get-more panels' lines: coins still missing for the refused purchase, and what one
    // item costs in erasers.
    Ref<Text> coinsNeededText;
    Ref<Text> eraserPriceText;
    Ref<GameObject> coinWarningPanel;
    Ref<GameObject> eraserWarningPanel;
    // The open panels, topmost last; the back key closes the topmost.
    std::vector<Ref<GameObject>> panelTransformList;
    Ref<Animator> loadingImage;
    Ref<GameObject> addFollowerButton;
    Ref<GameObject> changeFollowerButton;
    Ref<AudioSource> audioSource;
    AudioClipPtr buttonSound;
    Ref<ScrollRect> scrollView;
    // The follower list scrolls on its own.
    Ref<ScrollRect> followerScrollView;
    std::vector<Ref<GameObject>> hiddenAtStart;
    // Each character's row of item toggles, by character; only the shown one's is up.
    std::array<Ref<GameObject>, kCharacterCount> itemToggleBars{};

    void Start() override;
    void Update() override;

    void SpawnPlayer(bool playSound);
    bool PurchaseCharacter(CharacterNames characterName, int price);
    bool PurchaseFollower(FollowerNames followerName, int price);
    void SaveSelectedCharacter(CharacterNames characterName);
    void SaveSelectedFollower(FollowerNames followerName);

    void ShowCharacterSelectionList();
    void ShowFollowerSelectionList();
    void ShowCoinWarning();
    void ShowEraserWarning();
    void HideCharacterSelectionList();
    void HideFollowerSelectionList();
    void HideGetMoreCoinsPanel();
    void HideGetMoreErasersPanel();
    void HideEraserWarning();
    void HideCoinWarning();
    // The shared message popup, over every other panel.
    void ShowWarningPopup();
    void HideWarningPanel();
    // The panels with the free video and the other ways to earn coins or erasers.
    void ShowGetMoreCoinsPanel();
    void ShowGetMoreErasersPanel();

    void SetScrollViewPosition(float position);
    void SetFollowerScrollViewPosition(float position);
    void PlayButtonSound();
    // Reads the shown character's item toggles again after an item was put on or taken off.
    void RefreshItemToggles();
    // Refreshes the screen's balance labels of `currency`.
    void UpdateCurrencyBalances(CurrencyName currency);
    void GoMainMenu();
    void Go();

private:
    void Push(const Ref<GameObject>& panel);
    void Hide(const Ref<GameObject>& panel);
    void Remove(const Ref<GameObject>& panel);
    void OnBack();
    Ref<GameObject> WarningPopupObject() const;
    bool CanSpend(int price);
    void ShowCoinsNeeded();
    void Spend(int price);
    void PlaceModel(CharacterItemManagerBase& model, bool playSound);
    void RemoveModel();
    Routine OpenCharacterList();
    Routine LoadAfterCover(std::string sceneName);
    bool leaving_ = false;
    // The price of the last purchase refused for too few coins; 0 once one succeeds.
    int wantedCoins_ = 0;
};

}  // namespace skyrun
