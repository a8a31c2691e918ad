/*
 * Fills and animates the results panel after a run. Enabling the panel resets the counter, then
 * Init supplies the real score, writes the labels, pays the coins and starts the unlock cards;
 * both schedule StartTotal, which lets Update count the score up. SkipCounter ends the count, also
 * when Update reaches the target by itself. The coins must be in the saved balance before
 * CheckUnlockStatus runs, because FindUnlock compares that balance with the prices.
 */
#include "game/arena/GameOverScript.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/EnumNames.h"
#include "game/common/PhraseText.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {

// Robot is owned from the first start and is not in the order.
constexpr std::array<CharacterNames, 8> kUnlockOrder{
    CharacterNames::Alien,  CharacterNames::Angel,  CharacterNames::Cezar,
    CharacterNames::Cowboy, CharacterNames::Mozart, CharacterNames::Vampire,
    CharacterNames::Viking, CharacterNames::Yokozu};

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// A score of 1234 gives 148.08 and earns 148 coins; a score of 8 gives 0.96 and earns none.
int GameOverScript::CoinsForScore(int score) {
    return static_cast<int>(std::floor(static_cast<double>(score) * 0.12));
}

// The balance is not reduced along the way, so each price is tested on its own. With unowned
// characters priced 100, 200 and 300 in that order and a balance of 250, the second ends up as
// unlocked, the third as next, and 50 coins are missing. The walk stops at the first price out of
// reach, so a cheaper character behind it is not considered. If the balance covers everything
// left, next stays empty.
GameOverScript::UnlockOutcome GameOverScript::FindUnlock(int balance) {
    UnlockOutcome outcome;
    for (CharacterNames character : kUnlockOrder) {
        if (Saved().IsCharacterPurchased(character)) continue;
        const int price = StoreProducts::GetCharacterPrice(character);
        if (balance >= price) {
            outcome.unlocked = character;
            continue;
        }
        outcome.next = character;
        outcome.missingCoins = price - balance;
        break;
    }
    return outcome;
}

// The target stays at 50000 until Init replaces it. paid_ is not reset here, so enabling the panel
// again does not pay the same run twice.
void GameOverScript::OnEnable() {
    totalScoreTarget = 50000.0f;
    totalScore = 0.0f;
    skipped_ = false;
    Invoke([this] { StartTotal(); }, kStartDelay);
}

// Only the score, the erasers and the death type are used; the other four values are dropped.
void GameOverScript::Init(int score, int, int, int erasers, int, int, DeathType deathType) {
    Init(score, erasers, deathType);
}

void GameOverScript::Init(int score, int erasers, DeathType deathType) {
    for (const Ref<GameObject>& hidden : hiddenAtStart)
        if (hidden) hidden->SetActive(false);
    totalScoreTarget = static_cast<float>(score);
    SetText(highScoreText, std::to_string(Saved().GetHighscore()));
    const int coins = CoinsForScore(score);
    SetText(kiroCoinsText, std::to_string(coins));
    SetText(erasersText, std::to_string(erasers));
    if (deathType == DeathType::EatenDeath && paperHole) paperHole->SetActive(false);
    // A second call for the same run shows the same results and pays nothing more.
    if (!paid_) {
        paid_ = true;
        Saved().AddCurrencyItem(CurrencyName::KiroCoin, coins);
        CheckUnlockStatus();
    }
    Invoke([this] { StartTotal(); }, kStartDelay);
}

void GameOverScript::StartTotal() {
    // A skip already showed the final score; starting again would count it up once more.
    if (!skipped_) countTotalScore = true;
}

void GameOverScript::Update() {
    if (!countTotalScore) return;
    const float k = std::clamp(Time::deltaTime() * 1.5f, 0.0f, 1.0f);
    // Rounding up moves the count by at least one while a gap is left and time runs, so it lands
    // on the target instead of creeping toward it. With frames of 1/64 second and a target of 1000
    // it shows 24, then 47, and a count of 999 goes straight to 1000.
    totalScore = std::ceil(totalScore + (totalScoreTarget - totalScore) * k);
    ShowScore(totalScore);
    // The target comes from an int, so the whole-numbered count can equal it exactly; a score of 0
    // does so on the first counted frame.
    if (std::ceil(totalScore) == totalScoreTarget) SkipCounter();
}

