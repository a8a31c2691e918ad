// The menu's panel stack with the daily reward, its popup and the rate request: each closes on
// its own, Escape closes the top one, and world taps wait only while something is open.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/economy/SavedDataFixture.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/widgets/WarningPopup.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class MainMenuPanelsTest : public test::AppFixture, public test::SavedDataScope {
protected:
    // All panels start hidden, and the links between menu, reward and popup are in place before
    // the first frame runs the menu. The rate handler is replaced by one that records each answer,
    // so a test can tell an answer from a plain close.
    MainMenuPanelsTest() {
        menu = world().CreateObject("Menu")->AddComponent<MainMenuManager>();
        menu->settingPanel = Panel("Settings");
        menu->quitMessage = Panel("Quit");
        menu->rateReviewRequest = Panel("Rate");
        daily = Panel("Daily Reward")->AddComponent<DailyRewardManager>();
        popup = Panel("Popup")->AddComponent<WarningPopup>();
        daily->warningPopup = popup;
        menu->dailyRewardManager = daily;
        menu->handleRateReview = [this](int answer) { answers.push_back(answer); };
        Frames(1);
    }
    GameObject* Panel(const char* name) {
        GameObject* panel = world().CreateObject(name);
        panel->SetActive(false);
        return panel;
    }
    // The press takes effect in the frame that follows, so each call closes at most one panel.
    void Escape() {
        input.KeyPress(Key::Escape);
        Frames(1);
    }
    // Raw pointers in stacking order, bottom first, so that back() is the top panel and whole
    // stacks can be compared.
    std::vector<GameObject*> Stack() const {
        std::vector<GameObject*> open;
        for (const Ref<GameObject>& panel : menu->PanelTransformList()) open.push_back(panel.Get());
        return open;
    }

    MainMenuManager* menu = nullptr;
    DailyRewardManager* daily = nullptr;
    WarningPopup* popup = nullptr;
    std::vector<int> answers;
};

TEST_F(MainMenuPanelsTest, ClosingTheDailyRewardLeavesThePanelUnderIt) {
    menu->ShowSettingsPanel();
    menu->ShowDailyRewardPanel();
    popup->gameObject().SetActive(true);
    daily->showWarningPanel();
    // Settings, reward and popup, from the bottom up; without all three open, the check after
    // closing would prove little.
    ASSERT_EQ(Stack().size(), 3u);
    menu->HideDailyRewardPanel();
    EXPECT_EQ(Stack(), std::vector<GameObject*>{menu->settingPanel.Get()})
        << "only the reward and its popup leave";
}

// Each press removes one entry from the top: three open, then reward over settings, then settings
// alone, then none.
TEST_F(MainMenuPanelsTest, EscapeClosesTheTopPanelFirst) {
    menu->ShowSettingsPanel();
    menu->ShowDailyRewardPanel();
    popup->gameObject().SetActive(true);
    daily->showWarningPanel();
    Escape();
    EXPECT_EQ(Stack().back(), &daily->gameObject()) << "the popup went first";
    Escape();
    EXPECT_EQ(Stack(), std::vector<GameObject*>{menu->settingPanel.Get()});
    Escape();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MainMenuPanelsTest, TheRatePanelLeavesTheStackHoweverItCloses) {
    menu->ShowRateRequestPanel();
    EXPECT_TRUE(menu->AnyPanelOpen());
    menu->RateRequestClosed();
    EXPECT_FALSE(menu->AnyPanelOpen()) << "its own buttons free the world taps";
    // Closing through the panel's own buttons reports nothing here; only the Escape path below
    // sends an answer, so the list ends up with the single 1.
    EXPECT_TRUE(answers.empty());
    menu->ShowRateRequestPanel();
    Escape();
    EXPECT_FALSE(menu->AnyPanelOpen());
    EXPECT_FALSE(menu->rateReviewRequest->activeSelf());
    EXPECT_EQ(answers, std::vector<int>{1}) << "Escape is remind-me-later";
}

}  // namespace
}  // namespace skyrun
