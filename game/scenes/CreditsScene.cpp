/*
 * Builds a screen whose credits list scrolls between two strips of paper. The text blocks are laid
 * out from the top down while their height is summed, and that sum then sizes the scroll content.
 * The finished scroll view goes to the credits manager, which also gets the loading cover and
 * handles the way back to the main menu. The order in which children are added matters: backdrop,
 * list, paper strips, then title and button.
 */
#include "game/scenes/CreditsScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/CreditsManager.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

constexpr float kWidth = 1400.0f;
constexpr float kHeadingHeight = 110.0f;
constexpr float kLineHeight = 78.0f;
constexpr float kGap = 90.0f;

// One block of the list: a translated heading and the names under it, as they stand.
struct CreditBlock {
    Phrase heading;
    std::vector<std::string> names;
};

// A block with no names is laid out as a heading alone, in a larger font.
std::vector<CreditBlock> Blocks() {
    return {
        {Phrase("Credits/Made By"), {}},
        {Phrase("Credits/Team"), {}},
        {Phrase("Credits/Built With"),
         {"SDL2", "SDL2_image", "SDL2_ttf", "Box2D", "OpenAL Soft", "SQLite", "nlohmann-json",
          "GLM"}},
        {Phrase("Credits/Fonts"), {"DejaVu", "Droid Sans Fallback"}},
        {Phrase("Credits/Thanks"), {}},
    };
}

// Uses the name both as the object's name and as the shown text. Answers the height used, so the
// caller can move its cursor down by the same amount.
float AddName(GameObject& content, const std::string& name, const UiBox& box) {
    UF::AddText(content, name, name, box, 52, true)->raycastTarget = false;
    return box.size.y;
}

// Lays the blocks out from the top of `content`; answers the height they take.
float FillList(GameObject& content) {
    // The cursor runs downwards from the top edge, so it is negative throughout. With the blocks
    // above: 90 of space, five headings of 110, ten names of 78, five gaps of 90 and a last 90
    // make a height of 1960.
    float y = -kGap;
    for (const CreditBlock& block : Blocks()) {
        Text* heading = UF::AddText(content, block.heading.key, block.heading,
                                    {.position = {0, y},
                                     .size = {kWidth, kHeadingHeight},
                                     .anchor = {0.5f, 1},
                                     .pivot = {0.5f, 1}},
                                    block.names.empty() ? 72 : 64);
        // Texts in the list ignore touches, leaving drags to the view behind them.
        heading->raycastTarget = false;
        y -= kHeadingHeight;
        for (const std::string& name : block.names)
            y -= AddName(content, name,
                         {.position = {0, y},
                          .size = {kWidth, kLineHeight},
                          .anchor = {0.5f, 1},
                          .pivot = {0.5f, 1}});
        y -= kGap;
    }
    return -y + kGap;
}

ScrollRect* BuildList(GameObject& root) {
    RectTransform* view =
        UF::Box(root, "Credit Scroll", {.position = {0, -90}, .size = {kWidth, 700}});
    view->gameObject().AddComponent<RectMask2D>();
    // Takes the drags, so the list moves under a finger.
    view->gameObject().AddComponent<Image>()->color = Color::Clear();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content =
        UF::Box(view->gameObject(), "Content",
                {.size = {kWidth, 100}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}});
    scroll->content = content;
    scroll->viewport = view;
    // The height of 100 given above only holds until the list is filled. The content and its texts
    // are anchored at the top, so the new height extends it downwards and the texts keep their
    // places.
    content->SetSizeDelta({kWidth, FillList(content->gameObject())});
    return scroll;
}
}  // namespace

void CreditsScene::Register() {
    World::RegisterScene(kName, Build);
}

void CreditsScene::Build(World& world) {
    StartupScene::BuildPaperCamera(world);
    Canvas* canvas = UF::ScreenCanvas(world, "Credits", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    auto* credits = root.AddComponent<CreditsManager>();
    // Added before the header and footer, so that those cover it.
    credits->creditScroll = BuildList(root);
    // Paper over the list's ends, so names scroll under the title instead of across it.
    UF::AddImage(root, "Header", "", {.size = {1920, 280}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}},
                 UF::Paper())
        ->raycastTarget = false;
    // On a canvas 1080 high with the view centred on it, the view spans y = -440 to 260. The
    // footer ends at -540 + 100 = -440 and the header at 540 - 280 = 260, so both meet the view's
    // edges. Change these sizes together with the view's.
    UF::AddImage(root, "Footer", "", {.size = {1920, 100}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}},
                 UF::Paper())
        ->raycastTarget = false;
    UF::AddText(
        root, "Title", Phrase("Credits/Title"),
        {.position = {0, -70}, .size = {1200, 130}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 96);
    credits->loadingImage = EconomyUi::BuildLoadingCover(world);
    // The button may outlive the manager, so its callback holds a Ref and tests it before the
    // call.
    Ref<CreditsManager> ref = credits;
    EconomyUi::BackButton(root, [ref] {
        if (ref) ref->GoToMainMenu();
    });
}

}  // namespace skyrun
