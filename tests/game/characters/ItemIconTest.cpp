// Unlocking, wearing and taking off items through the icons of the character screen's grid.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/RobotItemManager.h"
#include "game/characters/YokozuItemManager.h"
#include "game/economy/CurrencyBalance.h"
#include "game/services/MessagePopup.h"
#include "game/session/GameSession.h"

namespace skyrun::test {
namespace {

// Tests seed saved data, open the screen and then call SelectItem and ClearScratch on an icon
// directly. Results are read from saved data, from the icon's own state and from the number of
// pieces on the model's attachment points, so that what is stored and what is seen are both
// checked.
class ItemIconTest : public CharacterScreenFixture {
protected:
    int Erasers() const { return Saved().GetCurrencyBalance(CurrencyName::Eraser); }
    static bool Worn(CharacterNames owner, const char* item) {
        return Saved().LoadAssignedItem(owner, item);
    }
    RobotItemManager& Robot() {
        // The cast is unchecked, so this holds only while Robot is the shown character, as the
        // fixture's saves make it.
        return *static_cast<RobotItemManager*>(screen->characterItemManager.Get());
    }
    // Pieces on an attachment point once this frame's removals are done.
    int Pieces(const Ref<GameObject>& point) {
        // A removed piece still counts as a child until the frame is over, so each call also moves
        // the game on by one frame.
        Frames(1);
        return point->transform().childCount();
    }
};

TEST_F(ItemIconTest, ErasersUnlockALockedItemOnlyWhenThirtyAreThereOrUnlimited) {
    struct Case {
        int erasers;
        bool unlimited;
        bool unlocks;
        int left;
    };
    // One eraser short of the price, exactly the price, and none at all with unlimited currency.
    // The last case must unlock without pushing the balance below 0.
    for (const Case c :
         {Case{29, false, false, 29}, Case{30, false, true, 0}, Case{0, true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.erasers << " erasers, unlimited " << c.unlimited);
        // AddCurrencyItem takes a difference, and the balance carries over between cases. The
        // second case starts from the 29 left by the first and adds 1.
        Saved().AddCurrencyItem(CurrencyName::Eraser, c.erasers - Erasers());
        Session().unlimitedCurrency = c.unlimited;
        Open();
        ItemIconScript* icon = Icon("Lamp");
        icon->SelectItem();
        Frames(1);
        EXPECT_EQ(Shown(screen->eraserWarningPanel), !c.unlocks);
        EXPECT_EQ(Shown(icon->eraserButton), c.unlocks);
        if (c.unlocks) icon->ClearScratch();
        // Outlasts the 0.3 s wait that follows paying, so the item has been put on by the time the
        // checks run.
        Seconds(0.4f);
        EXPECT_EQ(Erasers(), c.left);
        EXPECT_EQ(Saved().LoadUnLockedItem(CharacterNames::Robot, "Lamp"), c.unlocks);
        EXPECT_EQ(Worn(CharacterNames::Robot, "Lamp"), c.unlocks);
        // The count is 1 whether the item unlocked or not. A second piece would mean the lamp was
        // added on top of the propeller.
        EXPECT_EQ(Pieces(Robot().hatTransform), 1) << "the lamp replaces the propeller or not";
        // Saved data survives the next Open(), so the lamp is taken off and locked again by hand.
        // Otherwise the next case would begin with an unlocked item.
        Saved().SaveAssignedItem(CharacterNames::Robot, "Lamp", false);
        prefs.SetInt("Robot_Lamp_isUnLocked", 0);
    }
}

TEST_F(ItemIconTest, AfterPayingTheOverlayFadesByItselfAndTheEraserGoes) {
    Saved().AddCurrencyItem(CurrencyName::Eraser, 30);
    Open();
    ItemIconScript* icon = Icon("Dish");
    icon->SelectItem();
    icon->ClearScratch();
    // The two waits of 0.2 s lie on either side of the 0.3 s delay: at 0.2 s the fade must not
    // have begun, at 0.4 s it must be running.
    Seconds(0.2f);
    EXPECT_FALSE(icon->autoClear) << "the fade starts 0.3 s after paying";
    Seconds(0.2f);
    EXPECT_TRUE(icon->autoClear);
    EXPECT_TRUE(icon->selectedCheckMark->activeSelf());
    const float early = icon->scratchImage->fillAmount();
    EXPECT_LT(early, 1.0f);
    Seconds(5.0f);
    EXPECT_FALSE(icon->autoClear);
    // An exact comparison: the fade has to end on 0 itself and not merely close to it.
    EXPECT_EQ(icon->scratchImage->fillAmount(), 0.0f);
    EXPECT_FALSE(icon->eraserButton->activeSelf());
}

TEST_F(ItemIconTest, UsingTheEraserAgainNeverChargesASecondTime) {
    // Enough for three charges of 30, so a repeated charge would show as 30 or 0 instead of 60.
    // The calls cover a second use in the same frame and another one after the wait.
    Saved().AddCurrencyItem(CurrencyName::Eraser, 90);
    Open();
    ItemIconScript* icon = Icon("Jet");
    icon->SelectItem();
    icon->ClearScratch();
    icon->ClearScratch();
    Seconds(0.5f);
    icon->ClearScratch();
    EXPECT_EQ(Erasers(), 60);
    EXPECT_FALSE(icon->eraserButton->activeSelf());
}

TEST_F(ItemIconTest, TappingAWornItemTakesItOffAndAnotherOfItsKindReplacesIt) {
    // Storing false makes Anten an item the player has but does not wear, so selecting it below
    // puts it on at once instead of asking for erasers.
    Saved().SaveAssignedItem(CharacterNames::Robot, "Anten", false);
    Saved().SaveAssignedItem(CharacterNames::Robot, "Glasses01", true);
    Open();
    EXPECT_EQ(Pieces(Robot().hatTransform), 1);
    Icon("Propler")->SelectItem();
    EXPECT_FALSE(Worn(CharacterNames::Robot, "Propler"));
    EXPECT_FALSE(Icon("Propler")->selectedCheckMark->activeSelf());
    EXPECT_EQ(Pieces(Robot().hatTransform), 0);
    // The propeller goes back on first. Without this, the check that Anten replaces it would pass
    // merely because it was already off.
    Icon("Propler")->SelectItem();
    Icon("Anten")->SelectItem();
    EXPECT_TRUE(Worn(CharacterNames::Robot, "Anten"));
    EXPECT_FALSE(Worn(CharacterNames::Robot, "Propler")) << "same kind: replaced";
    EXPECT_TRUE(Worn(CharacterNames::Robot, "Glasses01")) << "another kind stays on";
    EXPECT_EQ(Pieces(Robot().hatTransform), 1);
    EXPECT_EQ(Pieces(Robot().glassTransform), 1);
}

TEST_F(ItemIconTest, AWornNecessaryItemStaysOnUntilAnotherOfItsKindReplacesIt) {
    Saved().PurchasedCharacter(CharacterNames::Yokozu);
    Saved().SaveSelectedCharacter(CharacterNames::Yokozu);
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hair01", true);
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hat01", false);
    Open();
    // This cast matches the Yokozu selection saved above; Robot() would cast to the wrong type
    // here.
    auto& yokozu = *static_cast<YokozuItemManager*>(screen->characterItemManager.Get());
    // Hair01 is already worn, so this tap would take off an ordinary item. For a necessary one it
    // has to change nothing.
    Icon("Hair01")->SelectItem();
    EXPECT_TRUE(Worn(CharacterNames::Yokozu, "Hair01"));
    Icon("Hat01")->SelectItem();
    EXPECT_FALSE(Worn(CharacterNames::Yokozu, "Hair01"));
    EXPECT_TRUE(Worn(CharacterNames::Yokozu, "Hat01"));
    // Hair and hat share this attachment point, so a single piece shows that the hat took the
    // place of the hair.
    EXPECT_EQ(Pieces(yokozu.hairTransform), 1);
}

TEST_F(ItemIconTest, AVideoUnlockCountsTheVideoSpendsNoErasersAndThenTogglesWithoutAnother) {
    Saved().AddCurrencyItem(CurrencyName::Eraser, 40);
    Open();
    ItemIconScript* icon = Icon("Springs");
    // Set by hand so that the test does not depend on which icons the grid offers for a video.
    icon->scratchByVideo = true;
    icon->SelectItem();
    EXPECT_EQ(ads->shows, 0) << "no video there: nothing is shown";
    ads->available = true;
    icon->SelectItem();
    ASSERT_EQ(ads->shows, 1);
    // Plays the part of the ad service reporting a video watched to the end. The reward hangs on
    // this callback, not on the video having been shown.
    ads->done(true);
    Seconds(0.5f);
    EXPECT_EQ(Saved().GetCharacterUsedVideos(CharacterNames::Robot), 1);
    EXPECT_EQ(Erasers(), 40);
    EXPECT_TRUE(Worn(CharacterNames::Robot, "Springs"));
    EXPECT_FALSE(icon->scratchByVideo);
    icon->ClearScratch();
    EXPECT_EQ(Erasers(), 40) << "the shown eraser charges nothing for a rewarded item";
    icon->scratchByVideo = true;  // as a fresh grid builds it from the icon template
    // Springs is worn by now, so the tap takes it off. The ad count stays at 1 although the icon
    // is marked for video again.
    icon->SelectItem();
    EXPECT_EQ(ads->shows, 1) << "an unlocked item asks for no second video";
    EXPECT_FALSE(Worn(CharacterNames::Robot, "Springs"));
}

TEST_F(ItemIconTest, PayingRefreshesTheEraserBalanceAndAMissingVideoSaysSoOverEverything) {
    Saved().AddCurrencyItem(CurrencyName::Eraser, 45);
    Open();
    ItemIconScript* lamp = Icon("Lamp");
    lamp->SelectItem();
    lamp->ClearScratch();
    Frames(1);
    CurrencyBalance* erasers = nullptr;
    // The screen can hold balances of several currencies, so the eraser one is picked by its
    // currency name.
    for (CurrencyBalance* balance : world().FindObjectsOfType<CurrencyBalance>())
        if (balance->currencyName == CurrencyName::Eraser) erasers = balance;
    ASSERT_NE(erasers, nullptr);
    // 45 less the price of 30. The label is read one frame after paying, without reopening the
    // screen.
    EXPECT_EQ(erasers->balanceText->text(), "15");
    ItemIconScript* jet = Icon("Jet");
    jet->scratchByVideo = true;
    // No video is available in this test, so the tap leads to the warning popup.
    jet->SelectItem();
    Frames(1);
    MessagePopup* popup = PluginManager::warningPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_FALSE(screen->panelTransformList.empty());
    // The last entry of the list is the panel on top, which is the one the back key closes.
    EXPECT_EQ(screen->panelTransformList.back().Get(), &popup->gameObject());
    PressBack();
    Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Back must close only the popup. If the popup were missing from the list, the same key press
    // could leave the screen.
    EXPECT_EQ(world().activeSceneName(), ItemSelectionScene::kName);
}

TEST_F(ItemIconTest, AVideoWatchedOnlyInPartUnlocksNothing) {
    ads->available = true;
    Open();
    ItemIconScript* icon = Icon("FanGlove");
    icon->scratchByVideo = true;
    icon->SelectItem();
    ads->done(false);
    Seconds(0.5f);
    EXPECT_FALSE(Saved().LoadUnLockedItem(CharacterNames::Robot, "FanGlove"));
    EXPECT_EQ(Saved().GetCharacterUsedVideos(CharacterNames::Robot), 0);
    // With no wait running, the unlock is refused and not just still to come.
    EXPECT_FALSE(icon->IsRoutineRunning(icon->rewardWait));
}

}  // namespace
}  // namespace skyrun::test
