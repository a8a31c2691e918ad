/*
 * Sets process-wide state for as long as one object lives: create it before loading the scene, and
 * destroy it after the app.
 */
#include "bench/Level30Arena.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/common/CatalogueObjects.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"

namespace skyrun::bench {

Level30Arena::Level30Arena() {
    Platform::SetPrefs(&prefs_);
    Saved().SaveLastLevel(30);
    for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                        CatalogueObjects::Tree, CatalogueObjects::Invert})
        Saved().SetCatalogueShownStatus(page);
    Random::Seed(30);
    Session().godMode = true;
}

// The body runs before prefs_ is destroyed, so the platform never points at a dead store.
Level30Arena::~Level30Arena() {
    Session().godMode = false;
    Platform::SetPrefs(nullptr);
}

}  // namespace skyrun::bench
