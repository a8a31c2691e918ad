#pragma once
// Sprite particles: bursts and continuous emission from the object's position, each particle
// flying with a speed in a cone, pulled by gravity, changing size and colour over its life.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"

namespace skyrun {

struct ParticleDef {
    std::string sprite{};   // art name; empty draws soft round dots
    float duration = 1.0f;  // seconds of continuous emission per play
    bool loop = false;
    bool playOnAwake = false;
    float ratePerSecond = 0.0f;   // continuous emission
    int burstCount = 0;           // emitted at once when play starts
    float lifetime = 1.0f;        // seconds, each particle
    float lifetimeJitter = 0.0f;  // +- seconds
    float speed = 2.0f;           // world units per second
    float speedJitter = 0.0f;
    Vec3 direction{0, 1, 0};       // centre of the emission cone
    float spreadDegrees = 180.0f;  // full cone angle in the x-y plane
    float gravity = 0.0f;          // world units per second squared, downwards
    float startSize = 0.2f;        // world units
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    int sortingOrder = 0;
    int maxParticles = 200;
    bool useUnscaledTime = false;
};

class ParticleSystem : public Component, public IWorldRenderable {
public:
    struct Particle {
        Vec3 position{0, 0, 0};
        Vec3 velocity{0, 0, 0};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleDef& def) : def(def) {}

    ParticleDef def;

    void Play();
    // Stops emitting; living particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubmitWorld(FrameBuilder& frame, const Camera& camera) override;
    int renderLayer() const override;

private:
    void Simulate(float dt);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace skyrun
