#pragma once
// The main menu until the real one is built: its Go control starts the tutorial while no run
// has been played yet, else the arena; others open the spinner, the daily reward, the
// character screen, the leaderboard and the achievements; it hosts the rate-request panel.
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/frontend/MainMenuMusicState.h"

namespace skyrun {

class Animator;
class GameObject;
class ReviewManager;

class MainMenuStandIn : public Component {
public:
    // The loading overlay fired before the next scene loads.
    Ref<Animator> loadingImage;
    // The rate-request panel and its controller, inactive until shown.
    Ref<GameObject> rateReviewRequest;
    Ref<ReviewManager> reviewManager;
    // Scene-configured: whether the panel is due when the menu opens.
    bool askForRating = false;

    // Opens the rate-request panel when it is due.
    void Start() override;
    // Escape with the rate-request panel open answers "remind later".
    void Update() override;

    // "Tutorial" while no round has been played, else "Level".
    static std::string NextSceneName();
    // The Go control: shows the loading overlay and loads the next scene 0.5 s later.
    void Go();
    // Shows the loading overlay and loads `sceneName` 0.5 s later.
    void Open(const std::string& sceneName);
    // The social service's views; nothing on Tarvino_Android.
    void ShowLeaderboard();
    void ShowAchievements();
    void ShowRateRequestPanel();
    // Answers "remind later" and closes the panel.
    void HideRateRequestPanel();
    // Where the social service is the empty one its two buttons are hidden.
    static bool ShowsSocialButtons();

private:
    void SetMusic(MainMenuMusicState state);
    void Load(const std::string& sceneName);
    Routine LoadAfterOverlay(std::string sceneName);
};

}  // namespace skyrun