void GameOverScript::ShowScore(float score) {
    SetText(totalScoreText, std::to_string(static_cast<long long>(score)));
}

void GameOverScript::SkipCounter() {
    countTotalScore = false;
    skipped_ = true;
    totalScore = totalScoreTarget;
    ShowScore(totalScoreTarget);
    if (skipButton) skipButton->SetActive(false);
    if (myAnimator) myAnimator->SetTrigger("skip");
}

void GameOverScript::CheckUnlockStatus() {
    // With both results the unlock card leaves after 4.5 seconds and the next target's card
    // follows at 5.25; with only a next target its card comes at once. When the whole order is
    // owned, neither is set and no card is shown.
    const UnlockOutcome outcome = FindUnlock(Saved().GetCurrencyBalance(CurrencyName::KiroCoin));
    if (outcome.unlocked) {
        ShowLastAvailableCharacter(*outcome.unlocked, outcome.next.has_value());
        if (outcome.next)
            StartRoutine(ShowNextCharacter(*outcome.next, outcome.missingCoins, kNextAfterUnlock));
        else
            Log::Info("No Next Target!!!");
    } else if (outcome.next) {
        StartRoutine(ShowNextCharacter(*outcome.next, outcome.missingCoins, 0.0f));
    }
}

void GameOverScript::ShowUnlockCard(CharacterNames characterName, const std::string& text) {
    if (unlockAnimator) unlockAnimator->gameObject().SetActive(true);
    if (unlockImage)
        unlockImage->SetSprite(CharacterSprites[static_cast<std::size_t>(characterName)]);
    SetText(unlockText, text);
    Session().lastAvailableCharacter = characterName;
    Session().showLastAvailableCharacter = true;
}

void GameOverScript::ShowLastAvailableCharacter(CharacterNames characterName, bool hasNextTarget) {
    const std::string name =
        Platform::Localization().Translate("Character Names/" + EnumName(characterName));
    Log::Info(name + " Unlocked");
    ShowUnlockCard(characterName, PhraseText::Replaced("Game/Character Unlocked", name));
    if (buyButton) buyButton->SetActive(true);
    if (hasNextTarget) StartRoutine(HideUnlockPanel());
}

Routine GameOverScript::HideUnlockPanel() {
    co_await Seconds{kUnlockShown};
    Session().showLastAvailableCharacter = false;
    if (unlockAnimator) unlockAnimator->SetTrigger("Out");
}

Routine GameOverScript::ShowNextCharacter(CharacterNames characterName, int remainedCoins,
                                          float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    if (buyButton) buyButton->SetActive(false);
    if (unlockAnimator) {
        unlockAnimator->gameObject().SetActive(true);
        unlockAnimator->SetTrigger("In");
    }
    Log::Info("Next Character: " + EnumName(characterName) +
              " Remained: " + std::to_string(remainedCoins));
    ShowUnlockCard(characterName,
                   PhraseText::Replaced("Game/Next Character Target", remainedCoins));
}

void GameOverScript::ShareScore() {
    Log::Info("Sharing...");
    StartRoutine(Share());
}

Routine GameOverScript::Share() {
    co_await EndOfFrame{};
    const CapturedImage image = screenCapture ? screenCapture() : CapturedImage{};
    const std::filesystem::path file = Paths::CacheDir() / kShareFile;
    // No installed capture, an empty picture and a failed save all end here, before anything is
    // handed to the platform.
    if (image.empty() || !image.SavePng(file.string())) {
        Log::Warning("Sharing skipped: the screen could not be saved to " +
                     file.filename().string());
        co_return;
    }
    const std::string text =
        PhraseText::Replaced("Game/Game Over/Share Score Text", static_cast<long long>(totalScore));
    Platform::Share().ShareFile(file, kShareSubject, text);
}

void GameOverScript::ShowLeaderboard() {
    PluginManager::socialPlugin().ShowLeaderboardUI();
}

}  // namespace skyrun
