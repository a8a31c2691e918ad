#pragma once
// The enemy catalogue's models and pages: one template per page ("Catalogue/<kind>"), drawn
// from the enemies' own art with a show-off animation, and the title and description each page
// shows beside its model.
#include <string>
#include <vector>

#include "game/templates/UiFactory.h"

namespace skyrun::CatalogueModels {

struct Page {
    std::string templateName;
    Phrase title;
    Phrase description;
};

// Registers every model template.
void Register();
// The pages in their order in the catalogue.
const std::vector<Page>& Pages();

}  // namespace skyrun::CatalogueModels
