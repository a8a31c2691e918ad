#pragma once
// A headless app stepping exactly 1/60 s per frame with scripted input, for scene tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

namespace skyrun::test {

class AppFixture : public ::testing::Test {
protected:
    // The same random numbers in every test, whichever tests ran before it in the process.
    static constexpr std::uint32_t kSeed = 1;

    AppFixture() : app(std::make_unique<FixedFrameClock>(1.0 / 60.0), &input) {
        Log::SetQuiet(true);
        Random::Seed(kSeed);
    }
    ~AppFixture() override { Log::SetQuiet(false); }

    World& world() { return app.world(); }
    void Frames(int count) { app.RunFrames(count); }

    // Declared before the app: hooks still write here while the app tears its world down.
    std::vector<std::string> journal;
    ScriptedInput input;
    App app;
};

}  // namespace skyrun::test
