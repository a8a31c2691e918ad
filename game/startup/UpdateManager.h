#pragma once
// The start-up version check: compares the installed version with the latest one published
// for the build's store and shows the update notice when a newer one is out.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/StorePages.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

class GameObject;

class UpdateManager : public Component {
public:
    // Latest published versions per store family (dotted numbers).
    std::string latest_iOSVersion;
    std::string latest_AndroidVersion;
    std::string latest_iOSChinaVersion;
    std::string latest_AndroidChinaVersion;
    std::string latest_AndroidCafebazaarVersion;
    // The update notice, inactive until a newer version is found.
    Ref<GameObject> updateNoticePanel;
    // Store pages of the game; the build's own listings unless a scene sets others.
    std::string appStorePage{StorePages::APP_STORE};
    std::string googlePlayPage{StorePages::GOOGLE_PLAY};
    std::string tarvinoIosPage{StorePages::TARVINO_IOS};
    // The version this build is; the build's own version unless a scene sets another.
    std::string installedVersion;

    UpdateManager();

    // Shows the update notice and answers true when the latest version is newer than the
    // installed one and was not skipped; a version that does not parse, or a scene without a
    // notice to show, answers false so that start-up goes on.
    bool CheckVersion();
    // The latest version published for the registry's target store.
    std::string GetLastVersion() const;
    // Keeps the notice away until the latest version changes.
    void SkipThisVersion();
    // Opens the game's store page for the App Store, Google Play and Tarvino iOS builds.
    void UpdateToNewVersion();
};

}  // namespace skyrun
