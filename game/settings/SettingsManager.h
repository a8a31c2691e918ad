#pragma once
// The settings panel of the main menu: effects and music volume in six steps, the two-step
// graphics quality with the camera's vignette, the language cycle and, in debug builds, the
// testing options. Every step is saved at once.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/TargetAppstore.h"
#include "game/save/DataStorage.h"
#include "game/sound/MusicManager.h"

namespace skyrun {

class Animator;
class GameObject;
class Image;
class MessagePopup;
class Text;
class Toggle;
class VignetteEffect;

class SettingsManager : public Component {
public:
    // The volume moves in sixths; the saved value is always one of the seven steps.
    static constexpr int kVolumeSteps = 6;
    static constexpr float kLowGraphics = 0.5f;
    static constexpr float kHighGraphics = 1.0f;
    static constexpr const char* kMusicMixer = MusicManager::kMixer;
    static constexpr const char* kMusicParameter = MusicManager::kVolumeParameter;
    static constexpr const char* kSfxMixer = "SFX";
    static constexpr const char* kSfxParameter = "SFX Master Volume";

    Ref<Image> sfxVolumeImage;
    Ref<Image> musicVolumeImage;
    Ref<Image> graphicsQualityImage;
    // Says on the graphics control whether the screen effects are on.
    Ref<Text> graphicsStateText;
    // One per comfort option, in the option's order.
    std::array<Ref<Toggle>, 3> comfortToggles;
    float sfxVolume = 1.0f;
    float musicVolume = 1.0f;
    float graphicsQuality = 1.0f;
    Ref<Animator> pleaseWaitAnimator;
    Ref<MessagePopup> warningPopup;
    Ref<GameObject> generalItems;
    Ref<GameObject> moreItems;
    Ref<GameObject> testingOptionsPanel;
    Ref<Toggle> unlimitedToggle;
    Ref<Toggle> godModeToggle;
    Ref<VignetteEffect> vignetteEffect;

    void Start() override;

    void IncreaseSFXVolume();
    void DecreaseSFXVolume();
    void IncreaseMusicVolume();
    void DecreaseMusicolume();
    void IncreaseGraphicsQuality();
    void DecreaseGraphicsQuality();
    void ToggleGraphicsQuality();
    void NextLanguage();
    // Saves the option as its toggle now shows it.
    void SwitchComfortOption(ComfortOption option);

    // Testing options.
    void ToggleUnlimited();
    void ToggleGodMode();
    void RequestRewardedAd();
    void ShowRewardedAd();
    void ShowAdsTestSuite();
    // Schedules the reminders' test notification, ten seconds ahead.
    void TestLocalNotification();

    // The volume one step up or down, snapped to the steps (0 below the first).
    static float StepUp(float volume);
    static float StepDown(float volume);
    // The stored volumes on the menus' two mixer parameters (start-up and every menu start).
    static void ApplyStoredVolumes();
    // The saved volume of `section`, on its step.
    static float StoredVolume(DataStorage::SettingSections section);
    // The language after `current` in the cycle of `store`; one outside the cycle goes to
    // English, so a press always leads back into it.
    static std::string NextLanguageName(const std::string& current, TargetAppstore store);

private:
    enum class VolumeKind { Sfx, Music };
    void StepVolume(VolumeKind kind, bool up);
    void ApplyGraphics(float quality);
    void ShowGraphics();
    void LoadSettings();
    void ApplyFirstSessionDefaults();
    void ShowTestingOptions();
    void ChooseLanguage(const std::string& systemLanguage);
};

}  // namespace skyrun
