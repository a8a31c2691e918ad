/*
 * Builds the settings, quit and daily reward panels of the menu. All three start from PanelShell,
 * hang their content on the box that BoxOf finds, and are returned deactivated. The settings and
 * reward builders also store the widgets they make in their manager, which can then update them,
 * while button callbacks lead back to that manager through a Ref tested at the click. Closing and
 * quitting are left to callbacks from the caller.
 */
#include "game/templates/MenuPanels.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/PhraseText.h"
#include "game/devtools/FPSDisplay.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/PluginManager.h"
#include "game/settings/SettingsManager.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/PanelAnimEvents.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// Width of a settings row and of the group that holds the rows. Controls sit at fixed offsets from
// the row's centre, so its edges are at -450 and 450.
constexpr float kRowWidth = 900.0f;
// Distance between the centres of neighbouring days; cards 220 wide leave a gap of 18.
constexpr float kMarkerStep = 238.0f;

// A shaded screen with a paper box "Box"; the warning popup's animation pops it in and out
// and ends by deactivating it.
GameObject& PanelShell(World& world, const char* name, int order, Vec2 size) {
    // The panels here pass 40, 42 and 44, so they stack in a fixed order if more than one is open:
    // settings, quit, daily reward.
    Canvas* canvas = UF::ScreenCanvas(world, name, order);
    GameObject& root = canvas->gameObject();
    UF::Fill(root, "Shade")->gameObject().AddComponent<Image>()->color = UF::Shade();
    // BoxOf finds this child by its name, so the two have to change together.
    UF::AddImage(root, "Box", "ui/panel", {.size = size});
    EconomyUi::Animated(root, "warning_popup");
    root.AddComponent<PanelAnimEvents>();
    return root;
}

// Meant for panels made by PanelShell: the child is used as soon as it is found, so it has to
// exist.
GameObject& BoxOf(GameObject& panel) {
    return panel.transform().Find("Box")->gameObject();
}

// A label on the left, then − bar + on the right; answers the bar.
Image* VolumeRow(GameObject& parent, const char* name, const Phrase& label, float y,
                 std::function<void()> down, std::function<void()> up) {
    // From left to right: label from -450 to -50, minus from -20 to 80, bar from 90 to 330, plus
    // from 340 to 440.
    RectTransform* row = UF::Box(parent, name, {.position = {0, y}, .size = {kRowWidth, 110}});
    GameObject& r = row->gameObject();
    UF::AddText(r, "Label", label, {.position = {-250, 0}, .size = {400, 100}}, 50)->alignment =
        TextAnchor::MiddleLeft;
    UF::AddButton(r, "Down", "", {.position = {30, 0}, .size = {100, 100}}, std::move(down));
    // The sign is a separate text lying over the button, so it must let touches through or it
    // would take the taps meant for the button.
    UF::AddText(r, "Minus", "-", {.position = {30, 0}, .size = {100, 100}}, 70, true)
        ->raycastTarget = false;
    UF::AddImage(r, "Track", "", {.position = {210, 0}, .size = {240, 40}},
                 Color::FromHex("#E8E1CF"));
    // Has the track's place and size, so the track shows wherever the bar is not filled.
    Image* bar = UF::AddImage(r, "Bar", "", {.position = {210, 0}, .size = {240, 40}},
                              Color::FromHex("#4C8BE0"));
    bar->type = Image::Type::Filled;
    bar->raycastTarget = false;
    UF::AddButton(r, "Up", "", {.position = {390, 0}, .size = {100, 100}}, std::move(up));
    UF::AddText(r, "Plus", "+", {.position = {390, 0}, .size = {100, 100}}, 70, true)
        ->raycastTarget = false;
    return bar;
}

// A labelled row; answers the row for its control.
GameObject& LabelledRow(GameObject& parent, const char* name, const Phrase& label, float y) {
    GameObject& row =
        UF::Box(parent, name, {.position = {0, y}, .size = {kRowWidth, 110}})->gameObject();
    // Same place and size as the label in VolumeRow, which keeps both kinds of row aligned.
    UF::AddText(row, "Label", label, {.position = {-250, 0}, .size = {400, 100}}, 50)->alignment =
        TextAnchor::MiddleLeft;
    return row;
}

