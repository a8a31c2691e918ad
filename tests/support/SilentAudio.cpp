// Tests never open a sound device: on a machine with speakers they would play aloud, and a
// machine without one prints driver complaints into every run.
#include "engine/audio/AudioSystem.h"

namespace skyrun::test {
namespace {

const bool kSilent = [] {
    AudioSystem::SetDriverPreference(AudioDriver::Null);
    return true;
}();

}  // namespace
}  // namespace skyrun::test
