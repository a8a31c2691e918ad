/*
 * Fills a fixed set of text rows with scores or achievements. ShowScores and ShowAchievements each
 * open the template, turn their data into Line pairs and pass them to Fill. Closing goes through
 * the animator when there is one: Close fires the trigger, and the event registered in Awake
 * destroys the object.
 */
#include "game/services/GameServicesPanel.h"

#include <chrono>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TimeText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/services/SocialCatalogue.h"

namespace skyrun {

namespace {
std::string Translate(const std::string& key) {
    return Platform::Localization().Translate(key);
}

GameServicesPanel::Line ScoreLine(int place, const LeaderboardScore& score) {
    // The date is the player's local calendar day, so a score made near midnight can differ from
    // its UTC date.
    const std::string date = FormatTime(std::chrono::system_clock::to_time_t(score.date),
                                        "%Y-%m-%d", TimeZone::Local);
    return {std::to_string(place) + ".   " + std::to_string(score.score), date};
}

GameServicesPanel::Line AchievementLine(const AchievementProgress& a) {
    const std::string name = Translate(SocialCatalogue::PhraseKeyOf(a.id));
    // Tested first, so a finished counter shows the translated word rather than "50 / 50".
    if (a.Unlocked()) return {name, Translate("Game Services/Unlocked")};
    // A single-step achievement has no partial progress to show; one at 12 of 50 goes on to give
    // "12 / 50".
    if (a.totalSteps <= 1) return {name, ""};
    return {name, std::to_string(a.steps) + " / " + std::to_string(a.totalSteps)};
}
}  // namespace

void GameServicesPanel::Awake() {
    RegisterEvent("Hide", [this](const AnimationEventArg&) { World::Current().Destroy(&gameObject()); });
}

GameServicesPanel* GameServicesPanel::Open(const char* titleKey) {
    GameObject* root = Instantiate(Template::Find(kTemplate));
    auto* panel = root->GetComponent<GameServicesPanel>();
    if (!panel) {
        Log::Warning(std::string("template '") + kTemplate + "' has no GameServicesPanel");
        // A panel added here has no rows, title or animator, so it draws nothing, but callers
        // still get a usable pointer and Escape still removes it.
        panel = root->AddComponent<GameServicesPanel>();
    }
    if (panel->titleText) panel->titleText->SetPhrase(titleKey);
    return panel;
}

GameServicesPanel* GameServicesPanel::ShowScores(const std::vector<LeaderboardScore>& scores) {
    GameServicesPanel* panel = Open("Game Services/Best Scores");
    std::vector<Line> lines;
    for (std::size_t i = 0; i < scores.size(); ++i)
        lines.push_back(ScoreLine(static_cast<int>(i) + 1, scores[i]));
    // Without this line an empty board would show only blank rows.
    if (lines.empty()) lines.push_back({Translate("Game Services/No Scores"), ""});
    panel->Fill(lines);
    return panel;
}

GameServicesPanel* GameServicesPanel::ShowAchievements(
    const std::vector<AchievementProgress>& progress) {
    GameServicesPanel* panel = Open("Main Menu/Achievements");
    std::vector<Line> lines;
    for (const AchievementProgress& a : progress) lines.push_back(AchievementLine(a));
    panel->Fill(lines);
    return panel;
}

void GameServicesPanel::Fill(const std::vector<Line>& lines) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows past the data get an empty Line, which clears text left by the template: with 5
        // lines and 13 rows, indexes 5 to 12 go blank.
        const Line line = i < lines.size() ? lines[i] : Line{};
        if (Text* row = rows[i].Get()) row->SetText(line.text);
        if (i < values.size() && values[i]) values[i]->SetText(line.value);
    }
    if (lines.size() > rows.size())
        Log::Warning("Game services view: " + std::to_string(lines.size() - rows.size()) +
                     " lines do not fit");
}

void GameServicesPanel::Update() {
    if (Input::GetKeyDown(Key::Escape)) Close();
}

void GameServicesPanel::Close() {
    if (popupAnimator) {
        popupAnimator->SetTrigger("hide");
        // The object must outlive this call, or the close animation would be cut off.
        return;
    }
    World::Current().Destroy(&gameObject());
}

}  // namespace skyrun
