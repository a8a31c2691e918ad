/*
 * Plays the prize wheel scene from opening to payout and checks the wait between spins, the lever,
 * the reward, the saved data, the reminder and the way back to the menu. A test sets the saved
 * spin time and the remote wait first; Open then loads the scene and fills the two pointers the
 * tests work through. The lever is pulled by its drag methods or by touches, and frames are
 * stepped until reachSnapTarget turns true again. Frames and the test clock are separate: stepping
 * frames animates the scene, while the countdown needs clock.Advance as well.
 */
#include "game/scenes/SpinnerScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyFixture.h"
#include "game/rewards/SpinnerHandleScript.h"
#include "game/rewards/SpinnerScript.h"
#include "game/rewards/SpinnerSlotItem.h"
#include "game/save/DataStorage.h"
#include "game/services/PushNotificationInitializer.h"

#include "support/PixelCount.h"

namespace skyrun {
namespace {

using namespace std::chrono_literals;
using test::CountColor;

class SpinnerSceneTest : public test::EconomyFixture {
protected:
    // Call it once the saved time and remote values are in place. With no saved spin time the
    // scene stores the current one and so starts locked. A test may call it again: both pointers
    // are then looked up in the newly loaded scene.
    void Open() {
        SpinnerScene::Register();
        ASSERT_TRUE(world().LoadSceneNow(SpinnerScene::kName));
        Frames(2);
        spinner = world().FindObjectOfType<SpinnerScript>();
        ASSERT_NE(spinner, nullptr);
        lever = spinner->spinnerHandle.Get();
        ASSERT_NE(lever, nullptr);
        Seconds(1.1f);  // the lever section comes in after a second
    }
    std::string TimeLabel() const { return lever->spinnerTimeText->text(); }
    // Counts back from the test clock, so under the default three-hour wait 4h means ready and 1h
    // leaves 02:00:00. Saved before Open it takes the place of the first-visit wait; saved later,
    // the running lever picks it up within a second.
    void LastSpunAgo(std::chrono::seconds ago) {
        Saved().SaveLastSpinTime(TimeStamp::FromInstant(clock.now() - ago));
    }
    // Pulls the lever by its drag events, then lets the machine run until it has paid.
    void PullAndRun() {
        lever->StartDrag(600.0f);
        lever->DragHandle(100.0f);
        lever->EndDrag();
        Seconds(0.8f);  // the pull, the character's animation and its StartMachine event
        // The flag is also true when no spin has begun, so the 0.8 s above must pass first or this
        // loop would end at once. The limit is 1800 frames, 30 s at 60 a second; a wheel that has
        // not stopped by then leaves the flag false for the test to catch.
        for (int frame = 0; frame < 60 * 30 && !spinner->reachSnapTarget; ++frame) Frames(1);
        Frames(1);
    }

