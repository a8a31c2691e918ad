/*
 * Turns presses on the settings panel into a level that is applied, shown and saved. Start writes
 * the first-session defaults, loads the saved values, then sets the mixers and the vignette, in
 * that order, since loading must see the defaults and the vignette needs the loaded quality.
 * Volume presses meet in StepVolume and graphics presses in ApplyGraphics. The testing switches
 * change the session, not the saved settings.
 */
#include "game/settings/SettingsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/ILocalization.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/save/DataStorage.h"
#include "game/save/Vibration.h"
#include "game/services/IAdsPlugin.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
using Section = DataStorage::SettingSections;

// A closed ring: each of the nine names stands once on the left and once on the right, so repeated
// presses visit them all. A language added on one side only would break it.
constexpr std::pair<const char*, const char*> kLanguageCycle[] = {
    {"English", "ChineseSimplified"},
    {"ChineseSimplified", "ChineseTraditional"},
    {"ChineseTraditional", "German"},
    {"German", "Spanish"},
    {"Spanish", "French"},
    {"French", "Italian"},
    {"Italian", "Japanese"},
    {"Japanese", "Portuguese(Brazil)"},
    {"Portuguese(Brazil)", "English"},
};

// System-language identifiers and the phrase table's names for them.
constexpr std::pair<const char*, const char*> kSystemLanguages[] = {
    {"English", "English"},
    {"French", "French"},
    {"German", "German"},
    {"Italian", "Italian"},
    {"Japanese", "Japanese"},
    {"Portuguese", "Portuguese(Brazil)"},
    {"Spanish", "Spanish"},
    {"ChineseSimplified", "ChineseSimplified"},
    {"ChineseTraditional", "ChineseTraditional"},
};

bool IsTarvino(TargetAppstore store) {
    return store == TargetAppstore::Tarvino_iOS || store == TargetAppstore::Tarvino_Android;
}

// At or below the lowest audible volume is silence, as the decibel rule hears it; above it the
// nearest step, never below the first.
int StepOf(float volume) {
    // NaN and infinities count as 0, since std::clamp cannot bring NaN into range.
    const float clamped = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (clamped <= Decibels::kLowestAudibleVolume) return 0;
    const auto step = static_cast<int>(std::lround(clamped * SettingsManager::kVolumeSteps));
    // 0.4 gives 2.4 and so step 2. An audible volume under a twelfth rounds to 0 and is raised to
    // 1, so that step 0 keeps meaning silence.
    return std::max(1, step);
}

// The clamp lets StepUp and StepDown ask for one past either end: step 7 gives 1.0 and step -1
// gives 0.
float VolumeAt(int step) {
    const int clamped = std::clamp(step, 0, SettingsManager::kVolumeSteps);
    if (clamped == SettingsManager::kVolumeSteps) return 1.0f;
    return static_cast<float>(clamped) / SettingsManager::kVolumeSteps;
}

void SetMixerLevel(const char* mixer, const char* parameter, float volume) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    audio->Mixer(mixer)->SetFloat(parameter, Decibels::FromVolume(volume));
}

void SetBar(const Ref<Image>& bar, float amount) {
    if (Image* image = bar.Get()) image->SetFillAmount(amount);
}

void Haptic() {
    Vibration::Play(HapticFeedback::Medium);
}
}  // namespace

// Snaps first, then moves: an off-step 0.4 counts as step 2, so up gives step 3 (0.5) and StepDown
// gives step 1 (about 0.17).
float SettingsManager::StepUp(float volume) {
    return VolumeAt(StepOf(volume) + 1);
}

float SettingsManager::StepDown(float volume) {
    return VolumeAt(StepOf(volume) - 1);
}

// A value saved between steps (by an older version) is heard as the step the panel shows.
float SettingsManager::StoredVolume(DataStorage::SettingSections section) {
    return VolumeAt(StepOf(Saved().GetSettings(section)));
}

void SettingsManager::ApplyStoredVolumes() {
    SetMixerLevel(kMusicMixer, kMusicParameter, StoredVolume(Section::Music));
    SetMixerLevel(kSfxMixer, kSfxParameter, StoredVolume(Section::SFX));
}