void GraphicsRow(GameObject& items, SettingsManager& settings) {
    Ref<SettingsManager> s = &settings;
    GameObject& row = LabelledRow(items, "Graphics", Phrase("Settings/Graphics"), -90);
    // Centred at 210 and 460 wide, the button spans -20 to 440, the stretch that minus, bar and
    // plus take up in a volume row.
    Button* toggle =
        UF::AddButton(row, "Toggle", "", {.position = {210, 0}, .size = {460, 100}}, [s] {
            if (s) s->ToggleGraphicsQuality();
        });
    Image* bar = UF::AddImage(toggle->gameObject(), "Bar", "",
                              {.position = {0, -32}, .size = {400, 16}}, Color::FromHex("#8ED16B"));
    bar->type = Image::Type::Filled;
    // Bar and state text lie on the button and leave the touches to it.
    bar->raycastTarget = false;
    settings.graphicsQualityImage = bar;
    Text* state = UF::AddText(toggle->gameObject(), "State", Phrase("Settings/Effects On"),
                              {.position = {0, 8}, .size = {440, 60}}, 40);
    state->raycastTarget = false;
    settings.graphicsStateText = state;
}

void GeneralItems(GameObject& box, SettingsManager& settings) {
    // The rows are 110 high and stand 130 apart, at 170, 40, -90 and -220. A fifth at -350 would
    // be at 90 - 350 = -260 in the box, right on top of the comfort row.
    GameObject& items =
        UF::Box(box, "General Items", {.position = {-150, 90}, .size = {kRowWidth, 600}})
            ->gameObject();
    Ref<SettingsManager> s = &settings;
    settings.generalItems = &items;
    settings.sfxVolumeImage = VolumeRow(
        items, "Sound Effects", Phrase("Settings/Sound Effects"), 170,
        [s] {
            if (s) s->DecreaseSFXVolume();
        },
        [s] {
            if (s) s->IncreaseSFXVolume();
        });
    settings.musicVolumeImage = VolumeRow(
        items, "Music", Phrase("Settings/Music"), 40,
        [s] {
            if (s) s->DecreaseMusicolume();
        },
        [s] {
            if (s) s->IncreaseMusicVolume();
        });
    GraphicsRow(items, settings);
    GameObject& language = LabelledRow(items, "Language", Phrase("Settings/Language"), -220);
    UF::AddButton(language, "Next Language", Phrase("Settings/Language Name"),
                  {.position = {210, 0}, .size = {460, 100}}, [s] {
                      if (s) s->NextLanguage();
                  });
}

// The second group: the game services, which one store does not have.
void MoreItems(GameObject& box, SettingsManager& settings) {
    GameObject& more =
        UF::Box(box, "More Items", {.position = {520, 90}, .size = {320, 500}})->gameObject();
    // Stored as a group, so both buttons can be hidden at once where there are no game services.
    settings.moreItems = &more;
    // The plugin is fetched at the click and not while building, so the button keeps no reference
    // to it.
    UF::AddButton(more, "Leaderboard", Phrase("Main Menu/Leaderboard"),
                  {.position = {0, 90}, .size = {300, 120}},
                  [] { PluginManager::socialPlugin().ShowLeaderboardUI(); });
    UF::AddButton(more, "Achievements", Phrase("Main Menu/Achievements"),
                  {.position = {0, -60}, .size = {300, 120}},
                  [] { PluginManager::socialPlugin().ShowAchievementsUI(); });
}

