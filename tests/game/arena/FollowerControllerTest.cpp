// The follower trailing the head, and the names and card texts of the ten followers.
#include "game/arena/FollowerController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/PlayerControllerBase.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class FollowerFollowingTest : public AppFixture {
protected:
    // The follower is not given its head here, so a test can first look at it without one and call
    // SetPlayerCharacter when it is ready.
    FollowerFollowingTest() {
        GameObject* head = world().CreateObject("Head");
        player = head->AddComponent<PlayerControllerBase>();
        // Only the head's place matters here; its own flight stays off.
        player->SetEnabled(false);
        head->transform().SetPosition({2.0f, 4.0f, 0.0f});
        follower = world().CreateObject("Follower")->AddComponent<FollowerController>();
    }

    PlayerControllerBase* player = nullptr;
    FollowerController* follower = nullptr;
};

TEST_F(FollowerFollowingTest, StandsStillCloseToTheHeadAndCatchesUpFasterFartherAway) {
    struct Case {
        float distance;
        float rate;
    };
    // The rate is 0.65 * (distance - 0.85): 2.85 gives 0.65 * 2 = 1.3, and 0.5 gives 0.65 * -0.35
    // = -0.2275.
    for (const Case c : {Case{0.5f, -0.2275f}, Case{0.85f, 0.0f}, Case{2.85f, 1.3f}}) {
        SCOPED_TRACE(c.distance);
        follower->SetPlayerCharacter(player);
        // The start lies straight to the left at the head's own height, so the gap is exactly the
        // case's distance.
        const Vec3 start{2.0f - c.distance, 4.0f, 0.0f};
        follower->transform().SetPosition(start);
        Frames(1);
        EXPECT_NEAR(follower->followerSpeed, c.rate, 1e-4f);
        const float moved = glm::distance(follower->transform().position(), start);
        // One frame covers the gap times the rate times 1/60 s, so 2.85 * 1.3 / 60 is about 0.062.
        // A negative rate is still stored in followerSpeed but counts as 0 for the movement, so
        // the follower does not back away.
        EXPECT_NEAR(moved, c.distance * std::max(c.rate, 0.0f) / 60.0f, 1e-4f);
    }
}

TEST_F(FollowerFollowingTest, LeansWithTheHeadAndWithoutOneStaysPut) {
    follower->transform().SetPosition({-1.0f, 4.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(follower->transform().position(), Vec3(-1.0f, 4.0f, 0.0f)) << "no head yet";
    follower->SetPlayerCharacter(player);
    player->transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    // Half a second is enough for a visible lean but not for the full 30 degrees: the follower
    // eases toward the head's angle and does not snap to it.
    Frames(30);
    const float lean = follower->transform().eulerAngles().z;
    EXPECT_GT(lean, 5.0f);
    EXPECT_LT(lean, 30.0f);
}

TEST(FollowerTexts, NamesAndCardsTellEveryChangeWithTheAmountTheHeadGets) {
    const std::string regen = "Heart regeneration ";
    const std::string heart = "+1 max heart";
    struct Case {
        FollowerNames follower;
        const char* name;
        std::string card;
    };
    // The amounts have to agree with the tuning the bonuses produce: Ghost's 0.45 s turns 12 into
    // 11.55, and Dumb's 26.59% turns a speed of 12 into 15.1908. The order of the lines is part of
    // the text, so Ghost names the heart first and Pirate last. None and the number 10, one past
    // the last follower, both give N/A.
    const Case cases[] = {
        {FollowerNames::Alien, "Alien", regen + "-1.28s"},
        {FollowerNames::Happy, "Happy", heart},
        {FollowerNames::Pirate, "Pirate", regen + "-28%\n" + heart},
        {FollowerNames::Ghost, "Ghost", heart + "\n" + regen + "-0.45s"},
        {FollowerNames::Cool, "Cool", "+12% speed"},
        {FollowerNames::Devil, "Devil", regen + "-55%\n" + heart},
        {FollowerNames::Cute, "Cute", regen + "-0.3888s"},
        {FollowerNames::Poop, "Poop", "-35% speed\n" + heart},
        {FollowerNames::Kiss, "Kiss", regen + "-35%\n+20% speed"},
        {FollowerNames::Dumb, "Dumb", "+26.59% speed\n" + heart},
        {FollowerNames::None, "N/A", "N/A"},
        {static_cast<FollowerNames>(10), "N/A", "N/A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FollowerController::GetFollowerName(c.follower), c.name);
        EXPECT_EQ(FollowerController::GetFollowerDescription(c.follower), c.card) << c.name;
    }
}

TEST(FollowerTexts, EveryLanguageFillsInTheAmounts) {
    ILocalization& phrases = Platform::Localization();
    const std::string kept = phrases.CurrentLanguage();
    for (const std::string& language : phrases.Languages()) {
        // A language that fails to load ends the test here, because the cards would otherwise be
        // read in the language before it.
        ASSERT_TRUE(phrases.SetCurrentLanguage(language));
        for (int follower = 0; follower < kFollowerCount; ++follower) {
            const std::string card =
                FollowerController::GetFollowerDescription(static_cast<FollowerNames>(follower));
            // SSSS and NNNN are the marks that the amounts replace, so neither may be left in a
            // finished card. The digit check also catches a phrase that has no mark at all; even a
            // card with just a heart has its 1.
            EXPECT_EQ(card.find("SSSS"), std::string::npos) << language << " " << follower;
            EXPECT_EQ(card.find("NNNN"), std::string::npos) << language << " " << follower;
            EXPECT_NE(card.find_first_of("0123456789"), std::string::npos) << language;
        }
    }
    // The language is global, and the test above compares English text, so the one found at the
    // start is put back.
    phrases.SetCurrentLanguage(kept);
}

}  // namespace
}  // namespace skyrun::test
