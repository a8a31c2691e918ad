// The daily reward as a panel of the real main menu: offered by itself when due or opened from
// its world button (the same panel either way), paid once per date, closed on its own after a
// payment, and taken off the panel stack without the panels under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyFixture.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/save/DataStorage.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/session/GameSession.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {
namespace {

// Loads the real menu scene over saved data and a clock the test can advance, then reads the
// panel, the menu's panel stack and the saved balances. The constructor stores reward day 0 and a
// session time before any scene loads. A test then sets up its saved state, usually moves the
// clock with NextDay, and calls Open, which fills the menu and manager pointers that the other
// helpers dereference. Calling Open again stands for coming back to the menu, with saved data and
// session flags kept from before. Input arrives as touches and keys, or by invoking a button's
// handler directly.
class MainMenuDailyRewardTest : public test::EconomyFixture {
protected:
    // Both session flags affect whether a reward is offered or paid, so they are cleared before a
    // scene can read them.
    MainMenuDailyRewardTest() {
        Screen::SetSize(1280, 720);
        Session().dailyRewardCollected = false;
        Session().firstSession = false;
        // The first session: day 0 stored with the install time.
        Saved().SaveCurrentRewardDay(0);
        // A test that opens the menu without NextDay stays on the date of this stored time, so
        // nothing is due by date; the first-session test relies on that.
        Saved().SaveLastSessionTime(TimeStamp::Now());
        MainMenuScene::Register();
    }
    // Collecting sets dailyRewardCollected and one test sets firstSession; clearing both here
    // keeps them from reaching whatever runs next.
    ~MainMenuDailyRewardTest() override {
        Session().dailyRewardCollected = false;
        Session().firstSession = false;
    }
    // Returns void because the ASSERT macros return from the function they stand in. The pointers
    // are looked up after each load, so the helpers work on the current menu and not on the one
    // before it.
    void Open() {
        ASSERT_TRUE(world().LoadSceneNow(MainMenuScene::kName));
        Frames(90);  // the swoop settles
        menu = world().FindObjectOfType<MainMenuManager>();
        ASSERT_NE(menu, nullptr);
        manager = menu->dailyRewardManager.Get();
        ASSERT_NE(manager, nullptr);
    }
    // Moves the clock by whole 24-hour steps, so NextDay(5) adds 120 hours. It does not touch the
    // open menu; each test follows it with Open so that the new date is seen at load.
    void NextDay(int days = 1) { clock.Advance(std::chrono::hours(24 * days)); }
    int Coins() const { return Saved().GetCurrencyBalance(CurrencyName::KiroCoin); }
    int Erasers() const { return Saved().GetCurrencyBalance(CurrencyName::Eraser); }
    GameObject* Panel() const { return &manager->gameObject(); }
    bool PanelUp() const { return Panel()->activeSelf(); }
    bool CollectShown() const { return manager->collectButtons->activeSelf(); }
    // Bottom panel first, the latest opened at the back. Turning the Refs into plain pointers lets
    // a test compare the whole stack, order included, with one EXPECT_EQ.
    std::vector<GameObject*> Stack() const {
        std::vector<GameObject*> open;
        for (const Ref<GameObject>& panel : menu->PanelTransformList()) open.push_back(panel.Get());
        return open;
    }
    // A press and release on the world object `name`, as a finger does it.
    void Tap(const char* name) {
        // The world position is projected at the moment of the tap, so the camera must have
        // settled. Press and release use the same point, which keeps the gesture from counting as
        // a drag, and each gets its own frame to be noticed.
        const Vec3 at =
            Camera::main()->WorldToScreenPoint(world().Find(name)->transform().position());
        input.TouchDown(0, {at.x, at.y});
        Frames(1);
        input.TouchUp(0, {at.x, at.y});
        Frames(1);
    }
    void Escape() {
        input.KeyPress(Key::Escape);
        Frames(1);
    }
    // Invokes the click handler without a touch, so it works even when the button is hidden or
    // covered. A payment refused after Press is therefore refused by the handler and not by the
    // layout. The path is taken from the panel's Box child.
    void Press(const char* button) {
        Panel()
            ->transform()
            .Find("Box/" + std::string(button))
            ->gameObject()
            .GetComponent<Button>()
            ->onClick.Invoke();
    }
    // The cast gives null if the manager's popup is of another type; the tests dereference the
    // result at once.
    WarningPopup* Popup() const { return dynamic_cast<WarningPopup*>(manager->warningPopup.Get()); }

