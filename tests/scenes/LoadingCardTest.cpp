// The arena's loading cover reads as loading: over the paper a card with the game's title, a
// tip (another one the next run) and a doodle that turns in real time, all fading with the
// paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/LevelFixture.h"
#include "game/templates/LoadingCard.h"

namespace skyrun::test {
namespace {

class LoadingCardTest : public LevelFixture {
protected:
    Transform& Cover() const { return game->wiring.loadingImage->transform(); }
    std::string TipShown() const {
        return Cover().Find("Card/Tip")->gameObject().GetComponent<Text>()->phraseKey();
    }
};

TEST_F(LoadingCardTest, TheCoverShowsATitleATipAndATurningDoodleThatFadeWithThePaper) {
    StartLevel();
    Seconds(1.0f);  // the cover the arena opened with has gone
    EXPECT_FALSE(Cover().Find("Card")->gameObject().activeInHierarchy());
    game->wiring.loadingImage->gameObject().SetActive(true);
    game->wiring.loadingImage->SetTrigger("show");
    Time::SetTimeScale(0.0f);  // the tutorial's end holds the game still under the cover
    Frames(3);
    const float fading = Cover().Find("Card")->gameObject().GetComponent<CanvasGroup>()->alpha;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f) << "the card fades in with the paper";
    Frames(30);
    const GameObject& card = Cover().Find("Card")->gameObject();
    ASSERT_TRUE(card.activeInHierarchy());
    EXPECT_FLOAT_EQ(card.GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(Cover().Find("Card/Title")->gameObject().GetComponent<Text>()->phraseKey(),
              "Loading/Title");
    const std::string tip = TipShown();
    EXPECT_NE(std::find(LoadingCard::kTips.begin(), LoadingCard::kTips.end(), tip),
              LoadingCard::kTips.end())
        << tip;
    Transform& doodle = *Cover().Find("Card/Doodle");
    const float before = EulerAngles(doodle.localRotation()).z;
    Frames(10);
    const float turned = std::abs(EulerAngles(doodle.localRotation()).z - before);
    EXPECT_GT(std::min(turned, 360.0f - turned), 10.0f) << "the doodle turns while time is frozen";
    Time::SetTimeScale(1.0f);

    Saved().SetCurrentPlayedRound(Saved().GetCurrentPlayedRound() + 1);
    StartLevel();
    EXPECT_NE(TipShown(), tip) << "the next run shows another tip";
}

}  // namespace
}  // namespace skyrun::test
