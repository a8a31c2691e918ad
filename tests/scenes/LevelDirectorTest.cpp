// The level and wave director in a real "Level" scene: which record a level plays, how the
// spawn table is used, the tree limit, the last wave and the mystery-box invert, the level's
// end and its score, and the faults it must not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/StarManager.h"
#include "game/catalogue/CatalogueView.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/levels/LevelDesignFile.h"
#include "game/levels/LevelGenerator.h"
#include "game/save/DataStorage.h"
#include "game/services/ISocialPlugin.h"
#include "game/services/SilentSocialPlugin.h"
#include "game/session/GameSession.h"

namespace skyrun::test {
namespace {

// An enemy that counts what invert mode did to it.
class CountingEnemy : public ArenaEnemy {
public:
    // Both overrides leave out any call to the base, so a counting enemy only records how often
    // each one ran. The counts belong to one enemy, so a test can tell who was frenzied or calmed.
    int reverses = 0;
    int calms = 0;
    void Reverse() override { ++reverses; }
    void RemoveReverse() override { ++calms; }
};

// Game services that count the no-hurt achievement.
class CountingSocial final : public SilentSocialPlugin {
public:
    int noHurt = 0;
    void UnlockNoHurt() override { ++noHurt; }
};

using E = EnemyTypes;

// Higher priorities are drawn first: in the tests below a group at 6 is used up before the entry
// at 2 gets a turn. enemyMax is a stock that spawning counts down in the live record.
LeveledEnemyClass Entry(E kind, int count, int priority, bool useOnce = false) {
    return LeveledEnemyClass{
        .enemyType = kind, .enemyMax = count, .spawnPriority = priority, .useOnce = useOnce};
}

// waveCount is deliberately not a parameter. It keeps its default of 0, while a generated level
// has 5, and that is how a test tells a designed record from a generated one.
LevelClass Record(int stars, int cap, int start, bool invert, std::vector<LeveledEnemyClass> table) {
    LevelClass record;
    record.startingStarCount = stars;
    record.maxEnemyCount = cap;
    record.startingEnemyCount = start;
    record.hasInvert = invert;
    record.enemies = std::move(table);
    return record;
}

class LevelDirectorTest : public LevelFixture {
protected:
    LevelDirectorTest() {
        // The plugin manager takes ownership, so the raw pointer has to be taken before the move.
        // The local hides the member of the same name, which is why the member is written with
        // this->.
        auto social = std::make_unique<CountingSocial>();
        this->social = social.get();
        PluginManager::SetSocialPlugin(std::move(social));
        // Registered under a name in the constructor, so that it exists by the time PrepareLevel
        // looks it up.
        Template::Register("Test Counting Enemy",
                           [](GameObject& root) { root.AddComponent<CountingEnemy>(); });
    }

    // Puts the same counting template in every slot, so whatever kind the director draws, the
    // spawned object is a CountingEnemy. The kind a test reads from enemyType therefore cannot
    // come from the template. With counting off, the scene's own templates stay.
    void PrepareLevel() override {
        if (!counting) return;
        for (Template& slot : level->enemyTemplates) slot = Template::Find("Test Counting Enemy");
    }

    // `count` levels of the same record, starting at the stored level `at`.
    void PlayLevels(const LevelClass& record, int count, int at) {
        // The records and the stored level must be in place before StartLevel, which begins at the
        // stored index. That index counts from 0, so `at` = 9 is the level shown to the player as
        // 10.
        levels.assign(static_cast<std::size_t>(count), record);
        Saved().SaveLastLevel(at);
        StartLevel();
    }
    // Eats every star left in the level, as their bursts would.
    void EatAllStars() {
        while (level->starRemoved < level->CurrentRecord().startingStarCount) level->RemoveStar();
    }
    // The cast is unchecked and holds only while counting is true, when every slot makes a
    // CountingEnemy. An index past the end throws from at() instead of reading a wrong object.
    CountingEnemy& Enemy(std::size_t i) const {
        return *static_cast<CountingEnemy*>(level->enemiesInLevel.at(i).Get());
    }
    std::string Title() const { return level->levelTitleText->text(); }

