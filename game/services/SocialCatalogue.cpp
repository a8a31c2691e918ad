/*
 * Keeps the achievement table and derives from it both an account's starting progress and the
 * phrase key for an id. Both lookups walk the same table, so a new achievement is entered once.
 */
#include "game/services/SocialCatalogue.h"

namespace skyrun {

const std::vector<SocialAchievement>& SocialCatalogue::Achievements() {
    static const std::vector<SocialAchievement> all{
        {"Break50", 50, "Achievements/Break50"},
        {"Break150", 150, "Achievements/Break150"},
        {"NoHurt", 1, "Achievements/NoHurt"},
        {"FirstKill", 1, "Achievements/FirstKill"},
        {"UltimateKiller", 100, "Achievements/UltimateKiller"},
        {"ProKiller", 25, "Achievements/ProKiller"},
        {"BigGuyHunter", 10, "Achievements/BigGuyHunter"},
        {"SniperHunter", 10, "Achievements/SniperHunter"},
        {"WakeUp", 1, "Achievements/WakeUp"},
        {"TriggerHim", 1, "Achievements/TriggerHim"},
        {"IAmDelicious", 1, "Achievements/IAmDelicious"},
        {"Vacuumed", 1, "Achievements/Vacuumed"},
        {"BeCool", 1, "Achievements/BeCool"},
    };
    return all;
}

// Builds a new vector on each call, so a caller may change its copy without touching the table.
std::vector<AchievementProgress> SocialCatalogue::Definitions() {
    std::vector<AchievementProgress> definitions;
    for (const SocialAchievement& a : Achievements())
        definitions.push_back({.id = a.id, .steps = 0, .totalSteps = a.totalSteps});
    return definitions;
}

std::string SocialCatalogue::PhraseKeyOf(std::string_view id) {
    for (const SocialAchievement& a : Achievements())
        if (id == a.id) return a.phraseKey;
    return std::string(id);
}

}  // namespace skyrun
