// The main menu's ties to the outside services: the leaderboard and achievements buttons, the
// rate-request panel and its answers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/platform/fakes/RecordingActivityStarter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenuButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/save/PrefsNames.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/CafeBazaarRatingPlugin.h"
#include "game/services/EmptySocialPlugin.h"
#include "game/services/GameServicesPanel.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/services/RatingAddresses.h"
#include "game/services/ReviewManager.h"
#include "game/services/SilentSocialPlugin.h"
#include "game/templates/GameServicesPanelTemplate.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Counts the views asked of it; everything else is dropped.
class CountingSocial final : public SilentSocialPlugin {
public:
    // The log is held by reference, so it has to outlive this plugin. The fixture owns the vector
    // and resets PluginManager in its destructor body, before its own members are destroyed.
    explicit CountingSocial(std::vector<std::string>& calls) : calls_(calls) {}
    void ShowLeaderboardUI() override { calls_.push_back("leaderboard"); }
    void ShowAchievementsUI() override { calls_.push_back("achievements"); }

private:
    std::vector<std::string>& calls_;
};

// A store client that is missing in a way the platform reports by throwing.
class ThrowingRating final : public IStoreRating {
public:
    void RequestStoreReview() override { throw std::runtime_error("no store client"); }
};

// Every integer written, in order, over an in-memory store.
class WriteLog final : public IPreferenceStore {
public:
    int GetInt(std::string_view k, int d) override { return store.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return store.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override {
        return store.GetString(k, d);
    }
    void SetInt(std::string_view k, int v) override {
        // The log grows on each call, even when the value is unchanged, so a repeated write shows
        // up as a second entry. DeleteAll empties the store but leaves this log alone, which is
        // why tests clear writes themselves before the step they measure.
        writes.emplace_back(std::string(k), v);
        store.SetInt(k, v);
    }
    void SetFloat(std::string_view k, float v) override { store.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { store.SetString(k, v); }
    bool HasKey(std::string_view k) override { return store.HasKey(k); }
    void DeleteKey(std::string_view k) override { store.DeleteKey(k); }
    void DeleteAll() override { store.DeleteAll(); }

    // Filters the log by key and keeps the order of writing. Comparing the result with {0}
    // therefore proves a single write of 0, where reading the stored value would show just the
    // last one.
    std::vector<int> WritesOf(std::string_view key) const {
        std::vector<int> values;
        for (const auto& [k, v] : writes)
            if (k == key) values.push_back(v);
        return values;
    }

    MemoryPreferenceStore store;
    std::vector<std::pair<std::string, int>> writes;
};

class MainMenuServicesTest : public test::AppFixture {
protected:
    MainMenuServicesTest() {
        Screen::SetSize(1280, 720);
        Time::SetTimeScale(1.0f);
        PluginManager::Reset();
        Platform::SetPrefs(&prefs);
        MainMenuScene::Register();
    }
    ~MainMenuServicesTest() override {
        Time::SetTimeScale(1.0f);
        PluginManager::Reset();
    }

    // Constructing a PluginManager selects the store, and the static setter then puts the counting
    // plugin over whatever that set up. With countingSocial false, the social service stays as the
    // store's setup left it. The single frame lets the loaded scene start before a test looks at
    // it.
    void OpenMenu(TargetAppstore store, bool countingSocial = true) {
        PluginManager registry(store);
        if (countingSocial) PluginManager::SetSocialPlugin(std::make_unique<CountingSocial>(calls));
        world().LoadSceneNow(MainMenuScene::kName);
        Frames(1);
    }
    // Triggers the action directly instead of sending a touch, so position and overlap play no
    // part. Objects with a Button get their click event, and the rest go to MainMenuButton::Act,
    // which picks the action by object name. A failed ASSERT_NE leaves this helper but not the
    // calling test.
    void Press(const char* name) {
        GameObject* object = world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        if (auto* button = object->GetComponent<Button>())
            button->onClick.Invoke();
        else
            MainMenuButton::Act(*world().FindObjectOfType<MainMenuManager>(), name);
    }
    // The panel is looked up through the menu, since lookups by name find only active objects.
    GameObject* Panel() {
        auto* menu = world().FindObjectOfType<MainMenuManager>();
        return menu ? menu->rateReviewRequest.Get() : nullptr;
    }
    bool Shown(const char* name) {
        // An inactive object is not found by name, so hidden and absent both give false here.
        GameObject* object = world().Find(name);
        return object && object->activeInHierarchy();
    }
    // Counts 60 frames to a second and rounds to the nearest frame: 6.9 s gives 414 frames and 0.2
    // s gives 12.
    void RealSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    PlatformFakes fakes;
    WriteLog prefs;
    std::vector<std::string> calls;
};

TEST_F(MainMenuServicesTest, SocialButtonsCallTheirViewsExceptOnTarvinoAndroid) {
    OpenMenu(TargetAppstore::GooglePlay);
    Press("Leaderboard Button");
    Press("Achievements Button");
    EXPECT_EQ(calls, (std::vector<std::string>{"leaderboard", "achievements"}));

    calls.clear();
    // The counting plugin is installed for this store as well, so an empty log means the buttons
    // held back the call, not that there was nothing to receive it.
    OpenMenu(TargetAppstore::Tarvino_Android);
    Press("Leaderboard Button");
    Press("Achievements Button");
    EXPECT_TRUE(calls.empty());
}

// One back key closes the leaderboard or achievements view and nothing else.
TEST_F(MainMenuServicesTest, EscapeOnAServicesViewOnlyClosesTheView) {
    GameServicesPanelTemplate::Register();
    OpenMenu(TargetAppstore::GooglePlay);
    auto* menu = world().FindObjectOfType<MainMenuManager>();
    for (int view = 0; view < 2; ++view) {
        SCOPED_TRACE(view == 0 ? "leaderboard" : "achievements");
        ASSERT_NE(view == 0 ? GameServicesPanel::ShowScores({}) : GameServicesPanel::ShowAchievements({}),
                  nullptr);
        // The view gets two frames to come up before the key arrives, and the sixty after it leave
        // room for both the closing and any late reaction of the menu to the same key.
        Frames(2);
        input.KeyPress(Key::Escape);
        Frames(60);
        EXPECT_EQ(world().FindObjectOfType<GameServicesPanel>(), nullptr) << "the view closed";
        EXPECT_FALSE(menu->AnyPanelOpen()) << "and the quit question stayed away";
    }
}

TEST_F(MainMenuServicesTest, WithTheEmptySocialServiceTheButtonsAreHidden) {
    OpenMenu(TargetAppstore::Amazon, false);
    EXPECT_EQ(world().Find("Leaderboard Button"), nullptr);
    EXPECT_EQ(world().Find("Achievements Button"), nullptr);
    // Shows that the menu did load, so the two null lookups above are about those buttons and not
    // about an empty scene.
    EXPECT_NE(world().Find("Go Button"), nullptr);
}

TEST_F(MainMenuServicesTest, ThePanelOpensAfterEnoughRoundsUntilAnsweredForGood) {
    struct Case {
        const char* what;
        int rounds;
        int displayed;
        bool rated;
        bool opens;
    } cases[] = {
        {"new player", 2, 0, false, false},
        {"enough rounds", 3, 0, false, true},
        {"asked to remind later", 9, 0, false, true},
        {"said never", 9, 1, false, false},
        {"rated", 9, 0, true, false},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty store, otherwise the answer saved by the row before would
        // decide this one. The rounds and answers are written before OpenMenu because the panel's
        // state is checked right after the load.
        prefs.DeleteAll();
        Saved().SetCurrentPlayedRound(c.rounds);
        prefs.SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, c.displayed);
        Saved().SaveRateRequestStatus(c.rated);
        OpenMenu(TargetAppstore::GooglePlay);
        EXPECT_EQ(Panel()->activeSelf(), c.opens) << c.what;
    }
}

TEST_F(MainMenuServicesTest, EscapeWithThePanelOnTopActsAsRemindLater) {
    // Five rounds are past the three from which the panel opens by itself.
    Saved().SetCurrentPlayedRound(5);
    OpenMenu(TargetAppstore::GooglePlay);
    ASSERT_TRUE(Panel()->activeSelf());
    // Drops the writes made while setting up and opening, so that what remains comes from the key
    // alone.
    prefs.writes.clear();
    input.KeyDown(Key::Escape);
    Frames(1);
    input.KeyUp(Key::Escape);
    Frames(30);
    EXPECT_FALSE(Panel()->activeSelf()) << "closed through its hide animation";
    EXPECT_EQ(prefs.WritesOf(PrefsNames::STORE_REVIEW_DISPLAYED), (std::vector<int>{0}));
    EXPECT_FALSE(Saved().LoadRateRequestStatus());
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(MainMenuServicesTest, RemindLaterWritesZeroAndNeverWritesOne) {
    for (const auto& [button, value] : {std::pair{"Rating/Later", 0}, std::pair{"Rating/Never", 1}}) {
        prefs.DeleteAll();
        Saved().SetCurrentPlayedRound(5);
        OpenMenu(TargetAppstore::GooglePlay);
        prefs.writes.clear();
        Press(button);
        Frames(30);
        // Exactly one write is expected: 0 for later, which lets the panel come back, and 1 for
        // never, which keeps it shut.
        EXPECT_EQ(prefs.WritesOf(PrefsNames::STORE_REVIEW_DISPLAYED), std::vector<int>{value})
            << button;
        EXPECT_FALSE(Panel()->activeSelf()) << button;
        EXPECT_FALSE(Saved().LoadRateRequestStatus()) << button;
        EXPECT_TRUE(fakes.urlOpener.Opened().empty()) << button;
    }
}

TEST_F(MainMenuServicesTest, RateNowWhilePausedShowsTheDoneButtonAfterSevenRealSeconds) {
    Saved().SetCurrentPlayedRound(5);
    OpenMenu(TargetAppstore::GooglePlay);
    // Game time is stopped once the menu is open, so the wait below can end only if it is counted
    // in unscaled time.
    Time::SetTimeScale(0.0f);
    Press("Rating/Rate Now");
    EXPECT_EQ(fakes.urlOpener.Opened(),
              std::vector<std::string>{std::string(RatingAddresses::GOOGLE_PLAY)});
    EXPECT_TRUE(Saved().LoadRateRequestStatus());
    EXPECT_EQ(prefs.GetInt(PrefsNames::STORE_REVIEW_DISPLAYED, -1), 1);
    EXPECT_FALSE(Shown("Answers"));
    EXPECT_TRUE(Shown("Please Wait"));
    // 414 frames stop just short of the seven seconds, and the 12 that follow bring the total to
    // 426, or 7.1 s, so the switch is pinned between the two checks.
    RealSeconds(6.9f);
    EXPECT_FALSE(Shown("Done"));
    RealSeconds(0.2f);
    EXPECT_TRUE(Shown("Done"));
    EXPECT_FALSE(Shown("Please Wait"));
    Press("Done");
    Frames(30);
    EXPECT_FALSE(Panel()->activeSelf());

    Time::SetTimeScale(1.0f);
    // No frame runs between this call and the checks, so activating the panel must itself bring
    // back the answers and hide the button left from the last showing.
    Panel()->SetActive(true);
    EXPECT_TRUE(Shown("Answers")) << "each showing starts with the answers";
    EXPECT_FALSE(Shown("Done"));
}

TEST_F(MainMenuServicesTest, RateNowWhereNothingCanRateKeepsTheAnswerButNotAsRated) {
    struct Case {
        const char* what;
        TargetAppstore store;
        bool throws;
    } cases[] = {
        {"no in-app rating", TargetAppstore::Morvex, false},
        {"App Store prompt unused", TargetAppstore::Appstore, false},
        {"Cafe Bazaar client missing", TargetAppstore::CafeBazaar, false},
        {"store call throws", TargetAppstore::GooglePlay, true},
    };
    for (const Case& c : cases) {
        prefs.DeleteAll();
        Saved().SetCurrentPlayedRound(5);
        OpenMenu(c.store);
        // The throwing plugin goes in after the menu has opened, so the menu has to look the
        // rating service up at the press for this row to reach it.
        if (c.throws) PluginManager::SetStoreRatingPlugin(std::make_unique<ThrowingRating>());
        Press("Rating/Rate Now");
        EXPECT_EQ(prefs.GetInt(PrefsNames::STORE_REVIEW_DISPLAYED, -1), 1) << c.what;
        // The flag follows c.throws: it stays false where the store offers no way to ask, but is
        // true where a request was attempted and threw. In all four rows the displayed value is 1,
        // so the panel does not ask again.
        EXPECT_EQ(Saved().LoadRateRequestStatus(), c.throws) << c.what;
        RealSeconds(7.1f);
        // The wait has to reach its end even when the request failed, or the player would be left
        // with a panel that cannot be closed by its button.
        EXPECT_TRUE(Shown("Done")) << c.what;
    }
}

TEST(CafeBazaarRatingPluginTest, OpensTheClientsReviewScreenWhenItIsInstalled) {
    RecordingActivityStarter activities;
    CafeBazaarRatingPlugin rating(activities);
    EXPECT_FALSE(rating.CanRequestReview());
    // The client is added after the plugin was built and already asked once, so the plugin must
    // query the starter on each call and not remember the first answer.
    activities.installed.insert(std::string(RatingAddresses::CAFE_BAZAAR_PACKAGE));
    EXPECT_TRUE(rating.CanRequestReview());
    rating.RequestStoreReview();
    // Stops the test before the indexing below if nothing was started.
    ASSERT_EQ(activities.started.size(), 1u);
    EXPECT_EQ(activities.started[0].action, "android.intent.action.EDIT");
    EXPECT_EQ(activities.started[0].data, RatingAddresses::CAFE_BAZAAR_REVIEW);
    EXPECT_EQ(activities.started[0].package, RatingAddresses::CAFE_BAZAAR_PACKAGE);
}

}  // namespace
}  // namespace skyrun