// Box and label are siblings. The label's left edge is at.x + 50, five units right of the 90-wide
// box: with at.x = -590 and a width of 320 its centre is -590 + 50 + 160 = -380.
Toggle* AddToggle(GameObject& parent, const char* name, const Phrase& label, Vec2 at,
                  std::function<void()> changed, float labelWidth = 300.0f) {
    Image* box = UF::AddImage(parent, name, "ui/sticky_button", {.position = at, .size = {90, 90}});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic =
        &UF::AddText(box->gameObject(), "Check", "X", {.size = {90, 90}}, 70, true)->gameObject();
    // Set without notice and before the listener is added, so building the toggle does not run the
    // callback.
    toggle->SetIsOnWithoutNotify(false);
    // The new value is dropped: the callback says that the toggle was switched, not to what. Code
    // that shows a saved state on it should use SetIsOnWithoutNotify, or the change would count as
    // a tap.
    toggle->onValueChanged.AddListener([changed = std::move(changed)](bool) { changed(); });
    UF::AddText(parent, std::string(name) + " Label", label,
                {.position = {at.x + 50 + labelWidth * 0.5f, at.y}, .size = {labelWidth, 90}}, 40)
        ->alignment = TextAnchor::MiddleLeft;
    return toggle;
}

// The comfort options, off until chosen, each saved as soon as it is switched.
void ComfortRow(GameObject& box, SettingsManager& settings) {
    GameObject& row =
        UF::Box(box, "Comfort", {.position = {0, -260}, .size = {1400, 100}})->gameObject();
    Ref<SettingsManager> s = &settings;
    struct Entry {
        const char* name;
        const char* phrase;
        ComfortOption option;
        float x;
    };
    constexpr Entry kEntries[] = {
        {"Reduce Shake", "Settings/Reduce Shake", ComfortOption::ReduceShake, -590},
        {"Reduce Flashes", "Settings/Reduce Flashes", ComfortOption::ReduceFlashes, -120},
        {"Vibration Off", "Settings/Vibration Off", ComfortOption::VibrationOff, 350},
    };
    for (const Entry& entry : kEntries) {
        // Copied for the callback, which outlives this loop and its table.
        const ComfortOption option = entry.option;
        // The slot comes from the option's value and not from the order of the table, so entries
        // can be reordered freely; comfortToggles needs a slot for each option.
        settings.comfortToggles[static_cast<std::size_t>(option)] = AddToggle(
            row, entry.name, Phrase(entry.phrase), {entry.x, 0},
            [s, option] {
                if (s) s->SwitchComfortOption(option);
            },
            320.0f);
    }
}

// Under the settings box; shown only in builds with the testing options.
void TestingOptions(GameObject& panel, SettingsManager& settings) {
    // Hangs on the panel and not on the box, anchored to the middle of the bottom edge. Centred 70
    // up and 130 high, it covers 5 to 135 units above that edge.
    GameObject& strip = UF::Box(panel, "Testing Options",
                                {.position = {0, 70}, .size = {1800, 130}, .anchor = {0.5f, 0}})
                            ->gameObject();
    strip.AddComponent<Image>()->color = Color::FromHex("#FFE89A");
    Ref<SettingsManager> s = &settings;
    settings.unlimitedToggle =
        AddToggle(strip, "Unlimited", Phrase("Settings/Unlimited"), {-840, 0}, [s] {
            if (s) s->ToggleUnlimited();
        });
    settings.godModeToggle =
        AddToggle(strip, "God Mode", Phrase("Settings/God Mode"), {-440, 0}, [s] {
            if (s) s->ToggleGodMode();
        });
    const UiBox button{.size = {250, 100}};
    // Copies the common size and sets just the position. The four buttons stand 265 apart, which
    // leaves 15 between them.
    auto at = [&button](float x) {
        UiBox placed = button;
        placed.position = {x, 0};
        return placed;
    };
    UF::AddButton(strip, "Rewarded Video", Phrase("Settings/Rewarded Video"), at(-10), [s] {
        if (s) s->RequestRewardedAd();
    });
    UF::AddButton(strip, "Ads Test Suite", Phrase("Settings/Ads Test Suite"), at(255), [s] {
        if (s) s->ShowAdsTestSuite();
    });
    UF::AddButton(strip, "Test Notification", Phrase("Settings/Test Notification"), at(520), [s] {
        if (s) s->TestLocalNotification();
    });
    // Calls a static function, so unlike its neighbours it needs no Ref to the settings.
    UF::AddButton(strip, "Frame Time", Phrase("Settings/Frame Time"), at(785),
                  [] { FPSDisplay::Toggle(); });
    // The strip is handed over hidden and stays so until it is activated through this pointer.
    settings.testingOptionsPanel = &strip;
    strip.SetActive(false);
}

