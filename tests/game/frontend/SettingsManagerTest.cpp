// The settings panel as a player steps it: volumes on the menus' mixers and in the saved data,
// graphics quality with the vignette, the language cycle per store and first-launch defaults.
#include "game/session/GameSession.h"
#include "game/settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/EnumNames.h"
#include "game/save/DataStorage.h"
#include "game/save/PrefsNames.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/startup/Initialize.h"
#include "game/templates/MenuPanels.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using Section = DataStorage::SettingSections;

class SettingsManagerTest : public test::AppFixture {
protected:
    // Session flags and plugin state outlive a single test, so both are put into a known state
    // here and the destructor clears up what a test such as the first-session one changed.
    SettingsManagerTest() {
        PluginManager::Reset();
        Session().firstSession = Session().developerBuild = false;
    }
    ~SettingsManagerTest() override {
        Session().firstSession = false;
        PluginManager::Reset();
    }

    // Adds a new settings object on every call and points `settings` at the newest. The image and
    // the vignette are attached before the frame runs, so the manager has them when it starts;
    // stored values that a test wants read must be saved before this call.
    SettingsManager& Open() {
        GameObject* object = world().CreateObject("Settings");
        settings = object->AddComponent<SettingsManager>();
        settings->sfxVolumeImage = object->AddComponent<Image>();
        settings->vignetteEffect = object->AddComponent<VignetteEffect>();
        Frames(1);
        return *settings;
    }
    float Level(const char* mixer, const char* parameter) {
        float level = 0.0f;
        EXPECT_TRUE(app.audio().Mixer(mixer)->GetFloat(parameter, level));
        return level;
    }
    float SfxLevel() { return Level(SettingsManager::kSfxMixer, SettingsManager::kSfxParameter); }
    // A running total since the fixture was built, so tests compare it with an earlier count or
    // with the presses made so far.
    int Haptics() const { return static_cast<int>(fakes.haptics.Played().size()); }

    PlatformFakes fakes;
    SettingsManager* settings = nullptr;
};

TEST_F(SettingsManagerTest, VolumeWalksTheSixStepsDownToSilenceAndBack) {
    SettingsManager& panel = Open();
    // Seven presses for six steps: the volume goes from 1 to 5/6 and on down to 0, and the
    // repeated 0 shows that a press at silence stays there instead of going negative.
    const std::vector<float> down{5.0f / 6, 4.0f / 6, 3.0f / 6, 2.0f / 6, 1.0f / 6, 0.0f, 0.0f};
    for (float expected : down) {
        panel.DecreaseSFXVolume();
        EXPECT_FLOAT_EQ(panel.sfxVolume, expected);
        EXPECT_FLOAT_EQ(Saved().GetSettings(Section::SFX), expected);
        EXPECT_FLOAT_EQ(settings->sfxVolumeImage->fillAmount(), expected);
        // Zero needs its own branch, as log10(0) is minus infinity. Halfway, 3/6 gives 40 *
        // log10(0.5), about -12.04 dB, and the lowest audible step, 1/6, about -31.13 dB.
        const float rule = expected > 0 ? 40.0f * std::log10(expected) : -80.0f;
        EXPECT_NEAR(SfxLevel(), rule, 1e-3f) << "at " << expected;
    }
    // Six presses reach the top and the seventh must not pass it. The exact comparison below
    // matters because adding 1/6 repeatedly in floats can end slightly off 1.
    for (int step = 1; step <= 7; ++step) panel.IncreaseSFXVolume();
    EXPECT_EQ(panel.sfxVolume, 1.0f) << "the top step is exactly full volume";
    EXPECT_NEAR(SfxLevel(), 0.0f, 1e-4f);
}

