// skyrun: starts the game in a window, or runs it headless or offscreen for soak tests and
// screenshots.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/GameVersion.h"

using namespace skyrun;

namespace {

// A doodled head so the placeholder scene shows the notebook look until the real scenes exist.
constexpr const char* kPlaceholderHead =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 256 256'>"
    "<circle cx='128' cy='132' r='100' fill='#FFC94D' stroke='#2A2A33' stroke-width='6'/>"
    "<circle cx='92' cy='110' r='16' fill='#2A2A33'/><circle cx='164' cy='110' r='16' "
    "fill='#2A2A33'/>"
    "<path d='M78 168 Q128 214 178 168' fill='none' stroke='#2A2A33' stroke-width='8' "
    "stroke-linecap='round'/><path d='M60 40 L100 70 L128 30 L156 70 L196 40 L186 96 L70 96 Z' "
    "fill='#E07A7A' stroke='#2A2A33' stroke-width='6' stroke-linejoin='round'/></svg>";

void BuildPlaceholder(World& world) {
    SpriteCache::RegisterArt("placeholder/head", kPlaceholderHead);
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 5, -10});
    camera->AddComponent<Camera>();
    camera->AddComponent<VignetteEffect>();
    GameObject* head = world.CreateObject("Head");
    head->transform().SetPosition({0, 5, 0});
    head->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "placeholder/head", .size = {2.6f, 2.6f}});
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* title = world.CreateObject("Title");
    title->transform().SetParent(&canvas->transform(), false);
    auto* rect = title->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 200});
    rect->SetAnchoredPosition({0, -60});
    auto* text = title->AddComponent<Text>();
    text->SetText("Gorvik: Skyrun");
    text->fontSize = 110;
    text->color = Color::FromHex("#2A2A33");
}

void RegisterScenes() {
    World::RegisterScene("Placeholder", BuildPlaceholder);
}

bool PrepareDataDir(const AppOptions& options) {
    if (options.dataDir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::fprintf(stderr, "skyrun: cannot create data folder '%s': %s\n",
                     options.dataDir.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

long FrameLimit(const AppOptions& options) {
    if (options.frames > 0) return options.frames;
    if (options.seconds > 0.0) return static_cast<long>(options.seconds * 60.0 + 0.5);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyrun: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    if (!PrepareDataDir(options)) return 1;
    if (options.seed) Random::Seed(*options.seed);
    Log::Info("Gorvik: Skyrun " + GameVersion::Installed());
    RegisterScenes();
    GameHost host(options);
    if (!host.Start()) return 1;
    host.app().world().LoadSceneNow("Placeholder");
    return host.Run(FrameLimit(options));
}
