/*
 * Plays a pretend video as a per-frame countdown. Show stores the two callbacks, the first Update
 * reports the start, and Update or Close ends the panel through Finish, whose flag lets a single
 * result out.
 */
#include "game/services/DemoAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace skyrun {

DemoAdPanel* DemoAdPanel::Show(Report started, Report closed) {
    GameObject* root = Instantiate(Template::Find(kTemplate));
    auto* panel = root->GetComponent<DemoAdPanel>();
    if (!panel) {
        Log::Warning(std::string("template '") + kTemplate + "' has no DemoAdPanel; counting unseen");
        panel = root->AddComponent<DemoAdPanel>();
    }
    panel->started_ = std::move(started);
    panel->closed_ = std::move(closed);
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
    // Rounding up shows 3 with 2.1 s left, and the max keeps a long last frame from showing a
    // negative number.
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
    // Set before the callback runs, so a Close made from inside it returns at once.
    finished_ = true;
    World::Current().Destroy(&gameObject());
    if (closed_) closed_(watched);
}

}  // namespace skyrun