// The lowest step sets what a reload of it sets, never the mixer's floor for one and an audible
// level for the other; a value between steps snaps, so nothing is left just above silence.
TEST_F(SettingsManagerTest, OneDecibelRuleBothWays) {
    Saved().SaveSettings(Section::SFX, 0.0f);
    SettingsManager& panel = Open();
    panel.IncreaseSFXVolume();
    const float stepped = SfxLevel();
    EXPECT_NEAR(stepped, 40.0f * std::log10(1.0f / 6), 1e-3f);
    // Moves the mixer to another level first, so the match below can only come from
    // ApplyStoredVolumes writing the saved 1/6 back as the same -31.13 dB.
    app.audio().Mixer(SettingsManager::kSfxMixer)->SetFloat(SettingsManager::kSfxParameter, 0.0f);
    SettingsManager::ApplyStoredVolumes();
    EXPECT_FLOAT_EQ(SfxLevel(), stepped);

    // Slightly more than 1/6 (0.1666667). Plain subtraction would leave about 0.0000002, a volume
    // above zero that looks silent, so the step has to snap to exactly 0. The field and the saved
    // value are set alike to keep the two in agreement.
    Saved().SaveSettings(Section::SFX, 0.1666669f);
    panel.sfxVolume = 0.1666669f;
    panel.DecreaseSFXVolume();
    EXPECT_EQ(panel.sfxVolume, 0.0f);
    EXPECT_EQ(SfxLevel(), -80.0f);
}

TEST_F(SettingsManagerTest, HapticOnlyWhenTheVolumeMoves) {
    SettingsManager& panel = Open();
    panel.IncreaseMusicVolume();
    EXPECT_EQ(Haptics(), 0) << "increase at full volume";
    EXPECT_EQ(Saved().GetSettings(Section::Music), 1.0f);
    panel.DecreaseMusicolume();
    EXPECT_EQ(Haptics(), 1);
    EXPECT_NEAR(Level(SettingsManager::kMusicMixer, SettingsManager::kMusicParameter),
                40.0f * std::log10(5.0f / 6), 1e-3f);
    // Set directly to reach silence without five more presses, each of which would add a haptic to
    // the count.
    panel.musicVolume = 0.0f;
    panel.DecreaseMusicolume();
    EXPECT_EQ(Haptics(), 1) << "decrease at silence";
}

TEST_F(SettingsManagerTest, StoredVolumesReachTheMixersAtStart) {
    Saved().SaveSettings(Section::Music, 0.5f);
    // 0.1 is under the lowest step of 1/6, so it loads as silence at -80 dB; the formula alone
    // would give 40 * log10(0.1) = -40 dB. The music's 0.5 follows the formula.
    Saved().SaveSettings(Section::SFX, 0.1f);
    Open();
    EXPECT_NEAR(Level(SettingsManager::kMusicMixer, SettingsManager::kMusicParameter), -12.04f,
                0.01f);
    EXPECT_EQ(SfxLevel(), -80.0f);
    // One step up from silence as an older version saved it: silent, and the bar shows so.
    Saved().SaveSettings(Section::SFX, 0.1666666f);
    SettingsManager::ApplyStoredVolumes();
    EXPECT_EQ(SfxLevel(), -80.0f);
    // A second panel is opened because the first read its volume when 0.1 was stored.
    EXPECT_EQ(Open().sfxVolume, 0.0f);
}

// No settings panel is opened by this test: the levels have to be set by Initialize within its
// first frame. The two stored values cover both branches of the rule, 0.5 by the formula and 0 by
// the floor.
TEST_F(SettingsManagerTest, StartUpAppliesTheStoredVolumesBeforeAnyMenu) {
    fakes.prefs.SetInt(PrefsNames::IS_FIRST_SESSION, 1);
    Saved().SaveSettings(Section::SFX, 0.5f);
    Saved().SaveSettings(Section::Music, 0.0f);
    world().CreateObject("Initialize")->AddComponent<Initialize>();
    Frames(1);
    EXPECT_NEAR(SfxLevel(), -12.04f, 0.01f) << "every screen's clicks go through this mixer";
    EXPECT_EQ(Level(SettingsManager::kMusicMixer, SettingsManager::kMusicParameter), -80.0f);
}

// Quality has two values, 0.5 for low with the vignette off and 1.0 for high with it on. Unlike a
// volume at its limit, an increase at high still gives a haptic, hence two after two presses.
TEST_F(SettingsManagerTest, GraphicsQualitySwitchesTheVignetteAndAlwaysSaves) {
    SettingsManager& panel = Open();
    EXPECT_EQ(panel.graphicsQuality, 0.5f) << "nothing stored reads low";
    EXPECT_FALSE(settings->vignetteEffect->enabled());
    panel.IncreaseGraphicsQuality();
    EXPECT_TRUE(settings->vignetteEffect->enabled());
    panel.IncreaseGraphicsQuality();
    EXPECT_EQ(Saved().GetSettings(Section::Graphics), 1.0f);
    EXPECT_EQ(Haptics(), 2) << "an increase at high still confirms";
    panel.ToggleGraphicsQuality();
    EXPECT_FALSE(settings->vignetteEffect->enabled());
    EXPECT_EQ(Saved().GetSettings(Section::Graphics), 0.5f);
}

