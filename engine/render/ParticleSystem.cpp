/*
 * Keeps a list of live particles and turns them into camera-facing quads. Update first ages and
 * moves the list through Simulate, then converts elapsed time into new particles through Emit, so
 * a particle born there first moves on the next Update. Ending emission leaves Simulate running,
 * which lets the remaining particles live out their time. Between OnEnable and OnDisable the
 * object sits in RenderSystem's world list, and SubmitWorld reads the particles without changing
 * them, once per camera that shows the layer.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

// Particles draw from their own generator so effects never shift the game's random draws.
float Jitter(float amount) {
    // The generator is shared by all systems and starts from a fixed seed, so the same order of
    // draws repeats the same effects.
    static std::minstd_rand generator(12345u);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    return amount * d(generator);
}

// Soft round dot used when no sprite is given.
constexpr const char* kDotArt = "__particle_dot";
constexpr const char* kDotSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'><defs><radialGradient id='g'>"
    "<stop offset='0' stop-color='#fff'/><stop offset='0.6' stop-color='#fff'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient></defs>"
    "<circle cx='16' cy='16' r='16' fill='url(#g)'/></svg>";

}  // namespace

void ParticleSystem::Awake() {
    if (def.playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    RenderSystem::AddWorld(this);
}
void ParticleSystem::OnDisable() {
    RenderSystem::RemoveWorld(this);
}
int ParticleSystem::renderLayer() const {
    return gameObject().layer();
}

// Restarting resets the clocks but keeps living particles, so a new burst shares maxParticles with
// them.
void ParticleSystem::Play() {
    // Room for the whole budget up front, so emitting never grows the list mid-run.
    particles_.reserve(static_cast<size_t>(std::max(def.maxParticles, 0)));
    playing_ = true;
    elapsed_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(def.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

// Particles beyond maxParticles are dropped, not postponed.
void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform().position();
    const Vec3 dir = glm::length(def.direction) > 0 ? glm::normalize(def.direction) : Vec3(0, 1, 0);
    const float baseAngle = std::atan2(dir.y, dir.x);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < def.maxParticles; ++i) {
        // Half the spread goes to either side: 180 degrees around straight up gives angles from 0
        // to 180.
        const float angle = baseAngle + Jitter(def.spreadDegrees * 0.5f) * kDegToRad;
        const float speed = def.speed + Jitter(def.speedJitter);
        Particle p;
        p.position = origin;
        p.velocity = Vec3(std::cos(angle), std::sin(angle), 0.0f) * speed;
        // The floor keeps the divisor in SizeAt and ColorAt above zero.
        p.lifetime = std::max(0.01f, def.lifetime + Jitter(def.lifetimeJitter));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.velocity.y -= def.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // Survivors have age below lifetime, so the blend factor stays under 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    const float dt = def.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt);
    if (!playing_) return;
    elapsed_ += dt;
    emitDebt_ += def.ratePerSecond * dt;
    // Whole particles are emitted and the fraction carries over: at 10 per second and dt 0.25 the
    // debt is 2.5, so 2 go out and 0.5 stays; the next step reaches 3.0 and emits 3.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!def.loop && elapsed_ >= def.duration) playing_ = false;
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return Lerp(def.startSize, def.endSize, p.age / p.lifetime);
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return LerpColor(def.startColor, def.endColor, p.age / p.lifetime);
}

void ParticleSystem::SubmitWorld(FrameBuilder& frame, const Camera& camera) {
    if (particles_.empty()) return;
    const std::string& art = def.sprite.empty() ? std::string(kDotArt) : def.sprite;
    // The dot is registered at draw time because each backend start creates a new sprite cache.
    if (def.sprite.empty() && frame.sprites() && !frame.sprites()->Has(art))
        frame.sprites()->AddInline(art, kDotSvg);
    const Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (const Particle& p : particles_) {
        const float half = SizeAt(p) * 0.5f;
        if (half <= 0.0f) continue;
        const Vec3 c[4] = {
            p.position - right * half - up * half, p.position + right * half - up * half,
            p.position + right * half + up * half, p.position - right * half + up * half};
        TextureRegion region;
        if (frame.sprites()) region = frame.sprites()->Get(art, 64.0f);
        const float depth = camera.WorldToViewportPoint(p.position).z;
        frame.AddWorldQuad(camera, c, region, ColorAt(p),
                           {def.sortingOrder, depth, frame.NextSequence()});
    }
}

}  // namespace skyrun