std::string SettingsManager::NextLanguageName(const std::string& current, TargetAppstore store) {
    // Tarvino builds turn back after the third language. A player already on German there still
    // follows the table through Portuguese(Brazil) to English, and from then on stays within the
    // first three.
    if (current == "ChineseTraditional" && IsTarvino(store)) return "English";
    for (const auto& [from, to] : kLanguageCycle)
        if (current == from) return to;
    return "English";
}

void SettingsManager::Start() {
    if (Session().targetAppStore == TargetAppstore::Tarvino_Android) {
        if (GameObject* more = moreItems.Get()) more->SetActive(false);
        if (GameObject* general = generalItems.Get())
            general->transform().SetLocalPosition({0, general->transform().localPosition().y, 0});
    }
    // Must come before LoadSettings, or the first menu of a new install would show and apply the
    // graphics value from before the default was written.
    ApplyFirstSessionDefaults();
    LoadSettings();
    ApplyStoredVolumes();
    if (VignetteEffect* vignette = vignetteEffect.Get())
        vignette->SetEnabled(graphicsQuality == kHighGraphics);
    PluginManager::pleaseWaitAnimator = pleaseWaitAnimator;
    PluginManager::warningPopup = warningPopup;
    if (Session().developerBuild) ShowTestingOptions();
}

void SettingsManager::ApplyFirstSessionDefaults() {
    // firstSession stays true for the whole process, and the menu can start several times in it;
    // the saved marker stops a later start from overwriting the player's own graphics choice.
    if (!Session().firstSession || Saved().HasFirstSessionSettings()) return;
    // Groups the marker with the default: a marker saved alone would keep the default from being
    // written later.
    PreferenceTransaction tx = Saved().WritesTogether();
    Saved().MarkFirstSessionSettings();
    const TargetAppstore store = Session().targetAppStore;
    if (store == TargetAppstore::Appstore || IsTarvino(store))
        Saved().SaveSettings(Section::Graphics, kHighGraphics);
}

void SettingsManager::LoadSettings() {
    sfxVolume = StoredVolume(Section::SFX);
    musicVolume = StoredVolume(Section::Music);
    const float graphics = Saved().GetSettings(Section::Graphics);
    // Reduces any saved number to one of two constants (0.75 becomes 0.5), so the exact
    // comparisons in Start and ShowGraphics hold.
    graphicsQuality = graphics >= kHighGraphics ? kHighGraphics : kLowGraphics;
    SetBar(sfxVolumeImage, sfxVolume);
    SetBar(musicVolumeImage, musicVolume);
    ShowGraphics();
    // The array index is the ComfortOption value, here and in SwitchComfortOption; reordering
    // either would show one option's state on another's toggle.
    for (std::size_t i = 0; i < comfortToggles.size(); ++i)
        if (Toggle* toggle = comfortToggles[i].Get())
            toggle->SetIsOnWithoutNotify(Saved().LoadComfortOption(static_cast<ComfortOption>(i)));
}

void SettingsManager::ShowGraphics() {
    SetBar(graphicsQualityImage, graphicsQuality);
    if (Text* state = graphicsStateText.Get())
        state->SetPhrase(graphicsQuality == kHighGraphics ? "Settings/Effects On"
                                                          : "Settings/Effects Off");
}

void SettingsManager::SwitchComfortOption(ComfortOption option) {
    // The toggle must already have flipped, as its state is taken as the new value; with no toggle
    // in the scene nothing is saved.
    const Toggle* toggle = comfortToggles[static_cast<std::size_t>(option)].Get();
    if (!toggle) return;
    Saved().SaveComfortOption(option, toggle->isOn());
    Haptic();
}

void SettingsManager::ShowTestingOptions() {
    if (GameObject* panel = testingOptionsPanel.Get()) panel->SetActive(true);
    if (Toggle* toggle = unlimitedToggle.Get())
        toggle->SetIsOnWithoutNotify(Session().unlimitedCurrency);
    if (Toggle* toggle = godModeToggle.Get()) toggle->SetIsOnWithoutNotify(Session().godMode);
}

