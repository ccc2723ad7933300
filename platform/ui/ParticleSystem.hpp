#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/SpriteRef.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A range a particle's start value is drawn from, both ends included.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Sparks, bubbles, coins flying: particles of one sprite emitted from the object's place at
// rateOverTime per second and in bursts (a count at a time into the cycle), within radius of
// the emitter, heading angle degrees from the object's x axis (its world rotation included)
// +- spread/2. Each lives startLifetime seconds, starts at startSpeed and startSize (units of
// its canvas or of the world), falls by gravity, and fades from startColor to endColor while
// its size goes from x1 to x endSize. Particles live in world space: they stay where they were
// emitted when the emitter moves. A cycle lasts duration; a looping system starts the next,
// else it stops emitting.
//
// Play starts emitting (from a new cycle when stopped); PlayAt moves the emitter there first;
// Stop stops emitting and lets live particles finish, Stop(true) also clears them. Storage for
// maxParticles is made when the system wakes: emitting never allocates, and no more are
// emitted while that many live. Draws are from a generator forked from the engine's, so a test
// seed fixes them. Simulates in LateUpdate. Main thread only.
class ParticleSystem : public engine::Component, public engine::Drawable {
public:
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{100.0f, 100.0f};
    FloatRange startSize{32.0f, 32.0f};
    Color startColor = Color::White();
    Color endColor = Color::White();
    float endSize = 1.0f;
    Vec2 gravity;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    float angle = 90.0f;
    float spread = 30.0f;
    float radius = 0.0f;

    [[nodiscard]] const std::string& sprite() const { return sprite_.name(); }
    void SetSprite(std::string_view name);
    [[nodiscard]] int maxParticles() const { return maxParticles_; }
    // Clamped to 0..100000; takes effect when the system wakes.
    void SetMaxParticles(int count);

    void Play();
    void PlayAt(Vec2 worldPoint);
    void Stop(bool clear = false);
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    [[nodiscard]] bool isPlaying() const { return emitting_ || !alive_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(alive_.size()); }

    struct Particle {
        Vec2 position;  // world space of the system's canvas or of the world
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };
    [[nodiscard]] const std::vector<Particle>& particles() const { return alive_; }

    void Draw(engine::DrawContext& context) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Emit(int count);
    void Simulate(float delta);
    [[nodiscard]] float Pick(FloatRange range);

    SpriteRef sprite_;
    int maxParticles_ = 200;
    std::vector<Particle> alive_;
    engine::Random random_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::size_t nextBurst_ = 0;
};

} // namespace platform::ui
