#pragma once
// The game-services account's views drawn over the game: the best scores with their dates, or
// every achievement with its progress. Built from the registered template kTemplate.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/IGameServices.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class Text;

class GameServicesPanel : public Component {
public:
    static constexpr const char* kTemplate = "Panel/Game Services";
    // Rows the template provides; enough for every achievement and every kept score.
    static constexpr int kRows = 13;

    // Set by the template.
    Ref<Text> titleText;
    // Each row: what it is, and its number (a score's date, an achievement's progress).
    std::vector<Ref<Text>> rows;
    std::vector<Ref<Text>> values;
    // Trigger "hide" plays the close animation, whose "Hide" event removes the panel.
    Ref<Animator> popupAnimator;

    void Awake() override;
    // The back key closes the view.
    void Update() override;

    // One row's two texts.
    struct Line {
        std::string text;
        std::string value;
    };

    // Opens the panel in the current scene.
    static GameServicesPanel* ShowScores(const std::vector<LeaderboardScore>& scores);
    static GameServicesPanel* ShowAchievements(const std::vector<AchievementProgress>& progress);
    // The close control.
    void Close();

private:
    static GameServicesPanel* Open(const char* titleKey);
    void Fill(const std::vector<Line>& lines);
};

}  // namespace skyrun
