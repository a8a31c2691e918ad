// "New best!" pops up beside the score whenever a run passes the best; it must never lie over
// another banner that may show at the same time: the mystery box's notice, the level title,
// the tutorial's title and its "Perfect!", on every window shape.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/TutorialManager.h"
#include "game/templates/TutorialPanels.h"
#include "support/ScreenBox.h"

namespace skyrun::test {
namespace {

ScreenBox OnScreen(const GameObject& object) {
    Vec3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    ScreenBox box;
    for (const Vec3& corner : corners) box.Add(corner);
    return box;
}

class NewBestBannerTest : public LevelFixture {};

TEST_F(NewBestBannerTest, NewBestNeverLiesOverAnotherBanner) {
    struct Aspect {
        int width, height;
    };
    for (const Aspect size : {Aspect{1024, 768}, Aspect{1920, 1080}, Aspect{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        input.Resize(size.width, size.height);
        StartLevel();
        auto* tutorial = world().CreateObject("Tutorial")->AddComponent<TutorialManager>();
        TutorialPanels::BuildTitle(world(), *tutorial);
        game->ShowNotification("arena/star_fill", 10.0f);
        game->AddScore(5000);  // past the best of a fresh profile
        Frames(1);
        const std::vector<std::pair<std::string, GameObject*>> banners{
            {"notice", &game->wiring.mysteryBoxNotificationAnimator->gameObject()},
            {"level title", &level->levelTitleAnimator->gameObject()},
            {"tutorial title",
             &world().Find("Tutorial Title")->transform().Find("Banner")->gameObject()},
            {"perfect", tutorial->perfect_text.Get()},
        };
        for (const auto& [name, banner] : banners) banner->SetActive(true);
        Seconds(0.5f);  // everything popped in
        GameObject& best =
            world().Find("HUD")->transform().Find("Score Sub/New Best")->gameObject();
        ASSERT_TRUE(best.activeInHierarchy()) << "a new best shows";
        const ScreenBox shown = OnScreen(best);
        for (const auto& [name, banner] : banners)
            EXPECT_FALSE(shown.Overlaps(OnScreen(*banner)))
                << name << " " << OnScreen(*banner) << " under " << shown;
        Destroy(&tutorial->gameObject());
        Destroy(world().Find("Tutorial Title"));
    }
}

}  // namespace
}  // namespace skyrun::test
