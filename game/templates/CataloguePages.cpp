/*
 * Fills the catalogue scene's canvas and connects its widgets to the page manager.
 * BuildDescriptions creates one hidden text block per entry of CatalogueModels::Pages and stores
 * it beside the matching model template, BuildControls adds the paging buttons and the tap area,
 * and BuildTabs adds the ways out. Button callbacks go through weak references, so they do nothing
 * once their target is gone. The model templates must be registered before BuildDescriptions looks
 * them up.
 */
#include "game/templates/CataloguePages.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CatalogManager.h"
#include "game/catalogue/CatalogueTabsAndButtons.h"
#include "game/templates/CatalogueModels.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// Centre shared by the paper and the smaller scroll view on it, so both move together.
constexpr Vec2 kPanelAt{470.0f, -10.0f};
constexpr Vec2 kViewSize{560.0f, 470.0f};
// Each block is taller than the view, so the description has somewhere to scroll.
constexpr float kBlockHeight = 640.0f;
// Centre line of the model side: the tap area, the counter and both arrows are placed from it.
constexpr float kModelX = -460.0f;

// Runs `call` on the page manager if it still exists.
std::function<void()> On(CatalogManager& catalog, void (CatalogManager::*call)()) {
    // The lambda keeps the Ref and the member pointer by value, as it outlives this call. It suits
    // only methods without arguments, which is why the back tab writes its own lambda.
    Ref<CatalogManager> ref = &catalog;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

// Blocks share one spot at the top of the content and start hidden, so showing a page means
// switching one on and the previous one off. The text ends 620 down, inside the block's 640.
GameObject* BuildBlock(GameObject& content, const CatalogueModels::Page& page) {
    RectTransform* block = UF::Box(content, page.templateName,
                                   {.size = {CatalogManager::kContentWidth, kBlockHeight},
                                    .anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}});
    GameObject& root = block->gameObject();
    UF::AddText(root, "Title", page.title,
                {.position = {0, -10}, .size = {500, 150}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}},
                60);
    Text* body = UF::AddText(root, "Description", page.description,
                             {.position = {0, -170}, .size = {500, 450}, .anchor = {0.5f, 1},
                              .pivot = {0.5f, 1}},
                             46);
    body->alignment = TextAnchor::UpperCenter;
    root.SetActive(false);
    return &root;
}

}  // namespace

void CataloguePages::BuildDescriptions(GameObject& canvas, CatalogManager& catalog) {
    UF::AddImage(canvas, "Page Paper", "ui/panel", {.position = kPanelAt, .size = {700, 640}})
        ->raycastTarget = false;
    RectTransform* view = UF::Box(canvas, "Description View", {.position = kPanelAt, .size = kViewSize});
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content =
        UF::Box(view->gameObject(), "Content",
                {.size = {CatalogManager::kContentWidth, kBlockHeight}, .anchor = {0.5f, 1.0f},
                 .pivot = {0.5f, 1.0f}});
    scroll->content = content;
    // Both lists grow together, so one index gives a page's text and its model. Calling this twice
    // on the same manager would append every page again.
    for (const CatalogueModels::Page& page : CatalogueModels::Pages()) {
        catalog.descriptionGameobjects.emplace_back(BuildBlock(content->gameObject(), page));
        catalog.enemyTemplates.push_back(Template::Find(page.templateName));
    }
    catalog.scrollRect = scroll;
}

void CataloguePages::BuildControls(GameObject& canvas, CatalogManager& catalog) {
    Button* model = UF::AddButton(canvas, "Model Area", "", {.position = {kModelX, 40}, .size = {760, 640}},
                                  On(catalog, &CatalogManager::Interact), "");
    // The button must stay unseen over the model: tinting is off, no graphic is targeted and the
    // image has zero alpha. The image itself stays as the surface that receives the tap.
    model->tint = false;
    model->targetGraphic = nullptr;
    model->gameObject().GetComponent<Image>()->color = Color::White().WithAlpha(0.0f);
    // "1/1" is only the starting text; the manager gets the pointer in order to change it.
    catalog.pageText = UF::AddText(canvas, "Counter", "1/1",
                                   {.position = {kModelX, -400}, .size = {260, 110}}, 72, true);
    // Both arrows share one sprite that points onward, so this one is mirrored by a negative x
    // scale.
    UF::AddButton(canvas, "Previous", "", {.position = {kModelX - 260, -400}, .size = {150, 150}},
                  On(catalog, &CatalogManager::PreviousEnemy), "ui/skip_arrow")
        ->transform()
        .SetLocalScale({-1.0f, 1.0f, 1.0f});
    UF::AddButton(canvas, "Next", "", {.position = {kModelX + 260, -400}, .size = {150, 150}},
                  On(catalog, &CatalogManager::NextEnemy), "ui/skip_arrow");
}

void CataloguePages::BuildTabs(GameObject& canvas, CatalogManager& catalog,
                               CatalogueTabsAndButtons& tabs) {
    UF::AddText(canvas, "Title", Phrase("Catalogue/Title"),
                {.position = {0, -60}, .size = {900, 130}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}},
                100);
    // Anchored to the top corners, so both tabs keep a margin of 40 at any canvas width: 190 less
    // half of 300 on the left, 230 less half of 380 on the right.
    Ref<CatalogueTabsAndButtons> ref = &tabs;
    UF::AddButton(canvas, "Back", Phrase("General/Back"),
                  {.position = {190, -110}, .size = {300, 130}, .anchor = {0, 1}}, [ref] {
                      if (ref) ref->GoToScene("Main Menu");
                  });
    UF::AddButton(canvas, "Tutorial", Phrase("Tutorial/Title"),
                  {.position = {-230, -110}, .size = {380, 130}, .anchor = {1, 1}},
                  On(catalog, &CatalogManager::GoToTutorial));
}

}  // namespace skyrun
