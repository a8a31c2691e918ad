#pragma once
// The results panel at the end of a run: counts the score up, shows the best score, the
// erasers and the coins the score earns (paid in once per run), then the character those
// coins unlock and the next one to save for. Also skip, share and leaderboard buttons.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/CapturedImage.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/CharacterNames.h"
#include "game/common/DeathType.h"

namespace skyrun {

class Animator;
class GameObject;
class Image;
class Text;

class GameOverScript : public Component {
public:
    static constexpr float kStartDelay = 0.75f;
    static constexpr float kUnlockShown = 4.5f;
    static constexpr float kNextAfterUnlock = 5.25f;
    static constexpr const char* kShareFile = "shared img.png";
    static constexpr const char* kShareSubject = "Gorvik: Skyrun";

    // Where the unlock walk ended: the last character the balance buys, and the first it
    // does not, with the coins still missing for it.
    struct UnlockOutcome {
        std::optional<CharacterNames> unlocked;
        std::optional<CharacterNames> next;
        int missingCoins = 0;
    };

    // The whole screen as last drawn; the app installs it (empty where nothing is drawn).
    static inline std::function<CapturedImage()> screenCapture;

    float totalScoreTarget = 0.0f;
    float totalScore = 0.0f;
    Ref<Text> totalScoreText;
    Ref<Text> highScoreText;
    Ref<Text> kiroCoinsText;
    Ref<Text> erasersText;
    Ref<GameObject> paperHole;
    bool countTotalScore = false;
    std::array<std::string, kCharacterCount> CharacterSprites{};
    Ref<Image> unlockImage;
    Ref<Text> unlockText;
    Ref<Animator> unlockAnimator;  // triggers "In", "Out"
    Ref<GameObject> buyButton;
    Ref<Animator> myAnimator;  // trigger "skip"
    Ref<GameObject> skipButton;
    std::vector<Ref<GameObject>> hiddenAtStart;

    void OnEnable() override;
    void Update() override;

    void Init(int totalScore, int killsScore, int points, int erasers, int spinners,
              int remainedScore, DeathType deathType);
    void Init(int totalScore, int erasers, DeathType deathType);
    void SkipCounter();
    void ShareScore();
    void ShowLeaderboard();
    bool initialized() const { return paid_; }

    // Coins a score earns: 12 %, rounded down.
    static int CoinsForScore(int score);
    // Walks the unlock order with the whole balance against each price, skipping owned ones.
    static UnlockOutcome FindUnlock(int balance);

private:
    void StartTotal();
    void ShowScore(float score);
    void CheckUnlockStatus();
    void ShowLastAvailableCharacter(CharacterNames characterName, bool hasNextTarget);
    Routine HideUnlockPanel();
    Routine ShowNextCharacter(CharacterNames characterName, int remainedCoins, float delay);
    Routine Share();
    void ShowUnlockCard(CharacterNames characterName, const std::string& text);

    bool paid_ = false;
    bool skipped_ = false;
};

}  // namespace skyrun