    // Not owned: it points into the plugin handed to PluginManager in the constructor.
    CountingSocial* social = nullptr;
    // Must be cleared before PlayLevels to have an effect, since the templates are swapped while
    // the level is being prepared.
    bool counting = true;
};

TEST(LevelGeneratorTest, TiersGrowEverySeventyLevelsAndStopAtThree) {
    struct Case {
        int level;
        int tier;
    };
    // The cases sit on both sides of each step: 69 / 70 is 0 and 70 / 70 is 1, 209 / 70 is 2 and
    // 210 / 70 is 3. 280 / 70 would be 4, so it shows the cap at 3.
    for (const Case c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{209, 2}, Case{210, 3},
                         Case{279, 3}, Case{280, 3}, Case{1000, 3}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelGenerator::Tier(c.level), c.tier);
    }
}

TEST(LevelGeneratorTest, DrawsStayInsideTheirTierRanges) {
    struct Case {
        int level;
        int tier;
    };
    for (const Case c : {Case{69, 0}, Case{70, 1}, Case{279, 3}, Case{1000, 3}}) {
        SCOPED_TRACE(c.level);
        const int t = c.tier;
        int mostStars = 0;
        // The generator is random, so one draw proves little. At tier 3 the stars run from 5 to
        // 16, twelve values; with even odds, 400 draws miss the top one with a chance of about 1
        // in 10^15.
        for (int draw = 0; draw < 400; ++draw) {
            const LevelClass level = LevelGenerator::Generate(c.level);
            EXPECT_EQ(level.waveCount, 5);
            EXPECT_GE(level.startingStarCount, 5);
            // The upper bounds are exclusive and most grow with the tier: at tier 0 the stars end
            // at 10, at tier 3 at 16.
            EXPECT_LT(level.startingStarCount, 11 + 2 * t);
            EXPECT_GE(level.maxEnemyCount, t + 5);
            EXPECT_LT(level.maxEnemyCount, 12);
            EXPECT_GE(level.startingEnemyCount, 4);
            EXPECT_LT(level.startingEnemyCount, t + 8);
            // An ASSERT, because the checks below index entries 0, 1, 8 and 9 and would read out
            // of bounds in a shorter table.
            ASSERT_EQ(level.enemies.size(), 10u);
            EXPECT_EQ(level.enemies[0].spawnPriority, 9);
            EXPECT_EQ(level.enemies[1].spawnPriority, 8);
            EXPECT_GE(level.enemies[0].enemyMax, 1);
            // At tier 0 the counts drawn from [1, t + 2) are always 1.
            if (t == 0 && level.enemies[0].enemyType != E::Soldier) {
                EXPECT_EQ(level.enemies[0].enemyMax, 1);
            }
            EXPECT_EQ(level.enemies[9].enemyType, E::Cloud01);
            EXPECT_EQ(level.enemies[8].enemyType, E::AirPlane);
            mostStars = std::max(mostStars, level.startingStarCount);
        }
        // The range checks alone would also pass if the top value could never be drawn. This one
        // catches a bound that is one too low.
        EXPECT_EQ(mostStars, 10 + 2 * t) << "the top of the star range is reached";
    }
}

// Thirty records have the indices 0 to 29, yet the last of them is not played as designed: from
// index 29 on the level is generated. The generated record is not added to the list, so its size
// stays 30.
TEST_F(LevelDirectorTest, WithThirtyRecordsLevel28IsDesignedAndLevel29Generated) {
    const LevelClass designed = Record(2, 0, 1, false, {});
    for (const int at : {28, 29}) {
        SCOPED_TRACE(at);
        PlayLevels(designed, 30, at);
        EXPECT_EQ(level->levelSelector, at);
        EXPECT_EQ(level->CurrentRecord().waveCount, at == 29 ? 5 : 0);
        EXPECT_EQ(level->Levels.size(), 30u);
    }
}

TEST_F(LevelDirectorTest, ASpawnFromTheOneOffGroupUsesACountOfEveryMember) {
    const LevelClass record = Record(5, 10, 2, false,
                                     {Entry(E::CannibalTree, 2, 6, true),
                                      Entry(E::VacuumTree, 2, 6, true), Entry(E::Cloud01, 2, 6, true),
                                      Entry(E::AirPlane, 1, 2, true)});
    PlayLevels(record, 3, 0);
    // A reference to the live record, not a copy, so the checks after the wait see the counts that
    // the second spawn has lowered.
    const auto& table = level->CurrentRecord().enemies;
    // The first enemy arrives with the level itself, so one of the two has already gone from every
    // member of the group, not only from the kind that was drawn.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table[i].enemyMax, 1) << i;
    EXPECT_EQ(table[3].enemyMax, 1) << "another priority is untouched";
    // Later arrivals come 3 s apart; this wait lets in the second and last of the two starting
    // enemies and takes the group from 1 to 0.
    Seconds(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table[i].enemyMax, 0) << "two spawns exhaust it";
    EXPECT_EQ(level->enemiesInLevel.size(), 2u);
    // Eating a star brings another enemy at once while the level is below its cap, here 2 of 10.
    // With the group at 0 the draw falls through to priority 2.
    level->RemoveStar();
    EXPECT_EQ(level->enemiesInLevel.back()->enemyType, E::AirPlane) << "then the next priority";
}

TEST_F(LevelDirectorTest, TheFifthTreeOfALevelIsNeverPlacedAndTheCountStartsAgainNextLevel) {
    PlayLevels(Record(1, 10, 6, false, {Entry(E::CannibalTree, 6, 5), Entry(E::Soldier, 3, 1)}), 3,
               0);
    // Six starting enemies: one at once and five more at 3 s intervals, so the last comes at 15 s.
    // The extra half second keeps the check clear of that edge.
    Seconds(3.0f * 5 + 0.5f);
    EXPECT_EQ(level->treeCount, 4);
    EXPECT_TRUE(level->treeSpawnInLevel.empty());
    // Four trees out of a stock of 6 would leave 2. The entry reads 0 because reaching the limit
    // closes it, which lets the draw move on to the soldiers at priority 1.
    EXPECT_EQ(level->CurrentRecord().enemies[0].enemyMax, 0) << "the tree entry is closed";
    int trees = 0, soldiers = 0;
    for (const Ref<ArenaEnemy>& e : level->enemiesInLevel)
        (e->enemyType == E::CannibalTree ? trees : soldiers) += 1;
    EXPECT_EQ(trees, 4);
    EXPECT_EQ(soldiers, 2) << "the fifth and sixth arrivals are soldiers instead";
    for (const Ref<ArenaEnemy>& e : level->enemiesInLevel) {
        if (e->enemyType != E::CannibalTree) continue;
        const float x = e->transform().position().x;
        // A negative x scale mirrors the tree, so the sign of the scale must be opposite to the
        // side it stands on.
        EXPECT_EQ(e->transform().localScale().x < 0.0f, x > 0.0f) << "trees on the right face left";
    }
    EatAllStars();
    Seconds(3.1f);
    ASSERT_EQ(level->CurrentLevel(), 1);
    EXPECT_EQ(level->treeCount, 1) << "counted from 0 again";
    // Each tree takes one of the four places: none were left after four trees, and three are left
    // after the first tree of the new level. The second arrival is not due yet.
    EXPECT_EQ(level->treeSpawnInLevel.size(), 3u);
}

TEST_F(LevelDirectorTest, ALastWaveShowsHalfTheLevelNumberAndLastsHalfASecondPerLevel) {
    struct Case {
        int currentLevel;
        const char* title;
        float length;
    };
    // The title halves the shown number as an integer and the length does not. Index 9 is level
    // 10: 10 / 2 = 5 and 5.0 s. Index 10 is level 11: 11 / 2 is still 5 in the title, but the wave
    // lasts 5.5 s.
    for (const Case c : {Case{9, "Last wave! Hold on for 5 s", 5.0f},
                         Case{10, "Last wave! Hold on for 5 s", 5.5f}}) {
        SCOPED_TRACE(c.currentLevel);
        // Twenty records keep both levels and the ones after them clear of the last index, where
        // levels are generated and the enemy table would no longer be this one.
        PlayLevels(Record(1, 3, 2, true, {Entry(E::Soldier, 3, 1)}), 20, c.currentLevel);
        Seconds(3.1f);
        ASSERT_EQ(level->enemiesInLevel.size(), 2u);
        EatAllStars();
        EXPECT_EQ(Title(), c.title);
        EXPECT_TRUE(level->isInvert);
        EXPECT_FLOAT_EQ(level->currentInvertTime, c.length);
        EXPECT_EQ(Enemy(0).reverses, 1);
        EXPECT_TRUE(game->wiring.gameCamera->GetBool("IsInvert"));
        // The countdown starts after 1 s and ends when less than 0.1 s is left.
        Seconds(1.0f + c.length - 0.2f);
        EXPECT_TRUE(level->isInvert);
        EXPECT_EQ(level->enemiesInLevel.size(), 2u);
        // At index 9 the previous wait stopped at 5.8 s with 0.2 s left on the countdown. This one
        // carries it below 0.1 s, where the invert ends.
        Seconds(0.2f);
        EXPECT_FALSE(level->isInvert);
        EXPECT_FALSE(game->wiring.gameCamera->GetBool("IsInvert"));
        EXPECT_TRUE(level->enemiesInLevel.empty()) << "a last wave clears the enemies";
        // The title already names the level to come. Index c + 1 is shown as c + 2, so index 9
        // announces "Level 11" while CurrentLevel() still lags behind.
        EXPECT_EQ(Title(), "Level " + std::to_string(c.currentLevel + 2));
        // Read after the invert has ended but before the next level starts, so the difference
        // below holds only the reward for completing this level: ten times LEVEL_POINT at index 9.
        const int score = game->PlayerScore();
        Seconds(3.0f);
        EXPECT_EQ(level->CurrentLevel(), c.currentLevel + 1);
        EXPECT_EQ(game->PlayerScore() - score, RunScore::LEVEL_POINT * (c.currentLevel + 1));
        EXPECT_EQ(Saved().GetLastLevel(), c.currentLevel + 1);
    }
}

TEST_F(LevelDirectorTest, AMysteryBoxInvertLastsFiveSecondsAndKeepsTheEnemies) {
    PlayLevels(Record(3, 3, 2, false, {Entry(E::Soldier, 3, 1)}), 3, 0);
    Seconds(3.1f);
    // The record has no last wave of its own, so this invert can only come from the call. Its
    // length is fixed and does not follow the level, which at index 0 would give half a second.
    level->Reverse(true);
    EXPECT_EQ(Enemy(0).reverses, 1);
    EXPECT_EQ(game->wiring.mysteryBoxItemText->text(), "Game/Mystery Box Items/Invert");
    // One second of delay, then 4.8 s of the 5 s countdown, which leaves about 0.2 s on the
    // display.
    Seconds(1.0f + 4.8f);
    EXPECT_TRUE(level->isInvert);
    EXPECT_NEAR(std::stof(game->wiring.mysteryBoxItemText->text()), 0.2f, 0.03f) << "the countdown shows";
    Seconds(0.2f);
    EXPECT_FALSE(level->isInvert);
    // The invert ends while a little under 0.1 s is still left, so the text has to be set to zero
    // and not simply left at its last value.
    EXPECT_EQ(game->wiring.mysteryBoxItemText->text(), "0.00");
    ASSERT_EQ(level->enemiesInLevel.size(), 2u);
    EXPECT_EQ(Enemy(0).calms, 1);
    EXPECT_EQ(Enemy(1).calms, 1);
    EXPECT_EQ(level->CurrentLevel(), 0) << "the level goes on";
    EXPECT_NE(level->Star(), nullptr);
}

TEST_F(LevelDirectorTest, EachEnemyIsFrenziedOnceAndOnlyAFrenziedOneIsCalmed) {
    PlayLevels(Record(3, 5, 1, true, {Entry(E::Soldier, 5, 1)}), 3, 0);
    ASSERT_EQ(level->enemiesInLevel.size(), 1u);
    level->Reverse(true);
    // Below the cap of 5, a star brings in the second enemy after the frenzy was handed out. It
    // must stay at zero on both counters until another invert begins.
    level->RemoveStar();
    ASSERT_EQ(level->enemiesInLevel.size(), 2u);
    Seconds(6.1f);
    ASSERT_FALSE(level->isInvert);
    EXPECT_EQ(Enemy(0).calms, 1);
    EXPECT_EQ(Enemy(1).calms, 0) << "born during the box invert, it never got the frenzy";
    EXPECT_EQ(Enemy(1).reverses, 0);

    // The second box invert reaches both enemies present: the first is now at 2, the second at 1.
    // The star that follows adds a third enemy, again without the frenzy.
    level->Reverse(true);
    level->RemoveStar();
    ASSERT_EQ(level->enemiesInLevel.size(), 3u);
    // The last wave inside a box invert frenzies only those that are not yet.
    level->RemoveStar();
    EXPECT_EQ(Enemy(0).reverses, 2);
    EXPECT_EQ(Enemy(1).reverses, 1);
    EXPECT_EQ(Enemy(2).reverses, 1);
}

TEST_F(LevelDirectorTest, DeathFreezesTheInvertCountdownAndTheReviveContinuesIt) {
    ads->available = true;
    PlayLevels(Record(3, 0, 1, false, {}), 3, 0);
    game->AddScore(600);
    level->Reverse(true);
    // One second is the delay before the countdown and one is counted down, so about 4 of the 5 s
    // are left. Unfrozen, the 3 s spent dead would bring that to about 1.
    Seconds(2.0f);
    const float left = level->currentInvertTime;
    PressKey(Key::K);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(level->currentInvertTime, left);
    game->Revive();
    ads->start(true);
    ads->done(true);
    Seconds(1.0f);
    // A full second is gone after one second, so the revive continues the countdown directly and
    // does not repeat the 1 s delay. The tolerance covers frame steps.
    EXPECT_NEAR(level->currentInvertTime, left - 1.0f, 0.05f);
}

TEST_F(LevelDirectorTest, DeathBeforeTheCountdownStartsHoldsItUntilTheRevive) {
    ads->available = true;
    PlayLevels(Record(3, 0, 1, false, {}), 3, 0);
    game->AddScore(600);
    level->Reverse(true);
    PressKey(Key::K);
    // Long enough for the 1 s delay to run out while the head is dead, which is the moment that
    // must not start the countdown.
    Seconds(2.0f);
    EXPECT_FALSE(level->invertCountDown) << "the delayed start does not run it while dead";
    game->Revive();
    ads->start(true);
    ads->done(true);
    // Checked without letting a frame pass: finishing the ad has to start the held countdown
    // itself.
    EXPECT_TRUE(level->invertCountDown);
}

TEST_F(LevelDirectorTest, ADeathWhileTheLevelClearsHoldsTheNextLevelUntilTheRevive) {
    ads->available = true;
    PlayLevels(Record(1, 0, 1, false, {}), 3, 0);
    game->AddScore(600);
    EatAllStars();
    PressKey(Key::K);
    // The next level would normally start 3 s after the last star, so it falls due within this
    // wait and has to be held back.
    Seconds(3.5f);
    EXPECT_EQ(level->CurrentLevel(), 0) << "no next level while dead";
    game->Revive();
    ads->start(true);
    ads->done(true);
    EXPECT_EQ(level->CurrentLevel(), 1);
    EXPECT_NE(level->Star(), nullptr) << "the revived head has a star to eat";
}

TEST_F(LevelDirectorTest, ArrivalsStillOnTheirWayAreCancelledWhenTheLastStarIsEaten) {
    PlayLevels(Record(1, 3, 3, false, {Entry(E::Soldier, 9, 1)}), 3, 0);
    EatAllStars();
    // The old level's second arrival was due at 3 s, just when the new level starts. If it
    // survived, there would be two enemies here; the new level's own second arrival is not due
    // until about 6 s.
    Seconds(3.5f);
    ASSERT_EQ(level->CurrentLevel(), 1);
    EXPECT_EQ(level->enemiesInLevel.size(), 1u) << "only the new level's first enemy";
    EXPECT_EQ(level->enemiesInScene, 1);
}

TEST_F(LevelDirectorTest, NoHitFlagEarnsTheAchievementOnlyWhenTheNextLevelStarts) {
    PlayLevels(Record(1, 0, 1, false, {}), 4, 0);
    EatAllStars();
    Seconds(2.9f);
    EXPECT_EQ(social->noHurt, 0) << "not while the level clears";
    // The two waits stand on either side of the 3 s clearing time, so the award is tied to the
    // start of the next level and not to the last star.
    Seconds(0.2f);
    EXPECT_EQ(social->noHurt, 1);
    level->noHitFlag = false;
    EatAllStars();
    Seconds(3.1f);
    EXPECT_EQ(social->noHurt, 1) << "a level with a hit earns nothing";
    EatAllStars();
    // The kill lands inside the clearing time, so the next level never starts and no award is
    // made.
    game->DebugKill();
    Seconds(3.1f);
    EXPECT_EQ(social->noHurt, 1) << "nor the level the run ends in";
}

TEST_F(LevelDirectorTest, SkipLevelCancelsWhatIsPendingAndStartsTheNextLevelAfterItsTitle) {
    PlayLevels(Record(3, 3, 3, false, {Entry(E::Soldier, 9, 1)}), 3, 0);
    Ref<GameObject> star = level->Star();
    level->SkipLevel();
    Frames(1);
    EXPECT_FALSE(star.IsAlive());
    EXPECT_TRUE(level->enemiesInLevel.empty());
    // The skipped level still had two arrivals on their way, the first due at 3 s. A count of one
    // afterwards shows that neither came through to the new level.
    Seconds(3.1f);
    EXPECT_EQ(level->CurrentLevel(), 1);
    EXPECT_EQ(level->enemiesInLevel.size(), 1u);
    EXPECT_FALSE(level->skipLevelButton->activeSelf()) << "only in god mode";
}

TEST_F(LevelDirectorTest, InGodModeTheSkipButtonEndsTheLevel) {
    Session().godMode = true;
    PlayLevels(Record(3, 0, 1, false, {}), 3, 0);
    // The button stays active after the flag is cleared, so its visibility is settled while the
    // level starts.
    Session().godMode = false;
    auto* skip = level->skipLevelButton->GetComponent<Button>();
    ASSERT_TRUE(level->skipLevelButton->activeSelf());
    skip->Submit();
    Seconds(3.1f);
    EXPECT_EQ(level->CurrentLevel(), 1);
}

TEST_F(LevelDirectorTest, TheFirstSightingOfAKindOpensItsPageOnceEver) {
    // Whether a page opens depends on a stored flag, so flags left in the preferences would spoil
    // the first pass.
    prefs.DeleteAll();
    struct Case {
        E kind;
        CatalogueObjects page;
    };
    for (const Case c : {Case{E::AirPlane, CatalogueObjects::AirPlane},
                         Case{E::CannibalTree, CatalogueObjects::Tree},
                         Case{E::Cloud02, CatalogueObjects::Cloud}}) {
        SCOPED_TRACE(static_cast<int>(c.page));
        // The second pass starts the same level with the flag now saved: the page must stay shut
        // and the game run at normal speed.
        for (const bool first : {true, false}) {
            PlayLevels(Record(2, 3, 1, false, {Entry(c.kind, 3, 1)}), 3, 0);
            EXPECT_EQ(game->wiring.cataloguePanel->gameObject().activeSelf(), first);
            EXPECT_EQ(Time::timeScale(), first ? 0.0f : 1.0f) << "the page freezes the game";
            EXPECT_TRUE(Saved().GetCatalogueShownStatus(c.page));
            if (first) game->wiring.cataloguePanel->Hide();
        }
    }
}

TEST_F(LevelDirectorTest, EverySpawnedEnemyKnowsTheRunAndItsDifficulty) {
    // CountingEnemy derives from ArenaEnemy and not from EnemyAIBase, so the cast below would give
    // null. This test needs the real templates.
    counting = false;
    PlayLevels(Record(3, 3, 3, false, {Entry(E::Soldier, 1, 3), Entry(E::CannibalTree, 1, 2),
                                       Entry(E::AirPlane, 1, 1)}),
               20, 6);
    Seconds(6.1f);
    ASSERT_EQ(level->enemiesInLevel.size(), 3u);
    for (const Ref<ArenaEnemy>& e : level->enemiesInLevel) {
        auto* enemy = dynamic_cast<EnemyAIBase*>(e.Get());
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->run.flow.Get(), game);
        EXPECT_EQ(enemy->run.head.Get(), game->playerController.Get());
        EXPECT_EQ(enemy->run.levelDirector.Get(), level);
        EXPECT_FLOAT_EQ(enemy->difficulty, 2.0f) << "level 6 gives 6 / 6 + 1";
    }
}