    // Both point into the loaded scene and are not owned here; they are null until Open has run.
    SpinnerScript* spinner = nullptr;
    SpinnerHandleScript* lever = nullptr;
};

TEST_F(SpinnerSceneTest, FirstVisitStartsAFullWaitAndShowsThreeHours) {
    Open();
    EXPECT_TRUE(Has("last_spin_time"));
    EXPECT_EQ(TimeLabel(), "03:00:00");
    EXPECT_FALSE(lever->isReady);
    // The clock stood still through the frames of Open, hence the full 03:00:00 above. Now it
    // moves one second, and the frames that follow let the label catch up.
    clock.Advance(1s);
    Seconds(1.0f);
    EXPECT_EQ(TimeLabel(), "02:59:59");
}

TEST_F(SpinnerSceneTest, WaitRunningOutMakesTheLeverReadyWithinASecond) {
    // Leaves 2 s of the wait, so the 3 s added below run past its end.
    LastSpunAgo(3h - 2s);
    Open();
    EXPECT_FALSE(lever->isReady);
    clock.Advance(3s);
    Seconds(1.0f);
    EXPECT_TRUE(lever->isReady);
    EXPECT_EQ(lever->spinnerTimeText->phraseKey(), "Spinner/Ready");
}

// One remote wait in seconds, with what a skip right after a first visit leaves of it. The label
// is compared only when the lever is still locked, so the ready case leaves it empty.
struct SkipCase {
    int remoteWait;
    bool readyAfterSkip;
    const char* label;
};

class SpinnerSkipTest : public SpinnerSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SpinnerSkipTest, ASkipMovesTheLastSpinThreeHoursBack) {
    remote.Set("Spinner_wait_seconds", GetParam().remoteWait);
    ads->available = true;
    Open();
    // The first visit has just saved the current time, and the skip moves that back three hours. A
    // wait of 3600 s is then long over, while one of 14400 s, four hours, has one hour left.
    lever->SkipSpinnerTimer();
    FinishVideo(true);
    Frames(1);
    EXPECT_EQ(lever->isReady, GetParam().readyAfterSkip);
    if (!GetParam().readyAfterSkip) {
        EXPECT_EQ(TimeLabel(), GetParam().label);
    }
    // The event is sent for the watched video, whether or not the skip was enough to make the
    // lever ready.
    EXPECT_EQ(Count("Watch Video Ad", "Skip Spinner Reward"), 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, SpinnerSkipTest,
                         ::testing::Values(SkipCase{3600, true, ""},
                                           SkipCase{14400, false, "01:00:00"}));

TEST_F(SpinnerSceneTest, SkipVideoClosedEarlyLeavesTheWait) {
    ads->available = true;
    Open();
    lever->SkipSpinnerTimer();
    // The same steps as a successful skip except for this false, so the unchanged label shows that
    // the saved time moves only for a video watched to its end.
    FinishVideo(false);
    Frames(1);
    EXPECT_FALSE(lever->isReady);
    EXPECT_EQ(TimeLabel(), "03:00:00");
}

TEST_F(SpinnerSceneTest, RemoteWaitThatIsNotPositiveIsRefused) {
    remote.Set("Spinner_wait_seconds", 0);
    Open();
    EXPECT_EQ(lever->waitSeconds, SpinnerHandleScript::kDefaultWaitSeconds);
    EXPECT_FALSE(lever->isReady) << "a zero wait would give a free spin";
}

TEST_F(SpinnerSceneTest, LeverAskedBeforeItIsEnabledStillWaits) {
    GameObject* object = world().CreateObject("Lever");
    // Switched off before the component is added, so the script's own start-up has not run when
    // SetSpinnerTime is called. The default wait must therefore hold without it.
    object->SetActive(false);
    auto* early = object->AddComponent<SpinnerHandleScript>();
    early->SetSpinnerTime();
    EXPECT_EQ(early->waitSeconds, SpinnerHandleScript::kDefaultWaitSeconds);
    EXPECT_GT(early->spinnerSecondsRemained, 0) << "a wait of 0 would give a free spin";
}

TEST_F(SpinnerSceneTest, PullBeforeTheWaitRefusesButKeepsTheLeverAndCountdown) {
    Open();
    // The same pull as in PullAndRun, but with the full first-visit wait still to go. The refusal
    // shows in the error haptic, and reachSnapTarget stays true because the wheel never leaves its
    // resting state.
    lever->StartDrag(600.0f);
    lever->DragHandle(100.0f);
    lever->EndDrag();
    Seconds(0.5f);
    EXPECT_TRUE(lever->myAnimator->IsName("Shown")) << "the lever section stays in";
    EXPECT_TRUE(spinner->reachSnapTarget) << "no spin";
    EXPECT_FALSE(spinner->isSpinStarted);
    EXPECT_EQ(haptics.Played().back(), HapticFeedback::Error);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 0);
}

class SpinnerSpinTest : public SpinnerSceneTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SpinnerSpinTest, WheelEndsCentredOnTheNearestSlotAndPaysIt) {
    // Seeded before Open, so that random draws made while the scene is built repeat as well as
    // those of the spin.
    Random::Seed(GetParam());
    LastSpunAgo(4h);
    Open();
    ASSERT_TRUE(lever->isReady);
    PullAndRun();
    ASSERT_TRUE(spinner->reachSnapTarget);
    SpinnerSlotItem* paid = spinner->PaidSlot();
    ASSERT_NE(paid, nullptr);
    const float wheelX = spinner->wheel->anchoredPosition().x;
    const float marker = spinner->wheelSnapPoint->anchoredPosition().x;
    // Slots are children of the wheel's coordinates: a slot's place on screen is its own x plus
    // the wheel's x. The paid slot must land on the marker itself, not just near it.
    EXPECT_FLOAT_EQ(paid->rectTransform->anchoredPosition().x + wheelX, marker);
    for (const Ref<SpinnerSlotItem>& slot : spinner->slotItems)
        if (slot.Get() != paid) {
            // No other slot comes within 100 units of the marker, so which slot is nearest is
            // never in doubt.
            EXPECT_GT(std::abs(slot->rectTransform->anchoredPosition().x + wheelX - marker),
                      100.0f);
        }
    const LootItemsClass reward = paid->Reward();
    const int coins = Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
    const int erasers = Saved().GetCurrencyBalance(CurrencyName::Eraser);
    // The balances start at zero, so the reward's own currency must equal its value and the other
    // must still be 0. This catches a payment made twice or in the wrong currency.
    EXPECT_EQ(coins, reward.lootType == LootItemType::Score ? reward.lootValue : 0);
    EXPECT_EQ(erasers, reward.lootType == LootItemType::Eraser ? reward.lootValue : 0);
    EXPECT_EQ(Count("Spinner Machine", "Result"), 1);
    Seconds(1.4f);
    EXPECT_TRUE(spinner->currentPanelTransform) << "the reward panel follows 1.3 s later";
    EXPECT_FALSE(spinner->isSpinStarted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpinnerSpinTest, ::testing::Values(1u, 7u, 42u));

TEST_F(SpinnerSceneTest, ASpinsTimeAndRewardReachTheDiskInOneCommitWhenTheWheelStops) {
    LastSpunAgo(4h);
    Open();
    const std::string before = prefs.GetString("last_spin_time");
    lever->StartDrag(600.0f);
    lever->DragHandle(100.0f);
    lever->EndDrag();
    Seconds(0.8f);
    // While the wheel races nothing is saved: a crash now loses neither the spin nor a reward.
    EXPECT_EQ(prefs.GetString("last_spin_time"), before);
    // Taken after the pull, so commits made while opening the scene do not count. The rise of
    // exactly one at the stop means that the spin time and the reward share a commit; saved apart,
    // they would give two.
    const int commits = prefs.SyncCount();
    for (int frame = 0; frame < 60 * 30 && !spinner->reachSnapTarget; ++frame) Frames(1);
    ASSERT_TRUE(spinner->reachSnapTarget);
    EXPECT_NE(prefs.GetString("last_spin_time"), before);
    EXPECT_NEAR(Saved().GetSpinTime(), 0.0, 40.0);
    EXPECT_EQ(prefs.SyncCount(), commits + 1) << "the time and the reward land together";
}

TEST_F(SpinnerSceneTest, ASpinLocksTheLeverAndItsReminderFollowsTheWait) {
    remote.Set("Spinner_wait_seconds", 3600);
    LastSpunAgo(4h);
    Open();
    PullAndRun();
    EXPECT_FALSE(lever->isReady);
    EXPECT_NEAR(Saved().GetSpinTime(), 0.0, 1.0);
    std::vector<Notification> pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 1u);
    // An exact comparison works because the clock does not move while frames run. The wait comes
    // from the remote 3600 s, not from the default three hours.
    EXPECT_EQ(pending[0].fireTime, clock.now() + 1h);
    // A second spin after the next wait leaves one spinner reminder still.
    clock.Advance(2h);
    // Lets the reward panel come in, 1.3 s after the stop, before it is hidden; the lever section
    // then needs its own second to return.
    Seconds(1.5f);
    spinner->HideRewardPanel();
    spinner->ShowHandleSection();
    Seconds(1.1f);
    ASSERT_TRUE(lever->isReady);
    PullAndRun();
    pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, PushNotificationInitializer::NOTIFICATION_TYPE_SPINNER);
    EXPECT_EQ(pending[0].fireTime, clock.now() + 1h);
}

