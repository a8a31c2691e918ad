/*
 * Assembles a popup canvas that can present one of four kinds: airplane, cloud, tree or invert.
 * Build puts a CatalogueView on the root, and the two helpers fill it with a picture and an info
 * block per kind, each created inactive, plus the scroll rect. Two animators run on unscaled time,
 * one on the root for the popup and one on the picture holder. The root is switched off once
 * everything is wired, and the game manager receives the view as its way to reach the page.
 */
#include "game/templates/CataloguePagePanel.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/catalogue/CatalogueView.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/PanelAnimEvents.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// The picture covers x -550 to -110 and the view x 0 to 560, so the two stay apart and inside the
// box's half width of 650.
constexpr Vec2 kBoxSize{1300.0f, 760.0f};
constexpr Vec2 kViewSize{560.0f, 400.0f};
// Exceeds the view's height of 400 and so leaves 160 to scroll. Info fills it exactly: its text
// starts 140 down and is 420 high.
constexpr float kInfoHeight = 560.0f;

struct Piece {
    const char* sprite;
    Vec2 position;
    Vec2 size;
};

Animator* Unscaled(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<Animator>(controller);
    // The page shows over a frozen game, and closes while a pause holds time still.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// Pieces are added from back to front, so the list order does the work of the sorting order in the
// catalogue models: the lightning comes before the cloud that covers its top. Each piece is named
// after its sprite and takes no pointer hits.
GameObject* Picture(GameObject& holder, const char* name, std::initializer_list<Piece> pieces) {
    GameObject& picture = UF::Box(holder, name, {.size = {440, 440}})->gameObject();
    for (const Piece& piece : pieces)
        UF::AddImage(picture, piece.sprite, piece.sprite, {.position = piece.position, .size = piece.size})
            ->raycastTarget = false;
    picture.SetActive(false);
    return &picture;
}

// The blocks of all kinds hang from the same top centre point of the content, so two active at
// once would overlap.
GameObject* Info(GameObject& content, const char* name, const Phrase& title, const Phrase& text) {
    GameObject& info = UF::Box(content, name,
                               {.size = {CatalogueView::kContentWidth, kInfoHeight},
                                .anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}})
                           ->gameObject();
    UF::AddText(info, "Title", title,
                {.size = {500, 130}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 60);
    Text* body = UF::AddText(info, "Description", text,
                             {.position = {0, -140}, .size = {500, 420}, .anchor = {0.5f, 1},
                              .pivot = {0.5f, 1}},
                             44);
    body->alignment = TextAnchor::UpperCenter;
    info.SetActive(false);
    return &info;
}

void BuildPictures(GameObject& box, CatalogueView& view) {
    GameObject& holder = UF::Box(box, "Picture", {.position = {-330, -20}, .size = {440, 440}})->gameObject();
    view.contentAnimator = Unscaled(holder, "catalogue/page_picture");
    // The plane is the catalogue model at 140 per unit: a body of 3.0 by 1.2 becomes 420 by 168.
    // The other pictures use their own factors, such as 100 for the trees, to fit the 440 square.
    view.airplane = Picture(holder, "AirPlane",
                            {{"enemies/plane_body", {20, 0}, {420, 168}},
                             {"enemies/plane_propeller", {-195, 7}, {50, 112}}});
    view.cloud = Picture(holder, "Cloud",
                         {{"enemies/cloud_lightning", {0, -120}, {50, 300}},
                          {"enemies/cloud_01", {0, 60}, {400, 240}}});
    view.tree = Picture(holder, "Tree",
                        {{"enemies/tree_canibal", {-105, -40}, {200, 280}},
                         {"enemies/tree_canibal_sleep", {-105, 60}, {140, 140}},
                         {"enemies/tree_vacuum", {105, -40}, {200, 280}},
                         {"enemies/tree_vacuum_idle", {105, 70}, {140, 140}}});
    // This kind has no entry in CatalogueModels::Pages, so its art and phrases are named only in
    // this panel.
    view.invert = Picture(holder, "Invert", {{"arena/loot_invert", {0, 0}, {320, 320}}});
}

void BuildInfos(GameObject& box, CatalogueView& view) {
    RectTransform* scrollView = UF::Box(box, "Info View", {.position = {280, -20}, .size = kViewSize});
    // Clips the content, which is taller than the view and would otherwise show past its edges.
    scrollView->gameObject().AddComponent<RectMask2D>();
    auto* scroll = scrollView->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content =
        UF::Box(scrollView->gameObject(), "Content",
                {.size = {CatalogueView::kContentWidth, kInfoHeight}, .anchor = {0.5f, 1.0f},
                 .pivot = {0.5f, 1.0f}});
    scroll->content = content;
    view.scrollRect = scroll;
    GameObject& root = content->gameObject();
    view.airplaneInfo = Info(root, "AirPlane Info", Phrase("Catalogue/AirPlane/Title"),
                             Phrase("Catalogue/AirPlane/Description"));
    view.cloudInfo = Info(root, "Cloud Info", Phrase("Catalogue/Cloud/Title"),
                          Phrase("Catalogue/Cloud/Description"));
    view.treeInfo =
        Info(root, "Tree Info", Phrase("Catalogue/Tree/Title"), Phrase("Catalogue/Tree/Description"));
    view.invertInfo = Info(root, "Invert Info", Phrase("Catalogue/Invert/Title"),
                           Phrase("Catalogue/Invert/Description"));
}

}  // namespace

void CataloguePagePanel::Build(World& world, GameManager& game) {
    Canvas* canvas = UF::ScreenCanvas(world, "Catalogue Page", 30);
    GameObject& root = canvas->gameObject();
    auto* view = root.AddComponent<CatalogueView>();
    root.AddComponent<PanelAnimEvents>();
    // The shade keeps the default raycastTarget, while the paper in front of it has it turned off.
    UF::Fill(root, "Shade")->gameObject().AddComponent<Image>()->color = {0.1f, 0.1f, 0.15f, 0.45f};
    GameObject& box = UF::Box(root, "Box", {.size = kBoxSize})->gameObject();
    UF::AddImage(box, "Paper", "ui/panel", {.size = kBoxSize})->raycastTarget = false;
    UF::AddText(box, "Title", Phrase("Catalogue/New Enemy"),
                {.position = {0, 270}, .size = {1100, 120}}, 80);
    BuildPictures(box, *view);
    BuildInfos(box, *view);
    // The button holds a checked Ref rather than the raw pointer, so a press after the view is
    // gone does nothing.
    Ref<CatalogueView> ref = view;
    UF::AddButton(box, "Close", Phrase("General/Close"), {.position = {0, -310}, .size = {320, 110}},
                  [ref] {
                      if (ref) ref->Hide();
                  });
    view->myAnimator = Unscaled(root, "warning_popup");
    // Comes after all the wiring. The view's pointers are set by now, so the manager can use it
    // although the object is inactive.
    root.SetActive(false);
    game.wiring.cataloguePanel = view;
}

}  // namespace skyrun
