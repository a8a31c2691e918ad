#pragma once
// The game clock as components read it: scaled and real frame times, totals and frame count.

namespace skyrun {

class Time {
public:
    // Scaled seconds of this frame (0 while the time scale is 0), at most maximumDeltaTime.
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    // Real seconds of this frame, whatever the time scale.
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    // The frame's real seconds exactly as the clock gave them (input recordings keep these).
    static double unscaledDeltaTimeAsDouble() { return unscaledDeltaTime_; }
    // Scaled seconds since start-up.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Real seconds since start-up.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    // Scaled seconds since the current scene was loaded.
    static float timeSinceLevelLoad() { return static_cast<float>(time_ - levelLoadTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Frames begun since start-up (the first frame is 1).
    static long frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Scaled seconds per physics step.
    static constexpr float fixedDeltaTime() { return 0.02f; }
    // The largest scaled frame time; longer frames are cut to it.
    static constexpr float maximumDeltaTime() { return 1.0f / 3.0f; }

    // Slack when comparing a deadline with the clock: float waits and sums of 1/60 s round,
    // and 10 µs is far below a frame.
    static constexpr double kDeadlineTolerance = 1e-5;

    // Engine side: begins a frame that lasted `realSeconds`.
    static void BeginFrame(double realSeconds);
    // Engine side: a scene was loaded; timeSinceLevelLoad restarts.
    static void MarkLevelLoaded() { levelLoadTime_ = time_; }
    // Engine side: back to the start-up state (tests, a fresh app).
    static void Reset();

private:
    static inline double deltaTime_ = 0.0;
    static inline double unscaledDeltaTime_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double levelLoadTime_ = 0.0;
    static inline float timeScale_ = 1.0f;
    static inline long frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace skyrun