    MainMenuManager* menu = nullptr;
    DailyRewardManager* manager = nullptr;
};

TEST_F(MainMenuDailyRewardTest, OfferedAndOpenedPathsPushTheSamePanel) {
    NextDay();
    Open();
    ASSERT_TRUE(PanelUp()) << "offered by itself on a later date";
    EXPECT_EQ(Stack(), std::vector<GameObject*>{Panel()});
    EXPECT_EQ(menu->dailyRewardPanel.Get(), Panel());
    EXPECT_TRUE(CollectShown());
    // Escape takes the panel off the stack, while the object stays active until its hide animation
    // is over, hence the wait before both are checked.
    Escape();
    Seconds(0.5f);
    EXPECT_FALSE(PanelUp()) << "its hide animation ends by hiding it";
    EXPECT_TRUE(Stack().empty());
    // World objects ignore taps while a panel is open, so this tap also proves that the stack was
    // really emptied.
    Tap("DailyReward Button");
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Stack(), std::vector<GameObject*>{Panel()}) << "the button opens the same panel";
    EXPECT_TRUE(CollectShown()) << "still due: nothing was collected";
}

TEST_F(MainMenuDailyRewardTest, CollectingPaysTheDayAndClosesThePanel) {
    NextDay();
    Open();
    EXPECT_EQ(manager->currentDayText->text(), "Day 1");
    EXPECT_EQ(manager->currentRewardText->text(), "600 Coins");
    EXPECT_EQ(manager->rewardImage->sprite(), manager->coinSprite);
    const auto rewardReminders = [this] {
        return std::ranges::count_if(notifications.Pending(), [](const Notification& n) {
            return n.id == PushNotificationInitializer::NOTIFICATION_TYPE_DAILY_REWARD;
        });
    };
    // Drops reminders that are already pending, so the count of 1 after the collect can come from
    // that collect alone.
    PushNotificationInitializer::CancelNotificationsOfType(
        PushNotificationInitializer::NOTIFICATION_TYPE_DAILY_REWARD);
    Press("Today/Collect Buttons/Collect");
    EXPECT_EQ(rewardReminders(), 1) << "the next reminder is set";
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 1);
    EXPECT_EQ(Saved().GetLastSessionTime(), 0);
    EXPECT_TRUE(Session().dailyRewardCollected);
    EXPECT_TRUE(PanelUp()) << "the day is checked off first";
    // The extra half second covers the hide animation that starts once the delay after payment has
    // run out.
    Seconds(DailyRewardManager::kCloseAfterPayment + 0.5f);
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(Stack().empty()) << "world taps work again";
}

TEST_F(MainMenuDailyRewardTest, ASecondCollectOnTheSameDayPaysNothing) {
    NextDay();
    Open();
    // The first call pays 600; the repeated plain collect and the video collect must both leave
    // the balance there.
    manager->GiveReward(false);
    manager->GiveReward(false);
    manager->GiveReward(true);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(CollectShown());
    // The paid panel has to close by itself first, or the tap on the world button would be
    // ignored.
    Seconds(2.0f);
    Tap("DailyReward Button");
    ASSERT_TRUE(PanelUp());
    EXPECT_FALSE(CollectShown()) << "the path and a note to come back";
    EXPECT_TRUE(manager->comeBackNote->activeSelf());
    // Right after the tap the animator may still hold the trigger or may already have entered the
    // state; either one shows day 0 as checked off.
    EXPECT_TRUE(manager->transforms[0]->IsName("Collected") ||
                manager->transforms[0]->IsTriggerSet("collected"));
    manager->GiveReward(false);
    // Loads the menu afresh on the same date, so the refusal has to come from kept data and not
    // from the old manager object. The collect after it is refused with the panel down as well.
    Open();  // back to the menu later that day
    EXPECT_FALSE(PanelUp()) << "not offered again";
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 1);
}