TEST_F(LevelDirectorTest, ReviveGivesANewStarOutsideInvertMode) {
    PlayLevels(Record(3, 0, 1, false, {}), 3, 0);
    Ref<GameObject> first = level->Star();
    level->Revive();
    Frames(1);
    EXPECT_FALSE(first.IsAlive()) << "one star at a time";
    Ref<GameObject> second = level->Star();
    ASSERT_TRUE(second.IsAlive());
    // During an invert the revive must leave the current star alone, so the same object is
    // expected afterwards.
    level->Reverse(true);
    level->Revive();
    EXPECT_EQ(level->Star(), second.Get());
}

TEST_F(LevelDirectorTest, EveryLevelStartAndCompletionIsReported) {
    PlayLevels(Record(1, 0, 1, false, {}), 3, 0);
    EatAllStars();
    Seconds(3.1f);
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : analytics.Events())
        if (e.name.starts_with("Level")) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Level Start", "Level Complete", "Level Start"}));
}

class LevelDesignToolsTest : public LevelDirectorTest {
protected:
    // Sends the design files to a temporary folder. TearDown clears the override before the member
    // `dir` is destroyed, so it never names a folder that is already gone.
    void SetUp() override { Paths::SetDataDirOverride(dir.Path()); }
    void TearDown() override { Paths::SetDataDirOverride({}); }
    TempDir dir;
};

