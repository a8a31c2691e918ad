/*
 * Checks that the saving message is visible exactly while the preference store reports pending
 * writes, even across a scene change. The fixture installs a store that passes every value on to
 * an in-memory one and lets the test flip the pending flag by hand. Each flip is followed by one
 * frame, in which the notice has to catch up.
 */
#include "game/widgets/SavingNotice.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/main/GameLaunch.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// A store whose changes wait for a lock until the test lets them land.
class LockedStore final : public IPreferenceStore {
public:
    // Affects only what HasPendingWrites reports; values written meanwhile still reach the inner
    // store at once.
    bool waiting = false;
    bool HasPendingWrites() const override { return waiting; }

    int GetInt(std::string_view key, int fallback) override { return kept.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) override {
        return kept.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return kept.GetString(key, fallback);
    }
    void SetInt(std::string_view key, int value) override { kept.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { kept.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        kept.SetString(key, value);
    }
    bool HasKey(std::string_view key) override { return kept.HasKey(key); }
    void DeleteKey(std::string_view key) override { kept.DeleteKey(key); }
    void DeleteAll() override { kept.DeleteAll(); }

private:
    MemoryPreferenceStore kept;
};

class SavingNoticeTest : public test::AppFixture {
protected:
    SavingNoticeTest() { Platform::SetPrefs(&store); }
    // The destructor body runs before the members are destroyed, so Platform lets go of the store
    // while it still exists.
    ~SavingNoticeTest() override { Platform::SetPrefs(nullptr); }

    LockedStore store;
};

TEST_F(SavingNoticeTest, ShowsOnEveryScreenOnlyWhileChangesWaitForTheDatabase) {
    GameLaunch::BuildSavingNotice(world());
    // This pointer is used again after the scene change, so the notice must outlive the scene it
    // was built in.
    GameObject* message = &world().Find("Saving Notice")->transform().Find("Message")->gameObject();
    Frames(1);
    EXPECT_FALSE(message->activeSelf());
    store.waiting = true;
    Frames(1);
    EXPECT_TRUE(message->activeSelf());
    World::RegisterScene("Other", [](World& w) { w.CreateObject("screen"); });
    world().LoadSceneNow("Other");
    Frames(1);
    EXPECT_TRUE(message->activeSelf()) << "it stays through a scene change";
    store.waiting = false;
    Frames(1);
    EXPECT_FALSE(message->activeSelf());
}

}  // namespace
}  // namespace skyrun
