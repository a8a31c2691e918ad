/*
 * Moves a follower after the head each frame and builds the text of the follower cards. Update
 * derives one speed from the distance to the head and uses it for both position and rotation;
 * without a head it does nothing. The card text is independent of any instance: a table row
 * supplies one or two lines, and Describe puts each amount into its translated phrase.
 */
#include "game/arena/FollowerController.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Blends.h"
#include "game/common/KeyWords.h"

namespace skyrun {

namespace {

enum class Line { Regeneration, Heart, Speed };

struct CardLine {
    Line line;
    const char* value;
};

struct Card {
    CardLine first;
    CardLine second;
    // A second line left as {} reads as Regeneration with a null value, so this flag has to be
    // checked before that line is described.
    bool twoLines;
};

// In FollowerNames order. Each card names every change its follower makes, with the amount
// the head really gets.
constexpr std::array<Card, kFollowerCount> kCards{{
    {{Line::Regeneration, "-1.28s"}, {}, false},
    {{Line::Heart, "+1"}, {}, false},
    {{Line::Regeneration, "-28%"}, {Line::Heart, "+1"}, true},
    {{Line::Heart, "+1"}, {Line::Regeneration, "-0.45s"}, true},
    {{Line::Speed, "+12%"}, {}, false},
    {{Line::Regeneration, "-55%"}, {Line::Heart, "+1"}, true},
    {{Line::Regeneration, "-0.3888s"}, {}, false},
    {{Line::Speed, "-35%"}, {Line::Heart, "+1"}, true},
    {{Line::Regeneration, "-35%"}, {Line::Speed, "+20%"}, true},
    {{Line::Speed, "+26.59%"}, {Line::Heart, "+1"}, true},
}};

std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    // Replaces the first occurrence only; a phrase without the placeholder comes back unchanged
    // and so shows no amount.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string Describe(const CardLine& line) {
    ILocalization& phrases = Platform::Localization();
    switch (line.line) {
        case Line::Regeneration:
            return Replace(
                phrases.Translate("Item Selection/Follower Description/Health Regeneration Time"),
                "SSSS", line.value);
        case Line::Heart:
            return Replace(
                phrases.Translate("Item Selection/Follower Description/Plus N Max Heart"), "NNNN",
                line.value);
        case Line::Speed:
            return Replace(phrases.Translate("Item Selection/Follower Description/Plus N Speed"),
                           "NNNN", line.value);
    }
    return {};
}

}  // namespace

void FollowerController::Update() {
    const PlayerControllerBase* player = playerCharacter.Get();
    if (!player) return;
    const Vec3 head = player->transform().position();
    targetPosition = {head.x, head.y, 0.0f};
    const float distance = glm::distance(transform().position(), head);
    // The speed grows with the gap: at distance 2.85 it is (2.85 - 0.85) × 0.65 = 1.3, at 0.85 it
    // is 0.
    followerSpeed = (distance - kRestDistance) * kCatchUp;
    const float frame = Time::deltaTime();
    transform().SetPosition(
        SmoothFollow(transform().position(), targetPosition, followerSpeed, frame));
    // Turns at three times the follow speed, 3.9 for a follow speed of 1.3.
    transform().SetRotation(SmoothFollow(transform().rotation(), player->transform().rotation(),
                                         followerSpeed * kLeanRate, frame));
}

void FollowerController::SetPlayerCharacter(PlayerControllerBase* player) {
    playerCharacter = player;
}

std::string FollowerController::GetFollowerName(FollowerNames follower) {
    return std::string(FollowerKeyWord(follower));
}

std::string FollowerController::GetFollowerDescription(FollowerNames followerName) {
    const int index = static_cast<int>(followerName);
    if (index < 0 || index >= kFollowerCount) return "N/A";
    const Card& card = kCards[static_cast<std::size_t>(index)];
    // Number 2 gives the regeneration phrase with "-28%" in place of SSSS, then a line break and
    // the heart phrase with "+1".
    std::string text = Describe(card.first);
    if (card.twoLines) text += "\n" + Describe(card.second);
    return text;
}

}  // namespace skyrun
