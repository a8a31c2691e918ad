#include "game/autoplay/AutoPilotInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/DesktopInputMapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"

namespace skyrun {

namespace {

// Buttons pressed to keep runs going, most wanted first: close a page, resume a pause,
// decline the revive, restart after the results, leave the menu.
constexpr std::array<std::string_view, 6> kChoices{"Close",   "Resume", "Skip Button",
                                                   "Restart", "Go",     "Start"};
// Half the band: the head climbs below middle - this and coasts above middle + this.
constexpr float kBandSlack = 1.0f;
// Over a star the band narrows so the head rests on it until it is eaten.
constexpr float kStarSlack = 0.35f;
// Seconds ahead the head's position is predicted from its velocity.
constexpr float kLookAheadY = 0.3f;
constexpr float kLookAheadX = 0.4f;
// Closer than this sideways, both halves are held and the head rises straight.
constexpr float kNearEnoughX = 1.0f;
constexpr float kWanderReach = 5.0f;
constexpr float kWanderRate = 0.35f;  // radians per second
// The band's middle also wanders, slower, so the flight uses the band's height.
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
    Hold(false, false, out);
    PressThrough(Time::unscaledDeltaTime());
}

PlayerControllerBase* AutoPilotInput::FlyingHead() {
    if (!head_) head_ = World::Current().FindObjectOfType<PlayerControllerBase>();
    PlayerControllerBase* head = head_.Get();
    if (!head || head->IsDead() || !head->gameObject().activeInHierarchy()) return nullptr;
    // Paused or frozen behind a page: a button has to be pressed first.
    if (head->gameManager && head->gameManager->isPaused) return nullptr;
    if (Time::timeScale() <= 0.0f) return nullptr;
    return head;
}

bool AutoPilotInput::Target(const PlayerControllerBase& head, float& x, float& y) const {
    x = kWanderReach * std::sin(flown_ * kWanderRate);
    y = 0.5f * (kLowHeight + kHighHeight) + kRiseReach * std::sin(flown_ * kRiseRate);
    const LevelManager* level = head.gameManager ? head.gameManager->levelManager.Get() : nullptr;
    const GameObject* star = level ? level->Star() : nullptr;
    if (!star || !star->activeInHierarchy()) return false;
    const Vec3 at = star->transform().position();
    x = at.x;
    // No thrust lifts the head above the ceiling, so a higher star is met from just below.
    y = std::min(at.y, kCeiling);
    return true;
}

void AutoPilotInput::Steer(const PlayerControllerBase& head, std::vector<InputEvent>& out) {
    flown_ += Time::deltaTime();
    float targetX = 0.0f, targetY = 0.0f;
    const bool star = Target(head, targetX, targetY);
    const float slack = star ? kStarSlack : kBandSlack;
    const Vec3 at = head.transform().position();
    const Vec2 velocity = head.myRigidBody ? head.myRigidBody->velocity() : Vec2(0.0f, 0.0f);
    const float aheadY = at.y + velocity.y * kLookAheadY;
    // The band's hard limits hold only while wandering; a star may sit outside the band.
    if (aheadY < targetY - slack || (!star && at.y < kLowHeight)) climbing_ = true;
    if (aheadY > targetY + slack || (!star && at.y > kHighHeight)) climbing_ = false;
    if (!climbing_) {
        Hold(false, false, out);
        return;
    }
    // Thrust is the only way to move sideways, so the drift happens while climbing.
    const float dx = targetX - (at.x + velocity.x * kLookAheadX);
    const bool left = dx < kNearEnoughX;
    const bool right = dx > -kNearEnoughX;
    Hold(left, right, out);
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
    if (!button) {
        waited_ = 0.0f;
        return;
    }
    waited_ += realDelta;
    if (waited_ < kChoiceDelay) return;
    waited_ = 0.0f;
    button->Submit();
}

Button* AutoPilotInput::ChoiceButton() {
    const std::vector<Button*> buttons = World::Current().FindObjectsOfType<Button>();
    for (std::string_view name : kChoices)
        for (Button* button : buttons)
            if (button->gameObject().name() == name && button->IsInteractable()) return button;
    return nullptr;
}

}  // namespace skyrun