// `graphics` is the quality expected after a first launch on `store`: 1.0 is high, 0.5 low.
struct FirstSessionCase {
    TargetAppstore store;
    float graphics;
};

class FirstSessionDefaultsTest : public SettingsManagerTest,
                                 public ::testing::WithParamInterface<FirstSessionCase> {};

TEST_P(FirstSessionDefaultsTest, HighGraphicsOnlyOnTheStoresThatStartHigh) {
    // Store and first-session flag are set before Open, since the defaults are chosen while the
    // panel starts.
    Session().targetAppStore = GetParam().store;
    Session().firstSession = true;
    EXPECT_EQ(Open().graphicsQuality, GetParam().graphics);
    EXPECT_TRUE(fakes.prefs.HasKey(PrefsNames::FIRST_SESSION_DEFAULT_SETTING));
    // The session still counts as the first when the panel reopens, so the stored key is what
    // holds the defaults back. The stores that start high prove it: a second write would turn this
    // 0.5 into 1.0 again.
    Saved().SaveSettings(Section::Graphics, 0.5f);
    Open();
    EXPECT_EQ(settings->graphicsQuality, 0.5f) << "the defaults are written once";
}

// The last argument names each instance after its store, so a failure shows the store and not an
// index.
INSTANTIATE_TEST_SUITE_P(Stores, FirstSessionDefaultsTest,
                         ::testing::Values(FirstSessionCase{TargetAppstore::Appstore, 1.0f},
                                           FirstSessionCase{TargetAppstore::Tarvino_iOS, 1.0f},
                                           FirstSessionCase{TargetAppstore::Tarvino_Android, 1.0f},
                                           FirstSessionCase{TargetAppstore::GooglePlay, 0.5f},
                                           FirstSessionCase{TargetAppstore::CafeBazaar, 0.5f}),
                         [](const auto& info) { return EnumName(info.param.store); });

TEST_F(SettingsManagerTest, LanguageCycleDependsOnTheStore) {
    struct Case {
        TargetAppstore store;
        std::vector<std::string> cycle;
    };
    // Each list begins with the language set before the panel opens and ends with the one the
    // cycle returns to. Four entries therefore mean three presses, and the ten for GooglePlay mean
    // nine.
    const std::vector<Case> cases{
        {TargetAppstore::Tarvino_Android,
         {"English", "ChineseSimplified", "ChineseTraditional", "English"}},
        {TargetAppstore::GooglePlay,
         {"English", "ChineseSimplified", "ChineseTraditional", "German", "Spanish", "French",
          "Italian", "Japanese", "Portuguese(Brazil)", "English"}},
    };
    for (const Case& c : cases) {
        Session().targetAppStore = c.store;
        fakes.localization.SetCurrentLanguage(c.cycle.front());
        SettingsManager& panel = Open();
        for (std::size_t i = 1; i < c.cycle.size(); ++i) {
            panel.NextLanguage();
            EXPECT_EQ(fakes.localization.CurrentLanguage(), c.cycle[i]) << "press " << i;
        }
    }
    // A name outside the store's cycle, or no name, restarts at English.
    EXPECT_EQ(SettingsManager::NextLanguageName("Persian", TargetAppstore::GooglePlay), "English");
    EXPECT_EQ(SettingsManager::NextLanguageName("", TargetAppstore::GooglePlay), "English");
}

TEST_F(SettingsManagerTest, TestingOptionsShowOnlyInDebugBuildsAndScheduleTheTestReminder) {
    Transform* strip = nullptr;
    // The debug build has to come last: `strip` keeps the value of the final pass, and the button
    // pressed after the loop belongs to that panel. In the other build the strip exists too but is
    // inactive.
    for (const bool debug : {false, true}) {
        Session().developerBuild = debug;
        settings = world().CreateObject("Settings")->AddComponent<SettingsManager>();
        GameObject* panel = MenuPanels::BuildSettings(world(), *settings, [] {});
        panel->SetActive(true);
        Frames(1);
        strip = panel->transform().Find("Testing Options");
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->gameObject().activeSelf(), debug);
    }
    // Taken before the press, so the measured delay is the 10 seconds plus whatever time the call
    // took, with one second of tolerance.
    const auto now = std::chrono::system_clock::now();
    strip->Find("Test Notification")->gameObject().GetComponent<Button>()->onClick.Invoke();
    const std::vector<Notification> pending = fakes.notifications.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, PushNotificationInitializer::NOTIFICATION_TYPE_TEST);
    EXPECT_EQ(pending[0].text, "SomeText");
    EXPECT_NEAR(std::chrono::duration<double>(pending[0].fireTime - now).count(), 10.0, 1.0);
}

