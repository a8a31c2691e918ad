#include "game/services/DemoAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

DemoAdPanel* DemoAdPanel::Show(Report started, Report closed) {
    Canvas* canvas = UiFactory::ScreenCanvas(World::Current(), "Demo Ad", 200);
    GameObject& root = canvas->gameObject();
    auto* panel = root.AddComponent<DemoAdPanel>();
    panel->started_ = std::move(started);
    panel->closed_ = std::move(closed);
    UiFactory::AddImage(root, "Dim", "", {.size = {1920, 1080}}, Color{0, 0, 0, 0.7f});
    UiFactory::AddImage(root, "Screen", "ui/panel", {.size = {900, 560}});
    UiFactory::AddText(root, "Title", Phrase("Popup Messages/Ads Messages/Demo Ad"),
                       {.position = {0, 170}, .size = {800, 100}}, 72);
    panel->countdownText = UiFactory::AddText(root, "Countdown", "3",
                                              {.position = {0, 0}, .size = {300, 180}}, 150, true);
    Ref<DemoAdPanel> ref = panel;
    UiFactory::AddButton(
        root, "Close", "", {.position = {370, 200}, .size = {120, 120}},
        [ref] {
            if (ref) ref->Close();
        },
        "ui/close_button");
    return panel;
}

void DemoAdPanel::Update() {
    if (finished_) return;
    if (!reportedStart_) {
        reportedStart_ = true;
        if (started_) started_(true);
    }
    // Real time: the game is frozen while the video plays.
    remaining -= Time::unscaledDeltaTime();
    if (countdownText)
        countdownText->SetText(
            std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f)))));
    if (remaining <= 0.0f) Finish(true);
}

void DemoAdPanel::Close() {
    Finish(remaining <= 0.0f);
}

void DemoAdPanel::Finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    World::Current().Destroy(&gameObject());
    if (closed_) closed_(watched);
}

}  // namespace skyrun
