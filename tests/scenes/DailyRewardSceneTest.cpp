/*
 * Drives the daily reward panel with a stored day counter, a stored session time and a clock that
 * is moved by hand. The constructor stores the state of a first session, a test shifts the clock
 * or the counter, and Open then loads the scene so that a new manager works from those values.
 * Changes to the counter or the date therefore come before Open. GiveReward collects, plainly or
 * through a video, and the result is read back from the stored balances and counter.
 */
#include "game/scenes/DailyRewardScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardManager.h"
#include "game/economy/DataStorage.h"
#include "game/economy/EconomyFixture.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/frontend/WarningPopup.h"

namespace skyrun {
namespace {

using namespace std::chrono_literals;

class DailyRewardSceneTest : public test::EconomyFixture {
protected:
    DailyRewardSceneTest() {
        // This flag is static and outlives both the scene and the test, so a collection in an
        // earlier test would still be marked here.
        DailyRewardManager::dailyRewardCollected = false;
        // The first session: day 0 stored with the install time.
        DataStorage::SaveCurrentRewardDay(0);
        // With the session stored as now, no reward is due until NextDay moves the clock.
        DataStorage::SaveLastSessionTime(TimeStamp::Now());
        DailyRewardScene::Register();
    }
    void Open() {
        // Each load builds a new manager, so the pointer is looked up again and one kept from
        // before is stale. A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(world().LoadSceneNow(DailyRewardScene::kName));
        Frames(2);
        manager = world().FindObjectOfType<DailyRewardManager>();
        ASSERT_NE(manager, nullptr);
    }
    void NextDay(int days = 1) { clock.Advance(std::chrono::hours(24 * days)); }
    int Coins() const { return DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin); }
    int Erasers() const { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }
    bool CollectShown() const { return manager->collectButtons->activeSelf(); }
    // Opens the panel on the next date and collects plainly.
    void CollectNextDay() {
        NextDay();
        Open();
        manager->GiveReward(false);
    }

    DailyRewardManager* manager = nullptr;
};

// The stored counter starts at 0 while the label starts at 1: counter 0 shows "Day 1" and pays
// 600, and collecting moves it to 1. Collecting also sets the stored session time to 0 and leaves
// one notification pending.
TEST_F(DailyRewardSceneTest, SecondDayPaysTheFirstRewardAndAdvances) {
    NextDay();
    Open();
    EXPECT_TRUE(CollectShown());
    EXPECT_EQ(manager->currentDayText->text(), "Day 1");
    EXPECT_EQ(manager->currentRewardText->text(), "600 Coins");
    EXPECT_EQ(manager->rewardImage->sprite(), manager->coinSprite) << "a coin day shows the coin";
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
    EXPECT_EQ(DataStorage::GetLastSessionTime(), 0);
    EXPECT_TRUE(DailyRewardManager::dailyRewardCollected);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].id, PushNotificationInitializer::NOTIFICATION_TYPE_DAILY_REWARD);
}

TEST_F(DailyRewardSceneTest, EraserDayShowsTheEraser) {
    // Counter 1 is the second day of the cycle, the first one that pays in erasers.
    DataStorage::SaveCurrentRewardDay(1);
    NextDay();
    Open();
    EXPECT_EQ(manager->currentRewardText->text(), "200 Erasers");
    EXPECT_EQ(manager->rewardImage->sprite(), manager->eraserSprite);
    manager->GiveReward(false);
    EXPECT_EQ(Erasers(), 200);
}

TEST_F(DailyRewardSceneTest, DoublePressAndReopeningOnTheSameDatePayOnce) {
    NextDay();
    Open();
    manager->GiveReward(false);
    manager->GiveReward(false);
    // The video route is refused as well once the day is collected, so the three calls pay 600 in
    // total.
    manager->GiveReward(true);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(CollectShown());
    Open();  // from the menu entry again, later that day
    EXPECT_FALSE(CollectShown());
    // Two frames after loading, the animator may have reached the state or may still hold the
    // trigger; either one marks the day as collected.
    EXPECT_TRUE(manager->transforms[0]->IsName("Collected") ||
                manager->transforms[0]->IsTriggerSet("collected"));
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
}