TEST_F(SpinnerSceneTest, BackKeyIsIgnoredWhileSpinningAndLeavesOtherwise) {
    LastSpunAgo(4h);
    Open();
    lever->StartDrag(600.0f);
    lever->DragHandle(100.0f);
    lever->EndDrag();
    Seconds(1.0f);
    ASSERT_FALSE(spinner->reachSnapTarget);
    // Called directly, so the refusal has to come from GoMainMenu and not from a disabled button.
    spinner->GoMainMenu();
    Seconds(1.0f);
    EXPECT_EQ(world().activeSceneName(), SpinnerScene::kName);
    for (int frame = 0; frame < 60 * 30 && !spinner->reachSnapTarget; ++frame) Frames(1);
    Seconds(1.5f);
    // The reward panel is up by now, yet this call leaves at once. The Escape key goes another way
    // and closes the panel first, as a later test shows.
    spinner->GoMainMenu();
    Seconds(0.6f);
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(SpinnerSceneTest, AnEraserSlotPaysErasersNotCoins) {
    LastSpunAgo(4h);
    Open();
    lever->StartDrag(600.0f);
    lever->DragHandle(100.0f);
    lever->EndDrag();
    Seconds(0.8f);
    ASSERT_FALSE(spinner->reachSnapTarget) << "the wheel races";
    // Wherever the wheel stops, the slot there is an eraser slot.
    const LootItemsClass eraser = LootItemsClass::FromRoll(0.5f);
    ASSERT_EQ(eraser.lootType, LootItemType::Eraser);
    // Swapped while the wheel is already turning, so the payout must come from what the slot holds
    // when the wheel stops, not from something settled at the pull.
    for (const Ref<SpinnerSlotItem>& slot : spinner->slotItems) slot->lootItems = {eraser};
    for (int frame = 0; frame < 60 * 30 && !spinner->reachSnapTarget; ++frame) Frames(1);
    ASSERT_TRUE(spinner->reachSnapTarget);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), eraser.lootValue);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 0);
    EXPECT_EQ(spinner->rewardDescription->text(),
              std::to_string(eraser.lootValue) + " Erasers");
    EXPECT_EQ(spinner->rewardIcon->sprite(), "ui/eraser");
    EXPECT_EQ(Count("Spinner Machine", "Result"), 1);
}

