/*
 * Checks that the developer hooks reach whichever ads and rating services are installed. Install
 * fills the static plugin slots with services that write to one shared list, a component in the
 * test world is then told to act, and the list shows which calls arrived and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/AdsManager.h"
#include "game/services/PluginManager.h"
#include "game/services/TestPluginsManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Notes what the developer hooks ask of the ads and rating services.
class NotingAds final : public IAdsPlugin {
public:
    explicit NotingAds(std::vector<std::string>& notes) : notes_(notes) {}
    void ShowBanner() override {}
    void ShowRewardedAds(BoolAction, BoolAction) override {}
    void ShowTestingSuite() override { notes_.push_back("suite"); }
    bool IsRewardedAdAvailable() override { return false; }
    void requestRewardedAd() override { notes_.push_back("request"); }

private:
    std::vector<std::string>& notes_;
};

class NotingRating final : public IStoreRating {
public:
    explicit NotingRating(std::vector<std::string>& notes) : notes_(notes) {}
    void RequestStoreReview() override { notes_.push_back("review"); }

private:
    std::vector<std::string>& notes_;
};

class DeveloperServiceHooksTest : public test::AppFixture {
protected:
    DeveloperServiceHooksTest() { PluginManager::Reset(); }
    // The reset runs in the destructor body, while the notes list that the installed services
    // refer to still exists.
    ~DeveloperServiceHooksTest() override { PluginManager::Reset(); }

    void Install(TargetAppstore store) {
        // Constructing the registry sets the store and fills the slots with that store's services,
        // so the noting ones go in afterwards or they would be replaced. The registry object can
        // end with this function because the slots are static.
        PluginManager registry(store);
        PluginManager::SetAdsPlugin(std::make_unique<NotingAds>(notes));
        PluginManager::SetStoreRatingPlugin(std::make_unique<NotingRating>(notes));
    }

    std::vector<std::string> notes;
};

TEST_F(DeveloperServiceHooksTest, TheAdsSuiteOpensOnlyForAppstoreAndGooglePlay) {
    auto* ads = world().CreateObject("Ads")->AddComponent<AdsManager>();
    for (int store = 0; store < kTargetAppstoreCount; ++store) {
        notes.clear();
        Install(static_cast<TargetAppstore>(store));
        ads->showAdsSuite();
        // Relies on Appstore and GooglePlay being values 0 and 1 of the enum. Another store placed
        // ahead of them would break this check.
        EXPECT_EQ(notes.size(), store < 2 ? 1u : 0u) << store;
    }
}

TEST_F(DeveloperServiceHooksTest, PluginTestsReachTheInstalledServices) {
    Install(TargetAppstore::Charkhoone);
    auto* tests = world().CreateObject("Tests")->AddComponent<TestPluginsManager>();
    tests->TestRequestRewardedAd();
    tests->TestRating();
    // This call and the next leave no note: NotingAds has no video ready and writes nothing when
    // asked to show one, and Install sets no push notification service.
    tests->TestShowRewardedAd();
    tests->PresentLocalNotification();
    EXPECT_EQ(notes, (std::vector<std::string>{"request", "review"}));
}

}  // namespace
}  // namespace skyrun
