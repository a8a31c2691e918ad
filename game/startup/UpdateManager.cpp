/*
 * Decides whether start-up halts at an update notice, and carries out the player's answer to it.
 * The published version text is picked by the session's target store, and both the check and the
 * skip mark take it from GetLastVersion, so they speak of the same version. Whatever prevents a
 * comparison counts as "no update".
 */
#include "game/startup/UpdateManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/startup/GameVersion.h"
#include "game/startup/VersionNumber.h"

namespace skyrun {

namespace {
// Stands in for stores without a version field. It ranks below 0.1.0, because a missing third
// component is lower than 0, so an installed version of 0.1 or above gets no notice.
constexpr const char* kNoPublishedVersion = "0.1";

// A version that does not parse can never ask for an update; start-up goes on.
std::optional<VersionNumber> ParseOrWarn(const std::string& text, const char* what) {
    std::optional<VersionNumber> version = VersionNumber::Parse(text);
    if (!version)
        Log::Warning(std::string(what) + " version '" + text +
                     "' is not a dotted version number; no update check");
    return version;
}
}  // namespace

UpdateManager::UpdateManager() : installedVersion(GameVersion::Installed()) {}

bool UpdateManager::CheckVersion() {
    Log::Info("Checking game version...");
    const std::string latestText = GetLastVersion();
    // Tested on the raw text before any parsing, so a skipped version ends the check without a
    // warning about its form.
    if (Saved().IsSkippedThisVersion(latestText)) return false;
    // Both texts are parsed before either result is tested, so two bad ones give two warnings. A
    // version field left unset is empty text and fails here too.
    const std::optional<VersionNumber> installed = ParseOrWarn(installedVersion, "installed");
    const std::optional<VersionNumber> latest = ParseOrWarn(latestText, "latest");
    if (!installed || !latest) return false;
    Log::Info("currentVersion: " + installedVersion + " - Latest version: " + latestText);
    // Components compare as numbers: with 1.2.0 installed, 1.10.0 is newer because 10 > 2, while
    // 1.2.0 itself or the shorter 1.2 is not.
    if (*latest <= *installed) return false;
    GameObject* notice = updateNoticePanel.Get();
    if (!notice) {
        // Answering true with nothing on screen would leave the player on the splash for good.
        Log::Warning("version " + latestText + " is out, but the scene has no update notice");
        return false;
    }
    notice->SetActive(true);
    // True makes Initialize::CheckLatestVersion end without loading the menu; the game then waits
    // for the notice's continue control.
    return true;
}

std::string UpdateManager::GetLastVersion() const {
    switch (Session().targetAppStore) {
        case TargetAppstore::Appstore:
            return latest_iOSVersion;
        case TargetAppstore::GooglePlay:
            return latest_AndroidVersion;
        case TargetAppstore::CafeBazaar:
            return latest_AndroidCafebazaarVersion;
        case TargetAppstore::Tarvino_iOS:
            return latest_iOSChinaVersion;
        case TargetAppstore::Tarvino_Android:
            return latest_AndroidChinaVersion;
        case TargetAppstore::Amazon:
        case TargetAppstore::Charkhoone:
        case TargetAppstore::Morvex:
            break;
    }
    return kNoPublishedVersion;
}

void UpdateManager::SkipThisVersion() {
    Saved().SkipThisVersion(GetLastVersion());
}

void UpdateManager::UpdateToNewVersion() {
    switch (Session().targetAppStore) {
        case TargetAppstore::Appstore:
            Platform::UrlOpener().Open(appStorePage);
            break;
        case TargetAppstore::GooglePlay:
            Platform::UrlOpener().Open(googlePlayPage);
            break;
        case TargetAppstore::Tarvino_iOS:
            Platform::UrlOpener().Open(tarvinoIosPage);
            break;
        default:
            break;
    }
}

}  // namespace skyrun
