#include "bench/Level30Arena.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/common/CatalogueObjects.h"
#include "game/economy/DataStorage.h"
#include "game/frontend/KLVInit.h"

namespace skyrun::bench {

Level30Arena::Level30Arena() {
    Platform::SetPrefs(&prefs_);
    DataStorage::SaveLastLevel(30);
    for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                        CatalogueObjects::Tree, CatalogueObjects::Invert})
        DataStorage::SetCatalogueShownStatus(page);
    Random::Seed(30);
    KLVInit::IS_GOD_MODE = true;
}

Level30Arena::~Level30Arena() {
    KLVInit::IS_GOD_MODE = false;
    Platform::SetPrefs(nullptr);
}

}  // namespace skyrun::bench
