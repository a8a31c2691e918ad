#pragma once
// The demo ad service's on-screen "video": a panel that counts down in real time and reports
// watched when the count ends, or skipped when closed early.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Text;

class DemoAdPanel : public Component {
public:
    using Report = std::function<void(bool)>;
    static constexpr float kLength = 3.0f;
    // The registered template that draws the panel; without it the count still runs, unseen.
    static constexpr const char* kTemplate = "Demo Ad Panel";

    // Builds the panel in the current scene; `started` runs once it shows, `closed` once with
    // true (watched) or false (skipped).
    static DemoAdPanel* Show(Report started, Report closed);

    Ref<Text> countdownText;
    float remaining = kLength;

    void Update() override;
    // The close button: skipped unless the count has already ended.
    void Close();

private:
    void Finish(bool watched);
    Report started_;
    Report closed_;
    bool reportedStart_ = false;
    bool finished_ = false;
};

}  // namespace skyrun
