#pragma once
// The look of the demo ad service's "video": a dimmed screen, a paper panel with a title, the
// countdown and a close button, registered as the template the service instantiates.
namespace skyrun {

class DemoAdPanelTemplate {
public:
    // Registers the template DemoAdPanel::kTemplate.
    static void Register();
};

}  // namespace skyrun