// Both directions use the one decibel rule on a snapped step, so what a step sets is what a
// reload of the same value sets, and the lowest step is silence at the mixer's floor.
void SettingsManager::StepVolume(VolumeKind kind, bool up) {
    const bool sfx = kind == VolumeKind::Sfx;
    float& volume = sfx ? sfxVolume : musicVolume;
    const float before = volume;
    volume = up ? StepUp(volume) : StepDown(volume);
    // Compares steps, not floats: a press at either end, such as up at 1.0, gives no vibration,
    // though the level is still set, shown and saved.
    if (StepOf(volume) != StepOf(before)) Haptic();
    SetMixerLevel(sfx ? kSfxMixer : kMusicMixer, sfx ? kSfxParameter : kMusicParameter, volume);
    SetBar(sfx ? sfxVolumeImage : musicVolumeImage, volume);
    Saved().SaveSettings(sfx ? Section::SFX : Section::Music, volume);
}

void SettingsManager::IncreaseSFXVolume() {
    StepVolume(VolumeKind::Sfx, true);
}
void SettingsManager::DecreaseSFXVolume() {
    StepVolume(VolumeKind::Sfx, false);
}
void SettingsManager::IncreaseMusicVolume() {
    StepVolume(VolumeKind::Music, true);
}
void SettingsManager::DecreaseMusicolume() {
    StepVolume(VolumeKind::Music, false);
}

// Expects one of the two constants, as the vignette test is an exact match. Unlike a volume press,
// it vibrates even when the quality stays the same.
void SettingsManager::ApplyGraphics(float quality) {
    graphicsQuality = quality;
    if (VignetteEffect* vignette = vignetteEffect.Get())
        vignette->SetEnabled(quality == kHighGraphics);
    ShowGraphics();
    Saved().SaveSettings(Section::Graphics, graphicsQuality);
    Haptic();
}

void SettingsManager::IncreaseGraphicsQuality() {
    ApplyGraphics(kHighGraphics);
}

void SettingsManager::DecreaseGraphicsQuality() {
    ApplyGraphics(kLowGraphics);
}

void SettingsManager::ToggleGraphicsQuality() {
    ApplyGraphics(graphicsQuality < kHighGraphics ? kHighGraphics : kLowGraphics);
}

void SettingsManager::NextLanguage() {
    const std::string current = Platform::Localization().CurrentLanguage();
    ChooseLanguage(NextLanguageName(current, Session().targetAppStore));
    Haptic();
}

void SettingsManager::ChooseLanguage(const std::string& systemLanguage) {
    for (const auto& [identifier, name] : kSystemLanguages) {
        // Either spelling is accepted: "Portuguese" and "Portuguese(Brazil)" both choose the
        // latter. A name in no row leaves the language as it is, without a warning.
        if (systemLanguage != identifier && systemLanguage != name) continue;
        if (!Platform::Localization().SetCurrentLanguage(name))
            Log::Warning(std::string("the phrase table has no language \"") + name + "\"");
        return;
    }
}

void SettingsManager::ToggleUnlimited() {
    // Copied from the toggle, not inverted, so the flag follows what the panel shows.
    if (Toggle* toggle = unlimitedToggle.Get()) Session().unlimitedCurrency = toggle->isOn();
}

void SettingsManager::ToggleGodMode() {
    if (Toggle* toggle = godModeToggle.Get()) Session().godMode = toggle->isOn();
}

void SettingsManager::RequestRewardedAd() {
    PluginManager::adsPlugin().requestRewardedAd();
}

// The testing panel's video button shows nothing: videos are tried from the screens that pay.
void SettingsManager::ShowRewardedAd() {}

void SettingsManager::ShowAdsTestSuite() {
    PluginManager::adsPlugin().ShowTestingSuite();
}

void SettingsManager::TestLocalNotification() {
    PushNotificationInitializer::GenerateTestNotification();
}

}  // namespace skyrun
