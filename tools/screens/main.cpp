// skyrun_screens OUT_DIR [LANGUAGE ...]: every screen and panel of the game rendered at the
// window shapes players use, in each language asked (English, German and Japanese by default),
// as OUT_DIR/<language>/<width>x<height>/<screen>.png, to look at them side by side.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/main/GameLaunch.h"
#include "game/save/DataStorage.h"
#include "tools/screens/ScreenTour.h"

namespace {

using namespace skyrun;

struct Shape {
    int width;
    int height;
};

constexpr Shape kShapes[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {844, 390}};

// Renders every stop at one shape into `dir`; false when a picture could not be made.
bool RenderShape(const Shape& shape, const std::filesystem::path& dir) {
    App app(std::make_unique<FixedFrameClock>(1.0 / 60.0), nullptr);
    if (!app.render().StartOffscreen(shape.width, shape.height)) {
        std::cerr << "skyrun_screens: the offscreen renderer could not start\n";
        return false;
    }
    const Rect view = RenderSystem::FitGameView(shape.width, shape.height);
    Screen::SetSize(static_cast<int>(view.width), static_cast<int>(view.height));
    std::filesystem::create_directories(dir);
    bool ok = true;
    for (const auto* stops : {&ScreenTour::MenuStops(), &ScreenTour::RunStops()})
        for (const ScreenTour::Stop& stop : *stops) {
            Time::SetTimeScale(1.0f);
            // Every stop starts from the same player, whatever the stops before it played.
            Saved().DeleteAll();
            Saved().SetCurrentPlayedRound(1);
            if (!app.world().LoadSceneNow(stop.scene)) {
                std::cerr << "skyrun_screens: no scene \"" << stop.scene << "\"\n";
                ok = false;
                continue;
            }
            // Only the last frames are drawn: a software renderer takes long over each one.
            app.render().SetDrawEnabled(false);
            app.RunFrames(stop.settleFrames);
            if (stop.open) {
                stop.open(app.world());
                app.RunFrames(stop.openFrames);
            }
            app.render().SetDrawEnabled(true);
            app.RunFrames(2);
            const std::filesystem::path png = dir / (std::string(stop.name) + ".png");
            if (!app.render().CaptureFrame().SavePng(png.string())) {
                std::cerr << "skyrun_screens: could not write " << png << "\n";
                ok = false;
            }
        }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: skyrun_screens OUT_DIR [LANGUAGE ...]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<std::string> languages(argv + 2, argv + argc);
    if (languages.empty()) languages = {"English", "German", "Japanese"};
    AudioSystem::SetDriverPreference(AudioDriver::Null);
    Log::SetQuiet(true);
    // In memory, so that no player's saved data is touched.
    PlatformFakes platform;
    Text::SetPhraseResolver(
        [&platform](std::string_view key) { return platform.localization.Translate(key); });
    GameLaunch::RegisterScenes(GameOptions{});
    bool ok = true;
    for (const std::string& language : languages) {
        if (!platform.localization.SetCurrentLanguage(language)) {
            std::cerr << "skyrun_screens: no language \"" << language << "\"\n";
            ok = false;
            continue;
        }
        Text::PhrasesChanged();
        for (const Shape& shape : kShapes) {
            const std::string size =
                std::to_string(shape.width) + "x" + std::to_string(shape.height);
            ok = RenderShape(shape, out / language / size) && ok;
            std::cout << language << " " << size << "\n";
        }
    }
    Text::SetPhraseResolver(nullptr);
    return ok ? 0 : 1;
}
