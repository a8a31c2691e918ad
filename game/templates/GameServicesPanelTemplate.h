#pragma once
// The look of the game-services views: a dimmed screen, a paper panel with a title, a column of
// rows and a close button, registered as the template the views instantiate.
namespace skyrun {

class GameServicesPanelTemplate {
public:
    // Registers the template GameServicesPanel::kTemplate.
    static void Register();
};

}  // namespace skyrun
