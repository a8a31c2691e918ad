// The K key ends a run only where developer keys are on; a player's stray press does nothing.
#include <gtest/gtest.h>

#include "game/arena/GameManager.h"
#include "game/arena/LevelFixture.h"
#include "game/session/GameSession.h"

namespace skyrun::test {
namespace {

class DeveloperKeyTest : public LevelFixture {};

TEST_F(DeveloperKeyTest, KEndsTheRunOnlyWithDeveloperKeys) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer keys" : "player build");
        StartLevel();
        Session().developerKeys = developer;
        PressKey(Key::K);
        EXPECT_EQ(player->IsDead(), developer);
    }
}

}  // namespace
}  // namespace skyrun::test
