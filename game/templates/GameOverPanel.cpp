#include "game/templates/GameOverPanel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/arena/GameOverScript.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
constexpr Vec2 kPaperSize{660, 820};
// Where the page settles on the screen, in canvas units: low enough to clear the score plate
// and "New best!" above it on a 21:9 screen, the shortest canvas the game lays out for.
constexpr Vec2 kFramePosition{0, -97};
constexpr float kFrameScale = 0.85f;

template <typename Target>
std::function<void()> On(Target& target, void (Target::*call)()) {
    Ref<Target> ref = &target;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

Animator* Animated(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<Animator>();
    animator->LoadController(controller);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// One "icon, caption, value" column of the results row.
Text* ResultColumn(GameObject& content, const char* name, const Phrase& caption,
                   const std::string& icon, float x) {
    RectTransform* column = UF::Box(content, name, {.position = {x, 80}, .size = {200, 170}});
    GameObject& box = column->gameObject();
    if (!icon.empty()) UF::AddImage(box, "Icon", icon, {.position = {-55, 40}, .size = {70, 70}});
    UF::AddText(box, "Caption", caption,
                {.position = {icon.empty() ? 0.0f : 30.0f, 40}, .size = {150, 60}}, 34);
    return UF::AddText(box, "Value", "0", {.position = {0, -35}, .size = {200, 80}}, 60, true);
}

void BuildScore(GameObject& content, GameOverScript& script) {
    UF::AddText(content, "Title", Phrase("Game/Game Over/Title"),
                {.position = {0, 335}, .size = {600, 100}}, 76);
    script.totalScoreText =
        UF::AddText(content, "Score", "0", {.position = {0, 230}, .size = {440, 120}}, 110, true);
    Button* skip = UF::AddButton(content, "Skip", Phrase("Game/Game Over/Skip"),
                                 {.position = {250, 230}, .size = {120, 90}},
                                 On(script, &GameOverScript::SkipCounter));
    script.skipButton = &skip->gameObject();
    script.highScoreText =
        ResultColumn(content, "Best", Phrase("Game/Game Over/High Score"), "", -200);
    script.kiroCoinsText =
        ResultColumn(content, "Coins", Phrase("Game/Game Over/Coins"), "ui/coin", 0);
    script.erasersText =
        ResultColumn(content, "Erasers", Phrase("Game/Game Over/Erasers"), "ui/eraser", 200);
}

void BuildButtons(GameObject& content, GameOverScript& script, GameManager& game) {
    UF::AddButton(content, "Restart", Phrase("Game/Game Over/Restart"),
                  {.position = {-150, -60}, .size = {270, 105}}, On(game, &GameManager::Restart));
    UF::AddButton(content, "Main Menu", Phrase("Game/Main Menu"),
                  {.position = {150, -60}, .size = {270, 105}},
                  On(game, &GameManager::GoToMainMenu));
    UF::AddButton(content, "Share", Phrase("Game/Game Over/Share"),
                  {.position = {-150, -160}, .size = {230, 75}},
                  On(script, &GameOverScript::ShareScore));
    UF::AddButton(content, "Leaderboard", Phrase("Game/Game Over/Leaderboard"),
                  {.position = {150, -160}, .size = {230, 75}},
                  On(script, &GameOverScript::ShowLeaderboard));
}

// The card at the foot of the paper: the character, the message and the buy button.
void BuildUnlockCard(GameObject& paper, GameOverScript& script, GameManager& game) {
    RectTransform* card =
        UF::Box(paper, "Unlock Card", {.position = {0, -305}, .size = {600, 190}});
    GameObject& box = card->gameObject();
    UF::AddImage(box, "Paper", "ui/card", {.size = {600, 190}});
    script.unlockImage =
        UF::AddImage(box, "Character", "", {.position = {-215, 0}, .size = {150, 150}});
    script.unlockText =
        UF::AddText(box, "Message", "", {.position = {40, 35}, .size = {360, 100}}, 32, true);
    Button* buy = UF::AddButton(box, "Buy", Phrase("Game/Game Over/Buy"),
                                {.position = {40, -50}, .size = {200, 70}},
                                On(game, &GameManager::ShowLastAvailableCharacter));
    script.buyButton = &buy->gameObject();
    script.unlockAnimator = Animated(box, "unlock_card");
    box.SetActive(false);
}

void SetCharacterSprites(GameOverScript& script) {
    static constexpr const char* kHeads[kCharacterCount] = {
        "alien", "angel", "cezar", "cowboy", "mozart", "robot", "vampire", "viking", "yokozu"};
    for (int i = 0; i < kCharacterCount; ++i)
        script.CharacterSprites[static_cast<std::size_t>(i)] =
            std::string("characters/") + kHeads[i] + "/head";
}

}  // namespace

GameOverScript* GameOverPanel::Build(World& world, GameManager& game, const char* name) {
    GameObject* root = world.CreateObject(name);
    auto* script = root->AddComponent<GameOverScript>();
    RectTransform* frame =
        UF::PanelOverHud(*root, {.position = kFramePosition, .size = kPaperSize}, false);
    frame->transform().SetLocalScale({kFrameScale, kFrameScale, 1.0f});
    RectTransform* content = UF::Box(frame->gameObject(), "Content", {.size = kPaperSize});
    GameObject& paper = content->gameObject();
    UF::AddImage(paper, "Paper", "ui/panel", {.size = kPaperSize});
    script->myAnimator = Animated(paper, "game_over_panel");
    // The shot that ended the run went through the page; an eaten head leaves none.
    Image* hole = UF::AddImage(paper, "Panel Hole", "arena/paper_hole",
                               {.position = {-250, 330}, .size = {100, 100}});
    script->paperHole = &hole->gameObject();
    BuildScore(paper, *script);
    BuildButtons(paper, *script, game);
    BuildUnlockCard(paper, *script, game);
    SetCharacterSprites(*script);
    root->transform().SetPosition({0.0f, 5.0f, -1.0f});
    root->SetActive(false);
    return script;
}

}  // namespace skyrun