// The panel opens on the date of the stored session, so even a direct call to GiveReward must pay
// nothing.
TEST_F(DailyRewardSceneTest, BeforeTheRewardIsDueThereIsNothingToCollect) {
    Open();
    EXPECT_FALSE(CollectShown());
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 0);
}

// Counter 6 pays 25000 and moves to 7, one past the cycle of 0 to 6. It goes back to 0 when the
// panel opens on a later date, not at the moment of collecting.
TEST_F(DailyRewardSceneTest, SeventhDayPaysTheTopPrizeAndTheCycleStartsAgain) {
    DataStorage::SaveCurrentRewardDay(6);
    CollectNextDay();
    EXPECT_EQ(Coins(), 25000);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 7);
    NextDay();
    Open();
    EXPECT_EQ(manager->currentDayText->text(), "Day 1");
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0);
}

// Progress follows collections, not dates. Two collections bring 600 coins and 200 erasers and
// leave the counter at 2, so after five days away the panel shows "Day 3" and pays 2000 coins.
TEST_F(DailyRewardSceneTest, SkippedDaysDoNotResetTheCycle) {
    CollectNextDay();
    CollectNextDay();
    NextDay(5);
    Open();
    EXPECT_EQ(manager->currentDayText->text(), "Day 3");
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600 + 2000);
    EXPECT_EQ(Erasers(), 200);
}

TEST_F(DailyRewardSceneTest, VideoCollectPaysDoubleOnceWatched) {
    ads->available = true;
    NextDay();
    Open();
    EXPECT_EQ(manager->multiplyButtonText->text(), "Collect 2x");
    // Asking for the video only opens the popup; its button starts the video, and the payment
    // waits for the video to finish.
    manager->GiveReward(true);
    auto* popup = world().FindObjectOfType<WarningPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "2x Daily Reward");
    popup->button1->onClick.Invoke();
    popup->button1->onClick.Invoke();  // a second press while the video plays
    EXPECT_EQ(ads->shows, 1);
    FinishVideo(true);
    // 600 * 2, paid once, and the counter moves by one day as with a plain collection.
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 1);
}

TEST_F(DailyRewardSceneTest, VideoMissingOrClosedEarlyPaysNothingAndKeepsThePlainCollect) {
    NextDay();
    Open();
    // With no video available the same popup turns into a notice with an OK button.
    manager->GiveReward(true);
    auto* popup = world().FindObjectOfType<WarningPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageText->text(),
              "No video is available right now. Please try again later.");
    EXPECT_EQ(popup->button1Text->text(), "OK");
    ads->available = true;
    manager->GiveReward(true);
    popup->button1->onClick.Invoke();
    // Closing the video early leaves the balance and the counter as they were, so the plain
    // collection afterwards still pays the full 600.
    FinishVideo(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(DataStorage::GetCurrentRewardDay(), 0);
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(DailyRewardSceneTest, BackKeyClosesThePopupFirstThenLeaves) {
    NextDay();
    Open();
    manager->GiveReward(true);  // no video: the popup opens
    auto* popup = world().FindObjectOfType<WarningPopup>();
    ASSERT_NE(popup, nullptr);
    input.KeyPress(Key::Escape);
    // Half a second is enough for the popup to close. The scene must still be the same then, which
    // shows that the first press was used up by the popup.
    Frames(30);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(world().activeSceneName(), DailyRewardScene::kName);
    input.KeyPress(Key::Escape);
    Frames(40);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST(DailyRewardDays, DaysOutsideTheCyclePayNothingInCoins) {
    // No scene or fixture is needed, as the reward table answers by index alone. 7 is the value
    // the counter holds after the seventh collection, so it has to give 0 and not read past the
    // table.
    DailyRewardManager manager;
    EXPECT_EQ(manager.GetDayRewardAmount(7), 0);
    EXPECT_EQ(manager.GetDayRewardType(7), CurrencyName::KiroCoin);
    EXPECT_EQ(manager.GetDayRewardAmount(-1), 0);
    EXPECT_EQ(manager.GetDayRewardAmount(6), 25000);
    EXPECT_EQ(manager.GetDayRewardType(5), CurrencyName::Eraser);
    EXPECT_EQ(manager.videoMultiplier, 2);
}

}  // namespace
}  // namespace skyrun
