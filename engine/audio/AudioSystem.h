#pragma once
// The sound device and every playing source; advanced once per frame on real time.

namespace skyrun {

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();
    // Advances fades, snapshot transitions and finished one-shots.
    void Update(float realSeconds);
};

}  // namespace skyrun