// The comfort options: off on a fresh profile, each under its own key, saved when switched on
// the panel and shown as saved when it opens again; vibration off silences the panel's own
// confirmation too.
TEST_F(SettingsManagerTest, ComfortOptionsStartOffAndEachIsSavedUnderItsOwnKey) {
    struct Case {
        const char* toggle;
        ComfortOption option;
        std::string_view key;
    };
    // Vibration Off is switched last. Every option is checked to be off just before its own
    // switch, while those above it are already on, so two options sharing a key would fail here.
    const Case cases[] = {
        {"Reduce Shake", ComfortOption::ReduceShake, PrefsNames::REDUCE_SCREEN_SHAKE},
        {"Reduce Flashes", ComfortOption::ReduceFlashes, PrefsNames::REDUCE_FLASHES},
        {"Vibration Off", ComfortOption::VibrationOff, PrefsNames::VIBRATION_OFF},
    };
    // Builds a complete panel with a new manager, so its toggles show what was saved and not what
    // an earlier panel held.
    auto openPanel = [this] {
        settings = world().CreateObject("Settings")->AddComponent<SettingsManager>();
        GameObject* panel = MenuPanels::BuildSettings(world(), *settings, [] {});
        panel->SetActive(true);
        Frames(1);
        return panel;
    };
    GameObject* panel = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        EXPECT_FALSE(Saved().LoadComfortOption(c.option)) << "off by default";
        Transform* found = panel->transform().Find(std::string("Box/Comfort/") + c.toggle);
        ASSERT_NE(found, nullptr);
        Toggle* toggle = found->gameObject().GetComponent<Toggle>();
        EXPECT_FALSE(toggle->isOn());
        toggle->SetIsOn(true);
        EXPECT_EQ(fakes.prefs.GetInt(c.key), 1);
        EXPECT_TRUE(Saved().LoadComfortOption(c.option));
    }
    // Counted once vibration is off, so any haptic from the next switch would raise it.
    const int heard = Haptics();
    panel->transform()
        .Find("Box/Comfort/Reduce Flashes")
        ->gameObject()
        .GetComponent<Toggle>()
        ->SetIsOn(false);
    EXPECT_EQ(Haptics(), heard) << "vibration is off";
    EXPECT_FALSE(Saved().LoadComfortOption(ComfortOption::ReduceFlashes));
    EXPECT_TRUE(Saved().LoadComfortOption(ComfortOption::ReduceShake)) << "the others stay";

    GameObject* again = openPanel();
    for (const Case& c : cases)
        EXPECT_EQ(again->transform()
                      .Find(std::string("Box/Comfort/") + c.toggle)
                      ->gameObject()
                      .GetComponent<Toggle>()
                      ->isOn(),
                  c.option != ComfortOption::ReduceFlashes)
            << c.toggle;
    // A stored 1 reads as on, but 7 is neither of the expected values and must not count as on
    // merely for being nonzero.
    fakes.prefs.SetInt(PrefsNames::VIBRATION_OFF, 7);
    EXPECT_FALSE(Saved().LoadComfortOption(ComfortOption::VibrationOff)) << "damaged reads off";
}

TEST_F(SettingsManagerTest, TheGraphicsControlSaysWhetherTheScreenEffectsAreOn) {
    settings = world().CreateObject("Settings")->AddComponent<SettingsManager>();
    GameObject* panel = MenuPanels::BuildSettings(world(), *settings, [] {});
    panel->SetActive(true);
    Frames(1);
    // The text is compared by its phrase key, which does not depend on the current language. No
    // frame runs after the toggle, so the manager has to update the text within the call.
    const Text* state = settings->graphicsStateText.Get();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->phraseKey(), "Settings/Effects Off");
    settings->ToggleGraphicsQuality();
    EXPECT_EQ(state->phraseKey(), "Settings/Effects On");
}

}  // namespace
}  // namespace skyrun