TEST_F(LevelDesignToolsTest, InsertAndDeleteWorkAtTheSelectionAndIgnoreOneOutOfRange) {
    PlayLevels(Record(2, 0, 3, false, {}), 3, 0);
    level->selectionIndex = 1;
    level->InsertLevel();
    ASSERT_EQ(level->Levels.size(), 4u);
    EXPECT_EQ(level->Levels[1], LevelClass{}) << "an empty level with one starting enemy";
    EXPECT_EQ(level->Levels[1].startingEnemyCount, 1);
    level->DeleteLevel();
    EXPECT_EQ(level->Levels.size(), 3u);
    // The original records start with 3 enemies and an inserted one with 1, so the count shows
    // that the inserted level was deleted and an original moved back into its place.
    EXPECT_EQ(level->Levels[1].startingEnemyCount, 3);
    // The nearest invalid index on each side: one before the first level, and 3, equal to the
    // size.
    for (const int outside : {-1, 3}) {
        level->selectionIndex = outside;
        level->DeleteLevel();
        EXPECT_EQ(level->Levels.size(), 3u) << outside;
    }
}

TEST_F(LevelDesignToolsTest, SavedLevelsLoadBackTheSame) {
    PlayLevels(Record(2, 3, 1, true, {Entry(E::Sniper, 2, 4, true), Entry(E::Cloud03, 1, 2)}), 4,
               0);
    const std::vector<LevelClass> saved = level->Levels;
    level->Save();
    ASSERT_TRUE(std::filesystem::exists(LevelDesignFile::SavePath()));
    // A save never overwrites the file the tools load; the designer moves it there.
    std::filesystem::rename(LevelDesignFile::SavePath(), LevelDesignFile::LoadPath());
    // Replaced by something plainly different, so that a Load that did nothing could not pass the
    // comparison.
    level->Levels.assign(1, Record(9, 9, 9, false, {}));
    level->Load();
    EXPECT_EQ(level->Levels, saved);
}

TEST_F(LevelDesignToolsTest, AMissingOrDamagedFileLeavesTheLevelsAsTheyAre) {
    PlayLevels(Record(2, 3, 1, false, {Entry(E::Soldier, 2, 1)}), 3, 0);
    const std::vector<LevelClass> before = level->Levels;
    LogCapture log;
    level->Load();
    EXPECT_EQ(level->Levels, before);
    EXPECT_TRUE(log.Contains("Load failed. file not exits"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case gives its length explicitly because its bytes include zeros. Built from the
    // bare literal, the string would end at the first zero and only repeat the empty case.
    const Case cases[] = {{"empty", ""},
                          {"not the format", "level design data, but as plain words"},
                          {"cut short", std::string("\0\x01\0\0\0\xff\xff\xff\xff", 9)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(LevelDesignFile::Folder());
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before Load opens the file.
        std::ofstream(LevelDesignFile::LoadPath(), std::ios::binary) << c.bytes;
        level->Load();
        EXPECT_EQ(level->Levels, before);
        EXPECT_TRUE(log.Contains("Load failed: "));
    }
    Seconds(3.1f);
    EXPECT_FALSE(player->IsDead()) << "the run goes on";
}

}  // namespace
}  // namespace skyrun::test