TEST_F(SpinnerSceneTest, BackDuringTheRewardsLeadInStaysThenClosesThePanelBeforeLeaving) {
    LastSpunAgo(4h);
    Open();
    PullAndRun();
    ASSERT_TRUE(spinner->reachSnapTarget);
    ASSERT_FALSE(spinner->currentPanelTransform) << "the reward panel comes 1.3 s later";
    input.KeyPress(Key::Escape);
    // About 1.02 s after the stop, still short of the panel's 1.3 s. The half second further down
    // takes it past that point.
    Seconds(1.0f);
    EXPECT_EQ(world().activeSceneName(), SpinnerScene::kName) << "Back in the lead-in is ignored";
    Seconds(0.5f);
    ASSERT_TRUE(spinner->currentPanelTransform);
    input.KeyPress(Key::Escape);
    Seconds(1.0f);
    EXPECT_EQ(world().activeSceneName(), SpinnerScene::kName) << "the first Back closes the panel";
    EXPECT_FALSE(spinner->currentPanelTransform);
    input.KeyPress(Key::Escape);
    Seconds(0.6f);
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

// A phone player has only fingers: Back answers a tap whether the spinner is locked or ready,
// and the lever follows a finger dragged down from its head.
class SpinnerFingerTest : public SpinnerSceneTest {
protected:
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the size of
    // the rectangle.
    Vec2 CentreOf(const RectTransform& rect) const {
        Vec3 corners[4];
        rect.GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void FingerTap(Vec2 at) {
        input.TouchDown(0, at);
        Frames(1);
        input.TouchUp(0, at);
        Frames(1);
    }
    // Moves in 20 equal steps with a frame after each, as a real finger would: a drag of 500 goes
    // 25 at a time. A single jump would not show that the lever follows.
    void FingerDrag(Vec2 from, Vec2 to) {
        input.TouchDown(0, from);
        Frames(1);
        for (int step = 1; step <= 20; ++step) {
            input.TouchMove(0, from + (to - from) * (static_cast<float>(step) / 20.0f));
            Frames(1);
        }
        input.TouchUp(0, to);
        Frames(1);
    }
};

TEST_F(SpinnerFingerTest, BackAnswersATapLockedOrReady) {
    // With the three-hour wait, 1h is a locked spinner and 4h a ready one. Each round loads the
    // scene again after the last one ended in the menu.
    for (const auto ago : {1h, 4h}) {
        SCOPED_TRACE(ago.count());
        LastSpunAgo(ago);
        Open();
        FingerTap(CentreOf(*world().Find("Back")->GetComponent<RectTransform>()));
        Seconds(0.6f);
        Frames(2);
        EXPECT_EQ(world().activeSceneName(), "Main Menu");
    }
}

TEST_F(SpinnerFingerTest, TheLeverFollowsAFingerDownAndSpins) {
    LastSpunAgo(4h);
    Open();
    Seconds(0.5f);  // the lever panel slides in
    const Vec2 head = CentreOf(*lever->handleHead);
    // Screen y grows upwards, so the subtraction pulls down, by the same 500 as the drag from 600
    // to 100 in the other tests.
    FingerDrag(head, head - Vec2{0.0f, 500.0f});
    Seconds(1.0f);
    EXPECT_FALSE(spinner->reachSnapTarget) << "the wheel races after a pull by finger";
}

TEST_F(SpinnerFingerTest, ALockedSpinnerSaysHowLongToWait) {
    LastSpunAgo(1h);
    Open();
    const Text* hint = world().Find("Hint")->GetComponent<Text>();
    EXPECT_EQ(hint->phraseKey(), "Spinner/Locked");
    EXPECT_EQ(TimeLabel(), "02:00:00");
    // Exactly three hours leaves nothing of the wait, and that already counts as ready. The scene
    // stays open, so the hint must change while it runs.
    LastSpunAgo(3h);
    Seconds(1.0f);
    EXPECT_EQ(hint->phraseKey(), "Spinner/Pull") << "once ready, the hint asks for the pull";
}

TEST_F(SpinnerSceneTest, DrawsTheMachineAndThenTheRewardPanel) {
    if (!app.render().StartOffscreen(960, 540)) GTEST_SKIP() << "no offscreen renderer here";
    Random::Seed(3);
    LastSpunAgo(4h);
    Open();
    const CapturedImage ready = app.render().CaptureFrame();
    EXPECT_GT(CountColor(ready, 0x5B, 0xA4, 0xE6, 40), 20000) << "the blue machine, dimmed";
    lever->StartDrag(600.0f);
    lever->DragHandle(100.0f);
    lever->EndDrag();
    Seconds(2.0f);
    const CapturedImage racing = app.render().CaptureFrame();
    for (int frame = 0; frame < 60 * 30 && !spinner->reachSnapTarget; ++frame) Frames(1);
    Seconds(2.0f);
    const CapturedImage paid = app.render().CaptureFrame();
    // Compared with the racing frame because the machine may itself hold some pixels of this
    // colour; only the increase belongs to the note. The 2 s run after the stop cover the panel's
    // 1.3 s delay.
    EXPECT_GT(CountColor(paid, 0xFF, 0xFD, 0xF6, 2), CountColor(racing, 0xFF, 0xFD, 0xF6, 2) + 5000)
        << "the reward note";
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR")) {
        ready.SavePng((std::filesystem::path(out) / "spinner_ready.png").string());
        racing.SavePng((std::filesystem::path(out) / "spinner_racing.png").string());
        paid.SavePng((std::filesystem::path(out) / "spinner_paid.png").string());
    }
}

}  // namespace
}  // namespace skyrun