// One day of the path: its card, amount, icon and the check mark its animator shows once paid.
void DayMarker(GameObject& path, DailyRewardManager& manager, int day) {
    // Centres seven days on the path: day 0 is at (0 - 3) * 238 = -714, day 3 at 0 and day 6 at
    // 714. The 3 is half of the last index, so it has to change if kDays does.
    const float x = (static_cast<float>(day) - 3.0f) * kMarkerStep;
    GameObject& marker =
        UF::Box(path, "Day " + std::to_string(day + 1), {.position = {x, 0}, .size = {220, 300}})
            ->gameObject();
    // Days count from 0 in the code and from 1 on the screen; the last one, kDays - 1, gets the
    // big card.
    UF::AddImage(marker, "Card",
                 day == DailyRewardManager::kDays - 1 ? "ui/day_card_big" : "ui/day_card",
                 {.size = {220, 300}});
    UF::AddText(marker, "Day", PhraseText::Replaced("Main Menu/Daily Reward/Day N", day + 1),
                {.position = {0, 105}, .size = {200, 60}}, 38, true);
    // Reward type and pictures are read from the manager during building, so its sprites must be
    // set by then. A type other than KiroCoin gets the eraser picture.
    const bool coins = manager.GetDayRewardType(day) == CurrencyName::KiroCoin;
    UF::AddImage(marker, "Icon", coins ? manager.coinSprite : manager.eraserSprite,
                 {.position = {0, 10}, .size = {120, 120}});
    // The amount stays blank until it is written through this pointer. This array and transforms,
    // which takes the marker's animator, are indexed by the day from 0.
    manager.rewardValueTexts[static_cast<std::size_t>(day)] =
        UF::AddText(marker, "Amount", "", {.position = {0, -100}, .size = {200, 80}}, 32, true);
    UF::AddImage(marker, "Check", "ui/check_mark", {.position = {50, -20}, .size = {140, 140}});
    manager.transforms[static_cast<std::size_t>(day)] = EconomyUi::Animated(marker, "daily_marker");
}

// Today's reward with the plain and the video collect, or the note to come back tomorrow.
void TodayBox(GameObject& box, DailyRewardManager& manager) {
    GameObject& today =
        UF::Box(box, "Today", {.position = {-120, -250}, .size = {900, 300}})->gameObject();
    manager.currentDayText =
        UF::AddText(today, "Day", "", {.position = {-200, 90}, .size = {400, 80}}, 56, true);
    manager.rewardImage = UF::AddImage(today, "Picture", manager.coinSprite,
                                       {.position = {-330, -30}, .size = {130, 130}});
    manager.currentRewardText =
        UF::AddText(today, "Reward", "", {.position = {-110, -30}, .size = {340, 90}}, 56, true);
    // The buttons and the come-back note are both centred at (250, 0), so just one of them should
    // be visible at a time; the manager gets a pointer to each for that.
    GameObject& buttons =
        UF::Box(today, "Collect Buttons", {.position = {250, 0}, .size = {400, 300}})->gameObject();
    Ref<DailyRewardManager> ref = &manager;
    // The two buttons differ in the flag they pass: false for the plain collect, true for the one
    // with the video.
    UF::AddButton(buttons, "Collect", Phrase("Main Menu/Daily Reward/Collect"),
                  {.position = {0, 70}, .size = {330, 110}}, [ref] {
                      if (ref) ref->GiveReward(false);
                  });
    Button* video = UF::AddButton(buttons, "Collect Video", "",
                                  {.position = {0, -70}, .size = {330, 110}}, [ref] {
                                      if (ref) ref->GiveReward(true);
                                  });
    // A text of its own over the video button, so its wording can be changed through the manager.
    manager.multiplyButtonText =
        UF::AddText(video->gameObject(), "Label", "", {.size = {330, 110}}, 40, true);
    manager.collectButtons = &buttons;
    manager.comeBackNote =
        &UF::AddText(today, "Come Back", Phrase("Main Menu/Daily Reward/Come Back Tomorrow"),
                     {.position = {250, 0}, .size = {420, 200}}, 44)
             ->gameObject();
}
}  // namespace