TEST_F(MainMenuDailyRewardTest, OpenedAgainWhileItClosesItStaysOpen) {
    NextDay();
    Open();
    manager->GiveReward(false);
    // The payment has already scheduled a close. Closing by hand and reopening must cancel it, or
    // it would shut the panel the player has just opened.
    Press("Close");  // before the panel closes by itself
    Seconds(0.4f);
    ASSERT_FALSE(PanelUp());
    Tap("DailyReward Button");
    // Waits past the moment at which the first payment's own close would have fallen due.
    Seconds(DailyRewardManager::kCloseAfterPayment + 0.5f);
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Stack(), std::vector<GameObject*>{Panel()});
    EXPECT_EQ(Coins(), 600);
}

TEST_F(MainMenuDailyRewardTest, ClosingTakesOffOnlyThePanelAndItsPopup) {
    // Reaching this round count makes the rating request open too, which puts a foreign panel
    // between the reward panel and its popup.
    Saved().SetCurrentPlayedRound(MainMenuScene::kRoundsBeforeRating);
    NextDay();
    Open();
    ASSERT_EQ(Stack(), (std::vector<GameObject*>{Panel(), menu->rateReviewRequest.Get()}))
        << "the rating request opens over the offered reward";
    manager->GiveReward(true);  // no video: the popup says so
    ASSERT_EQ(Stack().back(), &Popup()->gameObject());
    // The stack is now reward, rating request, popup. Closing has to remove the first and the last
    // and leave the middle one, so popping from the top would not do.
    Press("Close");
    // Checked before another frame runs: the stack changes at once, while the objects are hidden
    // only after their animations.
    EXPECT_EQ(Stack(), std::vector<GameObject*>{menu->rateReviewRequest.Get()});
    Seconds(0.5f);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Popup()->gameObject().activeSelf());
    EXPECT_TRUE(menu->rateReviewRequest->activeSelf());
}

TEST_F(MainMenuDailyRewardTest, EscapeClosesThePopupThenThePanelThenAsksToQuit) {
    NextDay();
    Open();
    manager->GiveReward(true);
    ASSERT_TRUE(Popup()->gameObject().activeSelf());
    // Each Escape acts on the top of the stack alone: first the popup, then the panel, and with
    // nothing open it brings up the quit question.
    Escape();
    Seconds(0.5f);
    EXPECT_FALSE(Popup()->gameObject().activeSelf());
    EXPECT_TRUE(PanelUp());
    Escape();
    Seconds(0.5f);
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(Stack().empty());
    Escape();
    EXPECT_TRUE(menu->quitMessage->activeSelf());
}

TEST_F(MainMenuDailyRewardTest, FirstSessionOfferOnlyOnTheStoresThatMakeIt) {
    // The store that makes no offer comes last on purpose: the collect after the loop runs on the
    // manager left by that case.
    const struct {
        TargetAppstore store;
        bool offered;
    } cases[] = {{TargetAppstore::Tarvino_Android, true},
                 {TargetAppstore::Tarvino_iOS, true},
                 {TargetAppstore::GooglePlay, false}};
    Session().firstSession = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        Session().targetAppStore = c.store;
        Open();
        EXPECT_EQ(PanelUp(), c.offered);
        if (c.offered) {
            EXPECT_TRUE(CollectShown());
        }
    }
    // With no offer made and no later date reached, a direct collect must pay nothing and must not
    // use up the day.
    manager->GiveReward(false);
    Session().targetAppStore = TargetAppstore::Tarvino_Android;
    Open();
    EXPECT_EQ(Coins(), 0) << "nothing due on GooglePlay's first day";
    EXPECT_TRUE(PanelUp());
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
    Open();
    EXPECT_FALSE(PanelUp()) << "until it is collected";
}

