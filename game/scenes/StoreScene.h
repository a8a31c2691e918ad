#pragma once
// The free-video offers with the balances they change, on a screen of their own until the
// character screen hosts them.
namespace skyrun {

class World;

class StoreScene {
public:
    static constexpr const char* kName = "Store";
    static void Register();
    static void Build(World& world);
};

}  // namespace skyrun
