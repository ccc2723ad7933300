/*
 * Emits, moves and draws small sprite quads that live in world space once spawned. Each LateUpdate
 * first ages and moves the living particles, then adds new ones from the steady rate and from
 * timed bursts, and finally ends or wraps the cycle. Play and Stop only switch emission, so
 * particles already in the air finish their lives unless Stop is told to clear them. Draw reads
 * the same pool and changes nothing in it.
 */
#include "platform/ui/ParticleSystem.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr int MostParticles = 100000;
// Emission owed after a stall is capped, so a long frame does not flood the pool at once.
constexpr float MostDebt = 1000.0f;

} // namespace

void ParticleSystem::SetSprite(std::string_view name) {
    sprite_.Set(name, engine().sprites(), "ParticleSystem \"" + gameObject().name() + "\"");
}

// Lowering the limit does not remove living particles; Emit just adds none until the count has
// dropped below it.
void ParticleSystem::SetMaxParticles(int count) { maxParticles_ = std::clamp(count, 0, MostParticles); }

void ParticleSystem::Play() {
    // Calling Play during a running cycle does not restart it. PlayAt therefore stops first.
    if (!emitting_) {
        emitting_ = true;
        cycleTime_ = 0.0f;
        emitDebt_ = 0.0f;
        nextBurst_ = 0;
    }
}

void ParticleSystem::PlayAt(Vec2 worldPoint) {
    transform().SetPosition(worldPoint);
    Stop();
    Play();
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        alive_.clear();
    }
}

void ParticleSystem::Awake() {
    random_ = engine().random().Fork();
    alive_.reserve(static_cast<std::size_t>(maxParticles_));
    // LateUpdate walks the bursts with one index that stops at the first not yet due, so an early
    // burst behind a later one would be held back.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& p, const Burst& q) { return p.time < q.time; });
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::LateUpdate() {
    const float delta = engine().time().deltaTime();
    // Runs before emission, so new particles are drawn once at their spawn point with age 0.
    Simulate(delta);
    if (!emitting_) {
        return;
    }
    cycleTime_ += delta;
    emitDebt_ = std::min(emitDebt_ + std::max(rateOverTime, 0.0f) * delta, MostDebt);
    const int owed = static_cast<int>(emitDebt_);
    // The fraction is carried over: a rate of 30 with a 0.05 s frame owes 1.5, emits 1 and keeps
    // 0.5. Whole particles that find the pool full are lost, not owed again.
    emitDebt_ -= static_cast<float>(owed);
    Emit(owed);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
        Emit(bursts[nextBurst_].count);
        ++nextBurst_;
    }
    if (cycleTime_ >= duration) {
        // The overshoot is kept so loops do not drift: a time of 2.1 with duration 2 goes on from
        // 0.1. A duration of 0 ends after one frame even when looping, which also keeps fmod from
        // dividing by zero.
        if (looping && duration > 0.0f) {
            cycleTime_ = std::fmod(cycleTime_, duration);
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    const Affine2& world = transform().WorldMatrix();
    for (int i = 0; i < count && alive_.size() < static_cast<std::size_t>(maxParticles_); ++i) {
        Particle particle;
        const float spawnAngle = random_.Range(0.0f, 360.0f) * DegreesToRadians;
        // The square root spreads the points evenly over the disc; a plain random factor would
        // crowd them at the centre.
        const float spawnDistance = radius * std::sqrt(random_.Value01());
        particle.position = world.Apply({std::cos(spawnAngle) * spawnDistance, std::sin(spawnAngle) * spawnDistance});
        // The heading in the emitter's own space, turned and mirrored as the emitter is.
        const float heading = (angle + random_.Range(-spread / 2.0f, spread / 2.0f)) * DegreesToRadians;
        const Vec2 direction = world.ApplyVector({std::cos(heading), std::sin(heading)});
        const float length = Length(direction);
        const float speed = Pick(startSpeed);
        // Dividing by the length takes the emitter's scale out of the speed. An emitter scaled to
        // nothing has no direction, so its particles get zero velocity.
        particle.velocity = length > 0.0f ? direction * (speed / length) : Vec2{};
        // The floor keeps Draw's age / lifetime from dividing by zero.
        particle.lifetime = std::max(Pick(startLifetime), 1e-3f);
        particle.size = Pick(startSize);
        alive_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float delta) {
    for (std::size_t i = 0; i < alive_.size();) {
        Particle& particle = alive_[i];
        particle.age += delta;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the moved particle has not been stepped yet.
            particle = alive_.back();
            alive_.pop_back();
            continue;
        }
        particle.velocity = particle.velocity + gravity * delta;
        particle.position = particle.position + particle.velocity * delta;
        ++i;
    }
}

float ParticleSystem::Pick(FloatRange range) { return random_.Range(range.min, range.max); }

void ParticleSystem::Draw(engine::DrawContext& context) {
    if (alive_.empty() || sprite_.state() == SpriteRef::State::Missing) {
        return;
    }
    // Particles hold world positions: undo the emitter's own map to draw them.
    const Affine2 toScreen = context.toScreen() * transform().WorldMatrix().Inverse();
    const bool textured = sprite_.found();
    const Rect uv = textured ? sprite_.sprite().uv : Rect{0, 0, 1, 1};
    for (const Particle& particle : alive_) {
        const float life = Clamp01(particle.age / particle.lifetime);
        Color color = Lerp(startColor, endColor, life);
        color.a *= context.alpha();
        // endSize is a factor on the starting size: size 10 and endSize 0.5 at half life give 10 *
        // 0.75 / 2 = 3.75.
        const float half = particle.size * Lerp(1.0f, endSize, life) / 2.0f;
        const Vec2 p = particle.position;
        context.list().AddQuad({.texture = textured ? sprite_.sprite().texture : engine::NoTexture,
                                .corners = {toScreen.Apply({p.x - half, p.y + half}), toScreen.Apply({p.x + half, p.y + half}),
                                            toScreen.Apply({p.x + half, p.y - half}), toScreen.Apply({p.x - half, p.y - half})},
                                .uvs = {Vec2{uv.x, uv.y}, Vec2{uv.x + uv.width, uv.y}, Vec2{uv.x + uv.width, uv.y + uv.height},
                                        Vec2{uv.x, uv.y + uv.height}},
                                .color = color});
    }
}

} // namespace platform::ui
