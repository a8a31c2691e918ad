#pragma once
// Builders for the catalogue scene's page: the description scroll view with one block per
// page, the counter with next and previous, the tap area over the model and the tabs out.
namespace skyrun {

class CatalogManager;
class CatalogueTabsAndButtons;
class GameObject;

class CataloguePages {
public:
    // The page's panel and scroll view with every page's description block (all hidden).
    static void BuildDescriptions(GameObject& canvas, CatalogManager& catalog);
    // The counter, next and previous, and the tap area over the model.
    static void BuildControls(GameObject& canvas, CatalogManager& catalog);
    // The title, the back tab to the menu and the tab to the tutorial.
    static void BuildTabs(GameObject& canvas, CatalogManager& catalog,
                          CatalogueTabsAndButtons& tabs);
};

}  // namespace skyrun