// Fills the widget pointers of `settings` on the way, so the manager must not rely on them before
// this call.
GameObject* MenuPanels::BuildSettings(World& world, SettingsManager& settings,
                                      std::function<void()> close) {
    GameObject& panel = PanelShell(world, "Settings Panel", 40, {1500, 960});
    GameObject& box = BoxOf(panel);
    UF::AddText(box, "Title", Phrase("Settings/Title"), {.position = {0, 400}, .size = {1000, 120}},
                80);
    // These groups are placed by fixed numbers inside the 1500 by 960 box and do not move to make
    // room for each other, so check the neighbours when one grows.
    GeneralItems(box, settings);
    MoreItems(box, settings);
    ComfortRow(box, settings);
    UF::AddButton(box, "Close", Phrase("General/Close"),
                  {.position = {0, -400}, .size = {340, 110}}, std::move(close));
    TestingOptions(panel, settings);
    panel.SetActive(false);
    return &panel;
}

// No script is attached here. The buttons do nothing but run the two callbacks, so hiding the
// panel after an answer is up to the caller.
GameObject* MenuPanels::BuildQuit(World& world, std::function<void()> quit,
                                  std::function<void()> stay) {
    GameObject& panel = PanelShell(world, "Quit Panel", 42, {1000, 520});
    GameObject& box = BoxOf(panel);
    UF::AddText(box, "Question", Phrase("Main Menu/Quit Question"),
                {.position = {0, 100}, .size = {900, 200}}, 64);
    UF::AddButton(box, "Yes", Phrase("General/Yes"), {.position = {-200, -140}, .size = {300, 120}},
                  std::move(quit));
    UF::AddButton(box, "No", Phrase("General/No"), {.position = {200, -140}, .size = {300, 120}},
                  std::move(stay));
    panel.SetActive(false);
    return &panel;
}

DailyRewardManager* MenuPanels::BuildDailyReward(World& world, std::function<void()> close) {
    GameObject& panel = PanelShell(world, "Daily Reward Panel", 44, {1800, 940});
    GameObject& box = BoxOf(panel);
    UF::AddText(box, "Title", Phrase("Main Menu/Daily Reward/Title"),
                {.position = {0, 380}, .size = {1200, 120}}, 80);
    // Added before the path and today's box, because both read its sprites and store their widgets
    // in it.
    auto* manager = panel.AddComponent<DailyRewardManager>();
    GameObject& path =
        UF::Box(box, "Path", {.position = {0, 120}, .size = {1800, 320}})->gameObject();
    for (int day = 0; day < DailyRewardManager::kDays; ++day) DayMarker(path, *manager, day);
    // This animator moves the path as a whole, while each day marker on it has its own.
    manager->pathAnimator = EconomyUi::Animated(path, "daily_path");
    TodayBox(box, *manager);
    UF::AddButton(box, "Close", Phrase("General/Close"),
                  {.position = {690, -340}, .size = {300, 110}}, std::move(close));
    manager->audioSource = EconomyUi::Player(panel, "");
    manager->coinSound = SoundBank::Get("coin");
    manager->eraserSound = SoundBank::Get("eraser_spawn");
    // Built from the world and not from the panel, so it is an object of its own, not a part of
    // the box.
    manager->warningPopup = EconomyUi::BuildWarningPopup(world);
    panel.SetActive(false);
    // The manager sits on the panel object itself, so the caller can reach the hidden panel
    // through it.
    return manager;
}

}  // namespace skyrun
