#include "game/autoplay/AutoPilotInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/DesktopInputMapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/arena/RunFlow.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/autoplay/HeadFlight.h"
#include "game/autoplay/TutorialCoach.h"
#include "game/menu/MainMenuButton.h"
#include "game/menu/MainMenuManager.h"

namespace skyrun {

namespace {

// Buttons pressed to keep runs going, most wanted first: close a page, resume a pause,
// decline the revive, restart after the results, leave the menu.
constexpr std::array<std::string_view, 6> kChoices{"Close",   "Resume", "Skip Button",
                                                   "Restart", "Go",     "Start"};
constexpr const char* kMenuGo = "Go Button";
// Over a star the band narrows so the head rests on it until it is eaten.
constexpr float kStarSlack = 0.35f;
constexpr float kWanderSlack = 1.0f;
// The head touches a star from this far off its centre, and rests this clear of a hazard.
constexpr float kStarReach = 1.0f;
constexpr float kRestMargin = 0.6f;
constexpr float kWanderReach = 5.0f;
constexpr float kWanderRate = 0.35f;  // radians per second
// The wander's height also drifts, slower, so the flight uses the band's height.
constexpr float kRiseReach = 1.0f;
constexpr float kRiseRate = 0.23f;

InputEvent Finger(InputEvent::Type type, int id, bool right) {
    InputEvent e;
    e.type = type;
    e.fingerId = id;
    e.position = DesktopInputMapper::HalfPosition(right);
    return e;
}

}  // namespace

AutoPilotInput::AutoPilotInput(InputSource* inner) : inner_(inner) {}

void AutoPilotInput::Poll(std::vector<InputEvent>& out) {
    if (inner_) inner_->Poll(out);
    if (!World::CurrentOrNull()) return;
    if (PlayerControllerBase* head = FlyingHead()) {
        waited_ = 0.0f;
        idle_ = 0.0f;
        Steer(*head, out);
        return;
    }
    if (FollowTutorial(Time::unscaledDeltaTime(), out)) return;
    Hold(false, false, out);
    PressThrough(Time::unscaledDeltaTime());
}

PlayerControllerBase* AutoPilotInput::FlyingHead() {
    if (!head_) head_ = World::Current().FindObjectOfType<PlayerControllerBase>();
    PlayerControllerBase* head = head_.Get();
    if (!head || head->IsDead() || !head->gameObject().activeInHierarchy()) return nullptr;
    // Paused or frozen behind a page: a button has to be pressed first.
    if (head->run.flow && head->run.flow->IsPaused()) return nullptr;
    if (Time::timeScale() <= 0.0f) return nullptr;
    return head;
}

GoalSeeker::Goal AutoPilotInput::Goal(const PlayerControllerBase& head) const {
    GoalSeeker::Goal goal;
    Vec2 at{0.0f, 0.0f};
    const LevelManager* level = head.run.levelDirector.Get();
    const GameObject* star = level ? level->Star() : nullptr;
    goal.slack = kStarSlack;
    if (head.run.isTutorial && TutorialCoach::Balloon(at)) {
        goal.at = at;
    } else if (star && star->activeInHierarchy()) {
        goal.at = Vec2(star->transform().position());
    } else {
        const float middle = 0.5f * (GoalSeeker::kLowHeight + GoalSeeker::kHighHeight);
        goal.at = {kWanderReach * std::sin(flown_ * kWanderRate),
                   middle + kRiseReach * std::sin(flown_ * kRiseRate)};
        goal.slack = kWanderSlack;
        goal.wandering = true;
    }
    // No thrust lifts the head above the ceiling, so a higher star is met from just below.
    goal.at.y = std::min(goal.at.y, kCeiling);
    return goal;
}

void AutoPilotInput::Steer(const PlayerControllerBase& head, std::vector<InputEvent>& out) {
    flown_ += Time::deltaTime();
    HeadFlight flight(head);
    const LevelManager* level = head.run.levelDirector.Get();
    const HazardScan::Daring daring = Daring(head);
    scan_.Scan(level, flight, ThrustPlanner::kHorizon, daring);
    GoalSeeker::Goal goal = Goal(head);
    // A star by a mouth or a beam is eaten from its far side.
    if (!goal.wandering)
        goal.at = scan_.ClearSpotNear(goal.at, flight.radius(), kRestMargin, kStarReach);
    DetourForABox(head, flight, daring, goal);
    const GoalSeeker::Thrust thrust = planner_.Choose(flight, scan_.hazards(), goal);
    Hold(GoalSeeker::HoldsLeft(thrust), GoalSeeker::HoldsRight(thrust), out);
}

// A box is worth it only while the star is not overdue, and never in the tutorial.
void AutoPilotInput::DetourForABox(const PlayerControllerBase& head, const HeadFlight& flight,
                                   HazardScan::Daring daring, GoalSeeker::Goal& goal) {
    if (!head.run.flow || head.run.isTutorial || daring != HazardScan::Daring::Careful) return;
    const Vec2 star = goal.at;
    GoalSeeker::Goal detour;
    if (!boxes_.Pick(flight, scan_.hazards(), goal.wandering ? nullptr : &star, detour)) return;
    if (planner_.ClearAhead(flight, scan_.hazards(), detour)) goal = detour;
}

HazardScan::Daring AutoPilotInput::Daring(const PlayerControllerBase& head) {
    const LevelManager* level = head.run.levelDirector.Get();
    GameObject* star = level ? level->Star() : nullptr;
    if (star != star_.Get()) {
        star_ = star;
        onStar_ = 0.0f;
    }
    onStar_ += Time::deltaTime();
    if (!star || onStar_ <= kPatience) return HazardScan::Daring::Careful;
    return onStar_ <= 2.0f * kPatience ? HazardScan::Daring::Bold : HazardScan::Daring::Desperate;
}

// A frozen tutorial step: read its hint a moment, then hold what it asks, and nothing else.
bool AutoPilotInput::FollowTutorial(float realDelta, std::vector<InputEvent>& out) {
    bool left = false, right = false;
    if (!TutorialCoach::AskedHalves(left, right)) return false;
    idle_ = 0.0f;
    waited_ += realDelta;
    if (waited_ < kChoiceDelay) {
        Hold(false, false, out);
        return true;
    }
    Hold(left, right, out);
    return true;
}

void AutoPilotInput::Hold(bool left, bool right, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    if (left != leftHeld_)
        out.push_back(Finger(left ? Type::FingerDown : Type::FingerUp, kLeftFinger, false));
    if (right != rightHeld_)
        out.push_back(Finger(right ? Type::FingerDown : Type::FingerUp, kRightFinger, true));
    leftHeld_ = left;
    rightHeld_ = right;
}

void AutoPilotInput::PressThrough(float realDelta) {
    idle_ += realDelta;
    if (idle_ >= kIdleLimit && World::IsSceneRegistered("Level")) {
        idle_ = 0.0f;
        Log::Info("autoplay: nothing to fly, loading Level");
        World::Current().RequestSceneLoad("Level");
        return;
    }
    Button* button = ChoiceButton();
    MainMenuButton* go = button ? nullptr : MenuGo();
    if (!button && !go) {
        waited_ = 0.0f;
        return;
    }
    waited_ += realDelta;
    if (waited_ < kChoiceDelay) return;
    waited_ = 0.0f;
    if (button)
        button->Submit();
    else if (go->mainMenuManager)
        MainMenuButton::Act(*go->mainMenuManager, kMenuGo);
}

// The menu's way into a run is a tappable object of its diorama, not a panel's button.
MainMenuButton* AutoPilotInput::MenuGo() {
    GameObject* object = World::Current().Find(kMenuGo);
    return object ? object->GetComponent<MainMenuButton>() : nullptr;
}

Button* AutoPilotInput::ChoiceButton() {
    const std::vector<Button*> buttons = World::Current().FindObjectsOfType<Button>();
    for (std::string_view name : kChoices)
        for (Button* button : buttons)
            if (button->gameObject().name() == name && button->IsInteractable()) return button;
    return nullptr;
}

}  // namespace skyrun
