// The "Catalogue_world" scene: pages, the change-over, taps on the model, the auto-scroll and
// the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CatalogManager.h"
#include "game/catalogue/EnemyCatalogScript.h"
#include "game/scenes/CatalogueScene.h"
#include "game/templates/CatalogueModels.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Loads the catalogue scene and works its CatalogManager directly, checking the counter,
// description, model and scroll position against the selected page. A page change has two stages:
// index and counter move at once, while the new model arrives after kSwitchDelay, so GoTo waits a
// little longer than that. Taps go to the current model's animator and are ignored during a
// change-over. Pointers to a model hold only until the next page change, and those to the manager
// until the next scene load.
class CatalogueSceneTest : public AppFixture {
protected:
    CatalogueSceneTest() {
        // Screen size and time scale are static settings, so they are set here and not taken from
        // whatever ran before.
        Screen::SetSize(1920, 1080);
        Time::SetTimeScale(1.0f);
        CatalogueScene::Register();
        // The ways out need registered scenes to load. One object in each is enough, because only
        // the active scene's name is checked.
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        World::RegisterScene("Tutorial", [](World& w) { w.CreateObject("tutorial stand-in"); });
        world().LoadSceneNow(CatalogueScene::kName);
        Frames(1);
        catalog = world().FindObjectOfType<CatalogManager>();
        // Index of the last page, one less than the count, since pages are numbered from 0 while
        // the counter starts at 1.
        last = catalog->pageCount() - 1;
    }

