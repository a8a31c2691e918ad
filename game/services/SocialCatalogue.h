#pragma once
// What the game keeps on a game-services account: its one leaderboard and its achievements,
// each with the steps that complete it and the phrase key of its name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IGameServices.h"

namespace skyrun {

struct SocialAchievement {
    const char* id;
    int totalSteps;  // 1 for an achievement that is simply unlocked
    const char* phraseKey;
};

class SocialCatalogue {
public:
    // The best score of a game.
    static constexpr const char* kLeaderboardId = "best_score";

    static const std::vector<SocialAchievement>& Achievements();
    // The account's configuration: every achievement with no progress.
    static std::vector<AchievementProgress> Definitions();
    // The phrase key of an achievement's name; the id itself for one not in the catalogue.
    static std::string PhraseKeyOf(std::string_view id);
};

}  // namespace skyrun
