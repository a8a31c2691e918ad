/*
 * Assembles the results page shown when a run ends and hands back its script. Build makes the root
 * and the script first, then the frame, the page inside it and the groups of texts and buttons,
 * whose builders store pointers to what they made in the script's fields. Buttons reach the script
 * and the run manager through On, which guards the call. The root is deactivated at the end, so
 * the caller receives a wired but hidden panel and has to activate it.
 */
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
#include "game/widgets/FitToCanvasHeight.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// Shared by the frame, the content, the paper picture and the fitted height. The pieces on the
// page have fixed positions of their own, so a new size here means moving them by hand.
constexpr Vec2 kPaperSize{660, 820};
// Where the page settles on the screen, in canvas units: low enough to clear the score plate
// and "New best!" above it. On a 21:9 screen, the shortest canvas the game lays out for, the
// page keeps this much clear of the bottom edge by drawing smaller.
constexpr Vec2 kFramePosition{0, -97};
// Half of 820 is 410, so the full-size page ends at -97 - 410 = -507. With this margin it needs
// 527 units below the canvas centre, a canvas 1054 high.
constexpr float kFrameMargin = 20.0f;

// Binds a member function without keeping a raw pointer: the target sits in a Ref that is tested
// at each click, so a click does nothing once the Ref is empty.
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
    // On unscaled time the page still animates while the game's time scale is lowered or at zero.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// One "icon, caption, value" column of the results row.
Text* ResultColumn(GameObject& content, const char* name, const Phrase& caption,
                   const std::string& icon, float x) {
    // The icon stands over its caption, so the caption has the column's whole width.
    RectTransform* column = UF::Box(content, name, {.position = {x, 95}, .size = {200, 170}});
    GameObject& box = column->gameObject();
    // An empty icon name leaves the picture out but keeps caption and value at their heights, so
    // columns with and without an icon line up.
    if (!icon.empty()) UF::AddImage(box, "Icon", icon, {.position = {0, 58}, .size = {54, 54}});
    UF::AddText(box, "Caption", caption, {.position = {0, 5}, .size = {200, 50}}, 34);
    return UF::AddText(box, "Value", "0", {.position = {0, -50}, .size = {200, 70}}, 56, true);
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
    // The columns are 200 wide and stand at -200, 0 and 200, so they touch without overlapping and
    // span -300 to 300 of a page that runs from -330 to 330.
    script.highScoreText =
        ResultColumn(content, "Best", Phrase("Game/Game Over/High Score"), "", -200);
    script.kiroCoinsText =
        ResultColumn(content, "Coins", Phrase("Game/Game Over/Coins"), "ui/coin", 0);
    script.erasersText =
        ResultColumn(content, "Erasers", Phrase("Game/Game Over/Erasers"), "ui/eraser", 200);
}

void BuildButtons(GameObject& content, GameOverScript& script, GameManager& game) {
    // The upper row acts on the run manager, the lower row on the panel's script. Buttons 280 wide
    // at x = -150 and 150 leave a gap of 20 between the columns.
    UF::AddButton(content, "Restart", Phrase("Game/Game Over/Restart"),
                  {.position = {-150, -45}, .size = {280, 100}}, On(game, &GameManager::Restart));
    UF::AddButton(content, "Main Menu", Phrase("Game/Main Menu"),
                  {.position = {150, -45}, .size = {280, 100}},
                  On(game, &GameManager::GoToMainMenu));
    UF::AddButton(content, "Share", Phrase("Game/Game Over/Share"),
                  {.position = {-150, -155}, .size = {280, 96}},
                  On(script, &GameOverScript::ShareScore));
    UF::AddButton(content, "Leaderboard", Phrase("Game/Game Over/Leaderboard"),
                  {.position = {150, -155}, .size = {280, 96}},
                  On(script, &GameOverScript::ShowLeaderboard));
}

// The card at the foot of the paper: the character, the message and the buy button.
void BuildUnlockCard(GameObject& paper, GameOverScript& script, GameManager& game) {
    // The card covers y from -400 to -220: 17 below the lower buttons, which end at -203, and 10
    // above the page's lower edge at -410.
    RectTransform* card =
        UF::Box(paper, "Unlock Card", {.position = {0, -310}, .size = {600, 180}});
    GameObject& box = card->gameObject();
    UF::AddImage(box, "Paper", "ui/card", {.size = {600, 180}});
    script.unlockImage =
        UF::AddImage(box, "Character", "", {.position = {-220, 0}, .size = {130, 130}});
    script.unlockText =
        UF::AddText(box, "Message", "", {.position = {55, 30}, .size = {420, 112}}, 32, true);
    Button* buy = UF::AddButton(box, "Buy", Phrase("Game/Game Over/Buy"),
                                {.position = {55, -52}, .size = {200, 64}},
                                On(game, &GameManager::ShowLastAvailableCharacter));
    script.buyButton = &buy->gameObject();
    script.unlockAnimator = Animated(box, "unlock_card");
    // There is no character or message on the card yet, so it starts hidden.
    box.SetActive(false);
}

void SetCharacterSprites(GameOverScript& script) {
    // The position in this list is the character's index, so index 0 gives
    // "characters/alien/head". When kCharacterCount grows, add a name here too: a missing entry
    // would be a null pointer, which must not be appended to a string.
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
    // The fitter sits on the frame and the page's animator on the Content inside it, so fitting to
    // the screen and animating act on different objects.
    auto* fit = frame->gameObject().AddComponent<FitToCanvasHeight>();
    fit->height = kPaperSize.y;
    fit->centreY = kFramePosition.y;
    fit->margin = kFrameMargin;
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
