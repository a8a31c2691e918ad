/*
 * Tests the table that keeps voices sorted by id, then two users of voices whose sounds come and
 * go. Ids have to be added in rising order, and ending some voices must leave the others findable
 * with their own values. The later tests repeat this with real playback, on the silent output and
 * through an audio source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/VoiceTable.h"
#include "engine/core/Assert.h"
#include "AudioTestSupport.h"

namespace skyrun::test {
namespace {

// Collects the ids as the table walks them, so comparing with a list checks the order as well as
// the contents.
std::vector<VoiceId> Ids(const VoiceTable<std::string>& table) {
    std::vector<VoiceId> ids;
    for (const auto& [id, value] : table) ids.push_back(id);
    return ids;
}

TEST(VoiceTableTest, FindsEachVoiceByIdWhileOthersEndAroundIt) {
    VoiceTable<std::string> table(2);  // less room than voices: it grows and stays in order
    for (VoiceId id = 1; id <= 6; ++id) table.Add(id * 10, "voice " + std::to_string(id));
    EXPECT_TRUE(table.Erase(20));
    EXPECT_FALSE(table.Erase(20));
    // 25 was never added but lies between two ids, which catches a search that settles for the
    // nearest neighbour.
    EXPECT_FALSE(table.Erase(25));
    table.EraseIf([](VoiceId id, const std::string&) { return id == 50 || id == 10; });

    EXPECT_EQ(Ids(table), (std::vector<VoiceId>{30, 40, 60}));
    for (VoiceId gone : {10u, 20u, 50u, 25u, 70u}) EXPECT_EQ(table.Find(gone), nullptr) << gone;
    ASSERT_NE(table.Find(40), nullptr);
    EXPECT_EQ(*table.Find(40), "voice 4");
    EXPECT_EQ(*table.Find(60), "voice 6");
    table.Add(70, "voice 7");
    EXPECT_EQ(*table.Find(70), "voice 7");
}

TEST(VoiceTableTest, AnIdBelowTheNewestIsAnAssert) {
    // Records the failed assert so that the test can count it and go on.
    AssertRecorder asserts;
    VoiceTable<int> table;
    table.Add(5, 1);
    table.Add(3, 2);
    EXPECT_EQ(asserts.Count(), 1);
}

// Short sounds start and end all through a run while a long one plays on: every voice must
// keep its own state and position however often the table's room is reused.
TEST(NullAudioBackendTest, SoundsEndingAroundALongOneLeaveItPlayingInPlace) {
    NullAudioBackend backend;
    const VoiceId music = backend.Start(TestClip("music", 100.0f), VoiceParams{});
    std::vector<VoiceId> ended;
    for (int round = 0; round < 200; ++round) {
        const VoiceId shortOne = backend.Start(TestClip("blip", 0.05f), VoiceParams{});
        const VoiceId longer = backend.Start(TestClip("bang", 0.15f), VoiceParams{});
        // The first step outlasts the 0.05 s sound but not the 0.15 s one, which ends in the
        // second.
        backend.Advance(0.1f);
        EXPECT_EQ(backend.State(shortOne), VoiceState::Stopped);
        EXPECT_EQ(backend.State(longer), VoiceState::Playing);
        backend.Advance(0.1f);
        EXPECT_EQ(backend.State(longer), VoiceState::Stopped);
        ended.push_back(longer);
    }
    EXPECT_EQ(backend.State(music), VoiceState::Playing);
    // 200 rounds of 0.2 s make 40 s, well inside the 100 s clip. The tolerance covers rounding
    // over 400 additions.
    EXPECT_NEAR(backend.Position(music), 200 * 0.2f, 1e-2f);
    for (VoiceId id : ended) EXPECT_EQ(backend.Position(id), 0.0f);
}

TEST_F(AudioFixture, OneShotsThatEndAreForgottenAndTheRestStillControlled) {
    AudioSource* source = MakeSource();
    source->PlayOneShot(TestClip("short", 0.05f));
    source->PlayOneShot(TestClip("long", 1.0f));
    Frames(10);
    EXPECT_EQ(app.audio().voiceCount(), 1);
    source->Stop();
    EXPECT_EQ(app.audio().voiceCount(), 0);
    // The recorder still lists voices that the system has already forgotten, so both ends can be
    // checked here.
    ASSERT_EQ(recorder->voices().size(), 2u);
    EXPECT_TRUE(recorder->voices()[0].ended);
    EXPECT_TRUE(recorder->voices()[1].ended);
}

}  // namespace
}  // namespace skyrun::test