    // Adding one half rounds to the nearest frame at 60 per second: 0.3 s gives 18 frames even if
    // the float product falls just short of 18.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::string Counter() const { return catalog->pageText->text(); }
    EnemyCatalogScript* Model() const { return catalog->selectedEnemyCatalog.Get(); }
    int ModelCount() { return static_cast<int>(world().FindObjectsOfType<EnemyCatalogScript>().size()); }
    // The page whose description is on show, or -1.
    int ShownDescription() const {
        // A later active description overwrites an earlier one, so if two were on show the higher
        // index would be returned.
        int shown = -1;
        for (std::size_t i = 0; i < catalog->descriptionGameobjects.size(); ++i)
            if (catalog->descriptionGameobjects[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    }
    // Turns to `page` and waits for its model.
    void GoTo(int page) {
        catalog->SelectEnemy(page);
        Seconds(CatalogManager::kSwitchDelay + 0.05f);
    }
    float Scroll() const { return catalog->scrollRect->verticalNormalizedPosition(); }

    CatalogManager* catalog = nullptr;
    int last = 0;
};

TEST_F(CatalogueSceneTest, OpensOnTheFirstPageWithItsModelDescriptionAndCounter) {
    ASSERT_GE(catalog->pageCount(), 4);
    EXPECT_EQ(Counter(), "1/" + std::to_string(catalog->pageCount()));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(ModelCount(), 1);
    EXPECT_EQ(ShownDescription(), 0);
    EXPECT_FALSE(catalog->inTransition);
}

TEST_F(CatalogueSceneTest, AtTheEndsPreviousAndNextChangeNothing) {
    const std::string count = std::to_string(catalog->pageCount());
    struct Case {
        int page;
        bool next;  // Next on the last page, Previous on the first
        std::string counter;
    };
    const Case cases[] = {{0, false, "1/" + count}, {last, true, count + "/" + count}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        GoTo(c.page);
        // The model's address is kept and compared after 1.5 s, long enough for a change-over to
        // finish, so a rebuilt model of the same page would normally show up too.
        EnemyCatalogScript* model = Model();
        if (c.next)
            catalog->NextEnemy();
        else
            catalog->PreviousEnemy();
        EXPECT_FALSE(catalog->inTransition);
        Seconds(1.5f);
        EXPECT_EQ(Model(), model);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(ShownDescription(), c.page);
    }
}

TEST_F(CatalogueSceneTest, NextTwiceWithinTheChangeOverShowsThePageTwoAhead) {
    catalog->NextEnemy();
    Seconds(0.3f);
    // At 0.3 s the first change-over is still running. The index goes from 1 to 2 and the counter
    // reads 3 at once, before any model for that page exists.
    catalog->NextEnemy();
    EXPECT_EQ(Counter(), "3/" + std::to_string(catalog->pageCount()));
    Seconds(0.8f);
    EXPECT_FALSE(catalog->inTransition);
    EXPECT_EQ(catalog->selectedIndex, 2);
    EXPECT_EQ(ShownDescription(), 2);
    // One model in the scene means that the skipped page left none of its own behind.
    EXPECT_EQ(ModelCount(), 1);
    EXPECT_EQ(Model()->gameObject().name(), CatalogueModels::Pages()[2].templateName);
}

TEST_F(CatalogueSceneTest, SelectEnemyKeepsToThePagesThereAre) {
    const std::string count = std::to_string(catalog->pageCount());
    // pageCount is itself one past the last index. With four pages, 99 and 4 both end on page 3,
    // and -3 ends on page 0.
    const struct {
        int asked, shown;
    } cases[] = {{99, last}, {-3, 0}, {catalog->pageCount(), last}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        GoTo(c.asked);
        EXPECT_EQ(catalog->selectedIndex, c.shown);
        EXPECT_EQ(Counter(), std::to_string(c.shown + 1) + "/" + count);
        EXPECT_EQ(ShownDescription(), c.shown);
        ASSERT_NE(Model(), nullptr);
    }
}

TEST_F(CatalogueSceneTest, TapsDuringTheChangeOverDoNothing) {
    // The old animator is fetched before the page change, because Model() need not return the same
    // model afterwards.
    Animator* old = Model()->myAnimator.Get();
    catalog->NextEnemy();
    catalog->Interact();
    EXPECT_FALSE(catalog->inAnimation);
    EXPECT_FALSE(old->IsTriggerSet("Interact"));
    // By now the new model is in place, so the checks below show that the ignored tap was not
    // stored and passed on to it.
    Seconds(1.1f);
    EXPECT_FALSE(catalog->inAnimation);
    EXPECT_FALSE(Model()->myAnimator->IsTriggerSet("Interact"));
}

TEST_F(CatalogueSceneTest, TapsAlternateBetweenTheInteractionAndItsDefault) {
    Seconds(0.5f);  // past the model's entrance
    Animator& animator = *Model()->myAnimator;
    ASSERT_FALSE(Model()->isBooleanInteraction);
    catalog->Interact();
    EXPECT_TRUE(catalog->inAnimation);
    // inAnimation flips within the call, but the animator needs a frame to act on the trigger, so
    // its state is read only after one.
    Frames(1);
    EXPECT_TRUE(animator.IsName("Interact"));
    catalog->Interact();
    EXPECT_FALSE(catalog->inAnimation);
    Frames(1);
    EXPECT_TRUE(animator.IsName("Idle"));
    catalog->Interact();
    EXPECT_TRUE(catalog->inAnimation);
    Frames(1);
    EXPECT_TRUE(animator.IsName("Interact"));
}

TEST_F(CatalogueSceneTest, BooleanModelsWakeAndSleepOnSuccessiveTaps) {
    const auto& pages = CatalogueModels::Pages();
    // The page is looked up by template name, so the test does not depend on where the trees stand
    // in the catalogue.
    const auto trees = std::find_if(pages.begin(), pages.end(),
                                    [](const auto& page) { return page.templateName == "Catalogue/Trees"; });
    ASSERT_NE(trees, pages.end());
    GoTo(static_cast<int>(trees - pages.begin()));
    Seconds(0.5f);
    ASSERT_TRUE(Model()->isBooleanInteraction);
    Animator& animator = *Model()->myAnimator;
    catalog->Interact();
    EXPECT_TRUE(animator.GetBool("Awake"));
    catalog->Interact();
    EXPECT_FALSE(animator.GetBool("Awake"));
    EXPECT_FALSE(catalog->inAnimation);
}

TEST_F(CatalogueSceneTest, AFinishedShowDancesThenReturnsToIdle) {
    Seconds(0.5f);
    catalog->Interact();
    Seconds(1.0f);  // the show ends in the dance
    EXPECT_TRUE(Model()->myAnimator->IsName("Celebrate"));
    Seconds(CatalogManager::kReturnToIdleDelay);
    EXPECT_TRUE(Model()->myAnimator->IsName("Idle"));
    EXPECT_FALSE(catalog->inAnimation);
}

TEST_F(CatalogueSceneTest, APageChangeCancelsThePendingReturnToIdle) {
    // Asks for the delayed return on the first page, so that it is still pending when the page
    // changes.
    catalog->ReturnToIdle();
    catalog->NextEnemy();
    Seconds(1.5f);
    // This starts a show on the new model. A return left over from the old page would end it,
    // clearing inAnimation or setting the stop trigger.
    catalog->Interact();
    ASSERT_TRUE(catalog->inAnimation);
    Seconds(3.0f);  // 4.5 s after the return was asked for
    EXPECT_TRUE(catalog->inAnimation);
    EXPECT_FALSE(Model()->myAnimator->IsTriggerSet("Stop Celebrate"));
}

TEST_F(CatalogueSceneTest, ADescriptionScrollsUpOnANewPageThenDownAfterARest) {
    // Starting from the bottom gives the upward scroll a distance to cover; from the top the next
    // check would pass without any scrolling.
    catalog->scrollRect->SetVerticalNormalizedPosition(0.0f);
    GoTo(1);
    Seconds(1.0f);
    EXPECT_GT(Scroll(), 0.99f);
    EXPECT_FALSE(catalog->autoScrollUp);
    // The second already waited is subtracted, so the rest measured from the end of GoTo is
    // kAutoScrollDelay in total.
    Seconds(CatalogManager::kAutoScrollDelay - 1.0f);
    ASSERT_TRUE(catalog->autoScrollDown);
    Seconds(1.0f);
    // After one second of scrolling the position has dropped from 1 by the speed, which is
    // therefore a share of the full range per second.
    EXPECT_NEAR(Scroll(), 1.0f - CatalogManager::kScrollDownSpeed, 0.05f);
    // The player's finger on the description stops it where it is.
    const Vec2 on = Graphic::ScreenBounds(*catalog->scrollRect->gameObject().GetComponent<RectTransform>())
                        .center();
    input.TouchDown(0, on);
    Frames(1);
    input.TouchUp(0, on);
    Frames(1);
    const float stopped = Scroll();
    Seconds(1.0f);
    EXPECT_FALSE(catalog->autoScrollDown);
    EXPECT_NEAR(Scroll(), stopped, 1e-4f);
}

TEST_F(CatalogueSceneTest, TheWaysOutLoadTheirScenesOnceAfterTheCover) {
    enum class Way { Escape, Tutorial, Menu };
    const struct {
        Way way;
        const char* scene;
    } cases[] = {{Way::Escape, "Main Menu"}, {Way::Tutorial, "Tutorial"}, {Way::Menu, "Main Menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        // The previous case has left the scene, so it is loaded afresh and the manager looked up
        // again; the old pointer belongs to the unloaded scene.
        world().LoadSceneNow(CatalogueScene::kName);
        Frames(1);
        catalog = world().FindObjectOfType<CatalogManager>();
        if (c.way == Way::Escape) input.KeyPress(Key::Escape);
        // A second choice while the first loads changes nothing.
        if (c.way == Way::Tutorial) {
            catalog->GoToTutorial();
            catalog->GoMainMenu();
        }
        if (c.way == Way::Menu) catalog->GoMainMenu();
        Frames(1);
        EXPECT_TRUE(catalog->loadingImage->gameObject().activeSelf());
        // With the frame above, 25 frames have passed and the catalogue must still be active.
        // Twelve more make 37, so the load falls between about 0.42 and 0.62 s after the choice.
        Seconds(0.4f);
        EXPECT_EQ(world().activeSceneName(), CatalogueScene::kName);
        Seconds(0.2f);
        EXPECT_EQ(world().activeSceneName(), c.scene);
    }
}

}  // namespace
}  // namespace skyrun::test
