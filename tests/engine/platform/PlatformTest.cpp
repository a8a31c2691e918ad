/*
 * Checks the static Platform accessors in two states: with nothing installed, when default
 * services answer, and with PlatformFakes alive, when the same accessors lead to fakes that record
 * each call. The fakes serve from their construction to the end of their scope, and then the
 * defaults return. The last test covers the rule that decides which addresses a URL opener hands
 * on.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/platform/fakes/RecordingUrlOpener.h"

namespace skyrun {
namespace {

TEST(Platform, EveryServiceWorksWithoutSetUp) {
    Platform::Prefs().SetInt("coins", 5);
    EXPECT_EQ(Platform::Prefs().GetInt("coins"), 5);
    EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 100);
    EXPECT_FALSE(Platform::Localization().CurrentLanguage().empty());
    LogCapture quiet;
    EXPECT_EQ(Platform::Localization().Translate("No/Such Key"), "No/Such Key");
    // These three calls have no result to check; it is enough that they run without any set-up.
    Platform::Analytics().LogEvent("Level Start", {{"level", 1}});
    Platform::Haptics().Play(HapticFeedback::Medium);
    Platform::Share().ShareFile("shared img.png", "Gorvik: Skyrun", "text");
    EXPECT_TRUE(Platform::UrlOpener().Open("https://example.org/"));
    Notification n;
    n.id = 1;
    Platform::Notifications().Send(n);
    Platform::Notifications().Cancel(1);
    // The cancel must have reached the default list, which also leaves nothing behind in it.
    EXPECT_TRUE(Platform::Notifications().Pending().empty());
}

TEST(Platform, FakesAreInstalledForTheirLifetimeAndRecordEverything) {
    IAnalytics* defaultAnalytics = &Platform::Analytics();
    {
        // The fake localization translates from this table, so A/B reads Hallo once German is
        // chosen.
        PlatformFakes fakes(PhraseTable::Parse("Key,English,German\nA/B,Hello,Hallo\n", "test"));
        Platform::Prefs().SetInt("coins", 9);
        Platform::Localization().SetCurrentLanguage("German");
        Platform::Analytics().LogEvent("Purchase Character", {{"character", "Robot"}});
        Platform::Haptics().Play(HapticFeedback::Success);
        Platform::Share().ShareFile("a.png", "subject", "text");
        Platform::UrlOpener().Open("http://example.org");
        // Set on the fake and read through Platform, the other way round from the calls above,
        // because the game only reads these settings.
        fakes.remoteSettings.Set("FreeCoinsByVideo", 1);

        EXPECT_EQ(fakes.prefs.GetInt("coins"), 9);
        EXPECT_EQ(Platform::Localization().Translate("A/B"), "Hallo");
        ASSERT_EQ(fakes.analytics.Events().size(), 1u);
        EXPECT_EQ(fakes.analytics.Events()[0].name, "Purchase Character");
        EXPECT_EQ(fakes.haptics.Played(), std::vector<HapticFeedback>{HapticFeedback::Success});
        ASSERT_EQ(fakes.share.Requests().size(), 1u);
        EXPECT_EQ(fakes.share.Requests()[0].subject, "subject");
        EXPECT_EQ(fakes.urlOpener.Opened(), std::vector<std::string>{"http://example.org"});
        EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 1);
    }
    EXPECT_EQ(&Platform::Analytics(), defaultAnalytics);
    // The 1 belonged to the fake and went with it, so the caller's fallback of 100 is returned
    // again.
    EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 100);
}

TEST(UrlOpener, OnlyPlainWebAddressesAreHandedOn) {
    // The scheme may be in capitals. Refused are other schemes, an address without a host, and
    // blanks or line breaks anywhere, even before the scheme.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://play.example.com/store/apps/details?id=gorvik", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/Page", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=gorvik", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
        {" https://example.org", false},
        {"", false},
    };
    RecordingUrlOpener opener;
    LogCapture capture;
    int refused = 0;
    for (const auto& [url, allowed] : cases) {
        // Both the rule and the opener are asked, so an opener that did not apply the rule would
        // be noticed.
        EXPECT_EQ(IUrlOpener::IsWebAddress(url), allowed) << url;
        EXPECT_EQ(opener.Open(url), allowed) << url;
        refused += allowed ? 0 : 1;
    }
    // Of the 13 addresses 3 are allowed and 10 refused, so 3 are recorded as opened and 10
    // warnings are logged, one for each refusal.
    EXPECT_EQ(opener.Opened().size(), cases.size() - refused);
    EXPECT_EQ(capture.CountWarnings(), refused);
}

}  // namespace
}  // namespace skyrun
