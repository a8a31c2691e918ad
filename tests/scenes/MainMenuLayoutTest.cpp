// The diorama as the player first sees it once the swoop has settled, at the window shapes
// players use: every label under the world objects (and the spinner's countdown) is whole on
// screen, and no two of them overlap.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/SavedDataFixture.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/PluginManager.h"
#include "game/services/SilentSocialPlugin.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using Quad = std::array<Vec2, 4>;

struct Label {
    std::string name;
    Quad corners;
};

// Separating axes of two convex quads: they overlap unless some edge normal parts them.
bool Overlap(const Quad& a, const Quad& b) {
    for (const Quad* shape : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            const Vec2 axis{-edge.y, edge.x};
            float minA = 1e30f, maxA = -1e30f, minB = 1e30f, maxB = -1e30f;
            for (const Vec2& p : a) {
                minA = std::min(minA, glm::dot(p, axis));
                maxA = std::max(maxA, glm::dot(p, axis));
            }
            for (const Vec2& p : b) {
                minB = std::min(minB, glm::dot(p, axis));
                maxB = std::max(maxB, glm::dot(p, axis));
            }
            if (maxA <= minB || maxB <= minA) return false;
        }
    return true;
}

std::string Describe(const Label& label) {
    std::ostringstream out;
    out << label.name << " [";
    for (const Vec2& p : label.corners) out << " (" << p.x << ", " << p.y << ")";
    out << " ]";
    return out.str();
}

struct Window {
    int width;
    int height;
};

class MainMenuLayoutTest : public test::AppFixture,
                           public test::SavedDataScope,
                           public ::testing::WithParamInterface<Window> {
protected:
    MainMenuLayoutTest() {
        // Every one of the nine objects shows, the game-service boards too.
        PluginManager::SetSocialPlugin(std::make_unique<SilentSocialPlugin>());
        MainMenuScene::Register();
    }

    // The labels on screen in game-view pixels, from the bottom left.
    std::vector<Label> Labels() const {
        std::vector<Label> labels;
        for (Canvas* canvas : Canvas::ActiveCanvasesTopFirst()) {
            // The labels hang under their objects; the paper far behind stands on its own.
            if (canvas->renderMode != Canvas::RenderMode::WorldSpace ||
                !canvas->transform().parent())
                continue;
            Vec3 world[4];
            canvas->gameObject().GetComponent<RectTransform>()->GetWorldCorners(world);
            Label label{canvas->transform().parent()->gameObject().name() + "/" +
                            canvas->gameObject().name(),
                        {}};
            for (int i = 0; i < 4; ++i) {
                const Vec3 at = Camera::main()->WorldToScreenPoint(world[i]);
                EXPECT_GT(at.z, 0.0f) << label.name << " is behind the camera";
                label.corners[static_cast<std::size_t>(i)] = {at.x, at.y};
            }
            labels.push_back(label);
        }
        return labels;
    }
};

TEST_P(MainMenuLayoutTest, EveryLabelIsWholeAndNoneOverlap) {
    const Rect view = RenderSystem::FitGameView(GetParam().width, GetParam().height);
    Screen::SetSize(static_cast<int>(view.width), static_cast<int>(view.height));
    world().LoadSceneNow(MainMenuScene::kName);
    Frames(150);  // the swoop has settled
    const std::vector<Label> labels = Labels();
    EXPECT_EQ(labels.size(), 10u) << "nine objects and the countdown";
    for (const Label& label : labels)
        for (const Vec2& p : label.corners) {
            EXPECT_GE(p.x, 0.0f) << Describe(label);
            EXPECT_LE(p.x, view.width) << Describe(label);
            EXPECT_GE(p.y, 0.0f) << Describe(label);
            EXPECT_LE(p.y, view.height) << Describe(label);
        }
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i].corners, labels[j].corners))
                << Describe(labels[i]) << "\n overlaps " << Describe(labels[j]);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenuLayoutTest,
                         ::testing::Values(Window{1280, 720}, Window{800, 600}, Window{1920, 1080},
                                           Window{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrun
