/*
 * Checks how the viewBox of an SVG text is read: which texts give a box with an aspect ratio,
 * which count as having none and which as invalid. A table pins down single cases, seeded random
 * edits look for crashes and for accepted boxes that break the rules, and a drawn scene shows what
 * becomes of art whose box is rejected.
 */
#include "engine/render/SvgViewBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/Log.h"

namespace skyrun::test {
namespace {

using Status = SvgViewBoxReader::Status;

// The attributes go in as they are, so a case can leave a quote open and spoil the rest of the
// tag.
std::string Svg(const std::string& attributes) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + "><rect/></svg>";
}

TEST(SvgViewBoxReader, ReadsFourNumbersAndRejectsAnythingElseThere) {
    // The aspect is width over height, 64 / 32 = 2. An attribute whose quote never closes counts
    // as absent. Finite positive sizes are not enough: 1e-30 / 1e30 is too small for a float and
    // would give an aspect of zero.
    const struct {
        std::string attributes;
        Status status;
        float aspect;
    } cases[] = {
        {"viewBox='0 0 64 32'", Status::Valid, 2.0f},
        {"viewBox=\"0,0,30,60\"", Status::Valid, 0.5f},
        {"viewBox = ' -5 -5 , 10 , 10 '", Status::Valid, 1.0f},
        {"viewBox='+0 0 1e2 50'", Status::Valid, 2.0f},
        {"width='10' height='10'", Status::Absent, 0.0f},
        {"data-viewBox='x' viewBox='0 0 8 4'", Status::Valid, 2.0f},
        {"viewBox='1e99 0 10 10'", Status::Invalid, 0.0f},
        {"viewBox='. . . .'", Status::Invalid, 0.0f},
        {"viewBox='0 0 0 10'", Status::Invalid, 0.0f},
        {"viewBox='0 0 -4 4'", Status::Invalid, 0.0f},
        {"viewBox='0 0 nan 10'", Status::Invalid, 0.0f},
        {"viewBox='0 0 inf 10'", Status::Invalid, 0.0f},
        {"viewBox='0 0 10'", Status::Invalid, 0.0f},
        {"viewBox='0 0 10 10 10'", Status::Invalid, 0.0f},
        {"viewBox='0 0 1e-30 1e30'", Status::Invalid, 0.0f},
        {"viewBox='0 0 10" + std::string(30000, ' ') + "x'", Status::Invalid, 0.0f},
        {"viewBox='0" + std::string(30000, ' ') + "0 10 10'", Status::Valid, 1.0f},
        {"viewBox='0 0 10 10", Status::Absent, 0.0f},
    };
    for (const auto& c : cases) {
        // Cut short because two cases carry 30000 spaces.
        SCOPED_TRACE(c.attributes.substr(0, 60));
        const SvgViewBoxReader::Result result = SvgViewBoxReader::Read(Svg(c.attributes));
        EXPECT_EQ(result.status, c.status);
        if (c.status == Status::Valid) {
            EXPECT_FLOAT_EQ(result.box.Aspect(), c.aspect);
        }
    }
}

TEST(SvgViewBoxReader, SeededMutationsAreReadOrRejectedNeverCrash) {
    const std::string seed = Svg("viewBox='-1.5 0 640e-1 32.25'");
    const std::string alphabet = "0123456789.,-+eE \t'\"=xviewBox<>";
    // A fixed seed used without a distribution gives the same numbers with every standard library,
    // so a failure can be repeated.
    std::mt19937 random(11);
    int valid = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // May equal the length: an insert then appends, while replacing and erasing are
            // skipped.
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text.insert(at, 1 + random() % 300, c);
                    break;
                case 1:
                    if (at < text.size()) text[at] = c;
                    break;
                default:
                    if (at < text.size()) text.erase(at, 1 + random() % 4);
                    break;
            }
        }
        const SvgViewBoxReader::Result result = SvgViewBoxReader::Read(text);
        if (result.status != Status::Valid) continue;
        ++valid;
        ASSERT_GT(result.box.width, 0.0f) << text;
        ASSERT_GT(result.box.height, 0.0f) << text;
        ASSERT_TRUE(std::isfinite(result.box.Aspect())) << text;
    }
    EXPECT_GT(valid, 0) << "the mutations should leave some view boxes intact";
}

class SvgArtTest : public OffscreenFixture {};

TEST_F(SvgArtTest, ArtWithAJunkViewBoxDrawsThePlaceholderWithAMessage) {
    // The first number overflows a float and the second is a lone dot.
    SpriteCache::RegisterArt("test/junk-viewbox",
                             Svg("viewBox='1e99 . 16 16'") + "<rect fill='#FFFFFF'/>");
    MakeCamera();
    LogCapture log;
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, Color::White());
    sprite->SetSprite("test/junk-viewbox");
    Frames(2);
    EXPECT_FALSE(Near(PixelAt(kWidth / 2, kHeight / 2), Color::White()));
    // One warning although two frames were drawn; the aspect falls back to a square.
    EXPECT_EQ(log.CountWarnings("test/junk-viewbox"), 1);
    EXPECT_EQ(app.render().sprites().Aspect("test/junk-viewbox"), 1.0f);
}

}  // namespace
}  // namespace skyrun::test
