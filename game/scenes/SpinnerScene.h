#pragma once
// The "Spinner" scene: the slot machine with its strip, the lever section with its countdown
// and skip button, the character who pulls, and the reward panel.
namespace skyrun {

class World;

class SpinnerScene {
public:
    static constexpr const char* kName = "Spinner";
    static constexpr const char* kSlotTemplate = "Spinner/Slot";
    static void Register();
    static void Build(World& world);
};

}  // namespace skyrun
