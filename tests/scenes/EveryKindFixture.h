#pragma once
// A "Level" with one enemy of every kind on the field at once, set where a player meets them:
// soldiers over the floor, trees at the sides, clouds aloft and the plane coming in from the
// right. With SKYRUN_SCREENSHOT_DIR set, the scene is drawn at 1280x720 and Snap saves frames
// there for review; without it the scene runs headless and Snap does nothing.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/CapturedImage.h"
#include "engine/scene/Template.h"
#include "game/templates/EnemyTemplateNames.h"
#include "scenes/FieldFixture.h"

namespace skyrun::test {

class EveryKindFixture : public FieldFixture {
protected:
    struct Placement {
        EnemyTypes kind;
        Vec3 at;
    };
    // Trees sink into the ground as the level director plants them.
    static constexpr Placement kPlacements[] = {
        {EnemyTypes::Soldier, {-8.0f, 0.0f, 0.0f}},     {EnemyTypes::Assault, {-3.5f, 0.0f, 0.0f}},
        {EnemyTypes::Sniper, {-0.5f, 0.0f, 0.0f}},      {EnemyTypes::Big, {2.5f, 0.0f, 0.0f}},
        {EnemyTypes::Robot, {7.5f, 0.0f, 0.0f}},        {EnemyTypes::CannibalTree, {-6.0f, -1.55f, 0.0f}},
        {EnemyTypes::VacuumTree, {5.0f, -0.35f, 0.0f}}, {EnemyTypes::AirPlane, {9.0f, 8.5f, -0.25f}},
        {EnemyTypes::Cloud01, {-5.0f, 10.0f, 0.0f}},    {EnemyTypes::Cloud02, {1.0f, 10.5f, 0.0f}},
        {EnemyTypes::Cloud03, {6.5f, 10.0f, 0.0f}},
    };

    void SetUp() override {
        review_ = std::getenv("SKYRUN_SCREENSHOT_DIR");
        if (review_ && !app.render().StartOffscreen(1280, 720)) review_ = nullptr;
        FieldFixture::SetUp();
    }

    // Every kind of `placements` whose kind passes `wanted`, spawned as the level director does.
    template <typename Wanted>
    void Populate(Wanted wanted) {
        for (const Placement& placement : kPlacements) {
            if (!wanted(placement.kind)) continue;
            const auto& name = EnemyTemplateNames::All()[static_cast<std::size_t>(placement.kind)];
            Spawn(name.c_str(), placement.kind, placement.at);
        }
    }

    void Snap(const std::string& name) {
        if (review_)
            app.render().CaptureFrame().SavePng((std::filesystem::path(review_) / (name + ".png")).string());
    }

private:
    const char* review_ = nullptr;
};

}  // namespace skyrun::test