TEST_F(MainMenuDailyRewardTest, EraserDaysSeventhDayAndSkippedDays) {
    // Saved days count from 0, so 1 is the second day, which pays erasers.
    Saved().SaveCurrentRewardDay(1);
    NextDay();
    Open();
    EXPECT_EQ(manager->currentRewardText->text(), "200 Erasers");
    EXPECT_EQ(manager->rewardImage->sprite(), manager->eraserSprite);
    manager->GiveReward(false);
    EXPECT_EQ(Erasers(), 200);

    // Overwrites the day the collect has just advanced; index 6 is the last of the cycle and is
    // shown as Day 7.
    Saved().SaveCurrentRewardDay(6);
    NextDay(5);  // skipped days do not reset the cycle
    Open();
    EXPECT_EQ(manager->currentDayText->text(), "Day 7");
    manager->GiveReward(false);
    // The earlier collect paid in erasers, so the coin balance is the seventh day's amount alone.
    EXPECT_EQ(Coins(), 25000);
    // The saved day rests at 7, one past the last index, until the menu opens on a later date and
    // wraps it to 0.
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 7);
    NextDay();
    Open();
    EXPECT_EQ(manager->currentDayText->text(), "Day 1");
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 0);
}

TEST_F(MainMenuDailyRewardTest, VideoCollectPaysDoubleOnceWatched) {
    ads->available = true;
    NextDay();
    Open();
    EXPECT_EQ(manager->multiplyButtonText->text(), "Collect 2x");
    Press("Today/Collect Buttons/Collect Video");
    ASSERT_TRUE(Popup()->gameObject().activeSelf());
    EXPECT_EQ(Popup()->titleText->text(), "2x Daily Reward");
    // The popup's button starts the video; the payment waits for FinishVideo, and the second press
    // must not start another one.
    Popup()->button1->onClick.Invoke();
    Popup()->button1->onClick.Invoke();  // a second press while the video plays
    EXPECT_EQ(ads->shows, 1);
    FinishVideo(true);
    // 600 for day 0 times the video multiplier of 2.
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 1);
    Seconds(DailyRewardManager::kCloseAfterPayment + 0.5f);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Popup()->gameObject().activeSelf());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MainMenuDailyRewardTest, VideoMissingOrClosedEarlyPaysNothingAndKeepsThePlainCollect) {
    NextDay();
    Open();
    // With no video to show, the same popup serves as a notice with an OK button. Once one is
    // available, the next call offers it again.
    manager->GiveReward(true);
    EXPECT_EQ(Popup()->messageText->text(),
              "No video is available right now. Please try again later.");
    EXPECT_EQ(Popup()->button1Text->text(), "OK");
    ads->available = true;
    manager->GiveReward(true);
    Popup()->button1->onClick.Invoke();
    // A video closed early leaves coins and day untouched, so the plain collect further down still
    // pays its 600.
    FinishVideo(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 0);
    EXPECT_TRUE(PanelUp());
    manager->GiveReward(false);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(MainMenuDailyRewardTest, TheDaysBeforeTodayAreCheckedOffAndTodayIsNot) {
    for (const int today : {0, 3, 6}) {
        SCOPED_TRACE(today);
        Saved().SaveCurrentRewardDay(today);
        NextDay();
        Open();
        // Refreshes the path, then two frames let the animators reach their states. With today at
        // 3, days 0 to 2 must be in Collected and day 3 onward must not.
        manager->ShowDailyReward(false);
        Frames(2);
        for (int day = 0; day < DailyRewardManager::kDays; ++day)
            EXPECT_EQ(manager->transforms[static_cast<std::size_t>(day)]->IsName("Collected"),
                      day < today)
                << "day " << day;
    }
}

TEST_F(MainMenuDailyRewardTest, APlainCollectWhileTheVideoRunsPaysNothing) {
    ads->available = true;
    NextDay();
    Open();
    Press("Today/Collect Buttons/Collect Video");
    Popup()->button1->onClick.Invoke();
    ASSERT_EQ(ads->shows, 1);
    // Pressed while the video's result is open. Paying here would advance the day and let the
    // finished video pay on top: 600 and 1200 instead of 1200.
    Press("Today/Collect Buttons/Collect");
    EXPECT_EQ(Coins(), 0) << "the video's payment is still to come";
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 0);
    FinishVideo(true);
    EXPECT_EQ(Coins(), 1200) << "the day is paid once, doubled";
    EXPECT_EQ(Saved().GetCurrentRewardDay(), 1);
}

TEST(DailyRewardDays, DaysOutsideTheCyclePayNothingInCoins) {
    // Built without a scene, as the amount and type lookups need none. Valid indexes run from 0 to
    // 6; on either side the amount is 0, and 7 falls back to the coin currency.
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
