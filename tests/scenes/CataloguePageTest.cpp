// The in-game first-sighting page in a real "Level" scene: what it shows per kind, the queue
// of kinds met close together, and its animations over a frozen game.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/arena/LevelFixture.h"
#include "game/catalogue/CatalogueView.h"

namespace skyrun::test {
namespace {

// Drives the first-sighting page through ShowCatalogue, Hide and the Escape key in a running
// level, then reads which objects are active, which kind is shown and the global time scale. An
// open page holds the time scale at 0, and closing it restores 1 unless the game is paused or
// another kind is waiting. Hide only begins the closing: the page object stays active until its
// animation ends, so the tests step frames before they expect it gone.
class CataloguePageTest : public LevelFixture {
protected:
    // The cast is to a reference, so a panel of another type throws std::bad_cast instead of
    // yielding a null pointer.
    CatalogueView& Page() const { return dynamic_cast<CatalogueView&>(*game->wiring.cataloguePanel); }
    bool PageUp() const { return Page().gameObject().activeSelf(); }
    // The picture and info objects on show, by name.
    std::vector<std::string> ShownParts() const {
        std::vector<std::string> shown;
        const CatalogueView& p = Page();
        // This order fixes the order of the returned names, and the expected lists are compared in
        // order: the picture first, then its info.
        for (const Ref<GameObject>* part : {&p.airplane, &p.airplaneInfo, &p.cloud, &p.cloudInfo,
                                            &p.tree, &p.treeInfo, &p.invert, &p.invertInfo})
            if ((*part)->activeSelf()) shown.push_back((*part)->name());
        return shown;
    }
};

TEST_F(CataloguePageTest, EachKindShowsItsOwnPictureAndInfoOnly) {
    StartLevel();
    using Parts = std::vector<std::string>;
    const struct {
        CatalogueObjects kind;
        Parts shown;
    } cases[] = {
        {CatalogueObjects::AirPlane, {"AirPlane", "AirPlane Info"}},
        {CatalogueObjects::Cloud, {"Cloud", "Cloud Info"}},
        {CatalogueObjects::Tree, {"Tree", "Tree Info"}},
        {CatalogueObjects::Invert, {"Invert", "Invert Info"}},
        {static_cast<CatalogueObjects>(7), {}},
    };
    // The cases share one level, so each page must be fully closed before the next request, which
    // would otherwise join the queue. The last case, 7, expects neither picture nor info.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        game->ShowCatalogue(c.kind);
        EXPECT_EQ(ShownParts(), c.shown);
        Page().Hide();
        Frames(20);
        EXPECT_FALSE(PageUp());
    }
}

TEST_F(CataloguePageTest, TwoKindsMetCloseTogetherAreShownOneAfterTheOther) {
    StartLevel();
    game->ShowCatalogue(CatalogueObjects::Cloud);
    game->ShowCatalogue(CatalogueObjects::Tree);
    EXPECT_EQ(Page().shown(), CatalogueObjects::Cloud);
    Frames(20);
    Page().Hide();
    // These frames cover the end of the first page's closing and the arrival of the queued one; no
    // further ShowCatalogue call is made.
    Frames(20);
    EXPECT_TRUE(PageUp());
    EXPECT_EQ(Page().shown(), CatalogueObjects::Tree);
    EXPECT_EQ(ShownParts(), (std::vector<std::string>{"Tree", "Tree Info"}));
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game stays frozen for the second page";
    Page().Hide();
    Frames(20);
    EXPECT_FALSE(PageUp());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(CataloguePageTest, ThePageAnimatesOverTheFrozenGameAndClosesDuringAPause) {
    StartLevel();
    game->ShowCatalogue(CatalogueObjects::AirPlane);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    Frames(30);
    EXPECT_TRUE(Page().myAnimator->IsName("Shown"));
    // Progress at time scale 0 shows that the content animation does not run on scaled game time.
    EXPECT_GT(Page().contentAnimator->normalizedTime(), 0.0f);
    // Now both the page and the pause hold the game still. Hiding the page removes one of the two,
    // so the time scale must stay 0.
    game->pauseGame();
    Page().Hide();
    Frames(20);
    EXPECT_FALSE(PageUp());
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(CataloguePageTest, AKindMetWhileThePageClosesShowsItAgainAndKeepsItUp) {
    StartLevel();
    game->ShowCatalogue(CatalogueObjects::Cloud);
    Frames(20);
    Page().Hide();
    Frames(3);
    ASSERT_TRUE(PageUp()) << "still closing";
    game->ShowCatalogue(CatalogueObjects::Invert);
    // Twenty frames are enough for a close in the other tests, so after forty a leftover close
    // would already have switched the page off.
    Frames(40);
    EXPECT_TRUE(PageUp());
    EXPECT_EQ(Page().shown(), CatalogueObjects::Invert);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(CataloguePageTest, EscapeClosesThePageThenPausesEvenWhileThePageStillCloses) {
    StartLevel();
    game->ShowCatalogue(CatalogueObjects::Tree);
    Frames(20);
    PressKey(Key::Escape);
    EXPECT_FALSE(Page().isShowing());
    EXPECT_FALSE(game->isPaused) << "the first Escape only closes the page";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(PageUp()) << "its close animation still plays";
    PressKey(Key::Escape);
    EXPECT_TRUE(game->isPaused) << "a closing page no longer takes the key";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(20);
    EXPECT_FALSE(PageUp());
    PressKey(Key::Escape);
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace skyrun::test
