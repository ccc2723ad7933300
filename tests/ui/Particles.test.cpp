/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and when
 * a system stops. The fixture prepares an emitter that sends out nothing by itself and has no
 * random spread, speed or lifetime, so counts and positions can be worked out. Tests add bursts or
 * a rate, start the system and advance the driver's time.
 */
#include "platform/ui/ParticleSystem.hpp"

#include "UiTest.hpp"

namespace platform::ui::testing {
namespace {

class ParticlesTest : public UiTest {
protected:
    ParticlesTest() {
        driver.PutSprite("spark", {32, 32});
        emitter = &scene().CreateRoot("wave");
        particles = &emitter->AddComponent<ParticleSystem>();
        // Each test first sets its bursts and rate and then starts the system itself.
        particles->playOnAwake = false;
        particles->rateOverTime = 0;
        // Equal ends of a range leave nothing to chance: each particle flies at 100 units a second
        // along x and lives for one second.
        particles->startSpeed = {100, 100};
        particles->startLifetime = {1, 1};
        particles->spread = 0;
        particles->angle = 0;
        particles->SetSprite("spark");
    }

    engine::GameObject* emitter = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticlesTest, BurstsAndRateEmitAndParticlesDieAfterTheirLifetime) {
    particles->bursts = {{0.0f, 5}};
    particles->rateOverTime = 30;
    particles->duration = 1;
    particles->looping = false;
    particles->Play();
    driver.Frames(1);
    EXPECT_EQ(particles->particleCount(), 5);
    driver.Advance(0.5);
    // Half a second at 30 a second adds 15 to the burst, and none has died yet. The tolerance of
    // one covers rounding to whole frames.
    EXPECT_NEAR(particles->particleCount(), 5 + 15, 1);
    driver.Advance(0.6);
    // About 1.1 seconds have passed, more than the duration of 1 without looping.
    EXPECT_FALSE(particles->isEmitting());
    driver.Advance(1.0);
    // The last particles came out at about 1 second and live for 1 more, so at 2.1 seconds the
    // system is empty and stops playing.
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticlesTest, ParticlesStayInTheWorldWhenTheEmitterMovesAndFallByGravity) {
    particles->bursts = {{0.0f, 1}};
    particles->gravity = {0, -200};
    particles->PlayAt({100, 50});
    driver.Frames(1);
    ASSERT_EQ(particles->particleCount(), 1);
    // Moved after the particle was emitted; a particle tied to its emitter would jump along.
    emitter->transform().SetLocalPosition(Vec2{-500, -500});
    driver.Advance(0.5);
    const auto& particle = particles->particles().front();
    // Emitted at the end of the first frame, it has flown for 0.5 s since.
    EXPECT_NEAR(particle.position.x, 100 + 100 * 0.5, 1.0f);
    EXPECT_LT(particle.position.y, 50);
    EXPECT_LT(particle.velocity.y, 0);
    const auto& quad = driver.Frame().Quads().front();
    // The mean of two opposite corners is the quad's centre. Converted back to world units, it
    // must match the simulated position, so the drawing doesn't follow the emitter either.
    const Vec2 drawn = driver.ui().viewport().ScreenToWorld((quad.corners[0] + quad.corners[2]) * 0.5f);
    EXPECT_NEAR(drawn.x, particle.position.x, 1.0f);
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinishAndStopWithClearRemovesThem) {
    particles->rateOverTime = 100;
    particles->Play();
    driver.Advance(0.2);
    const int alive = particles->particleCount();
    EXPECT_GT(alive, 0);
    particles->Stop();
    driver.Frames(1);
    EXPECT_LE(particles->particleCount(), alive);
    // A stopped system counts as playing for as long as particles are alive.
    EXPECT_TRUE(particles->isPlaying());
    particles->Stop(true);
    // Clearing works at once, without a frame in between.
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticlesTest, ThePoolNeverGrowsPastItsSize) {
    auto& big = scene().CreateRoot("big");
    auto& system = big.AddComponent<ParticleSystem>();
    system.SetMaxParticles(10);
    system.bursts = {{0.0f, 50}};
    system.playOnAwake = false;
    system.Play();
    driver.Frames(1);
    // Of the burst of 50 only 10 fit; the rest are dropped.
    EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    // Each run has a driver of its own, so no random numbers used by one run can shift those of
    // the next.
    const auto run = [](std::uint64_t seed) {
        DriverOptions options;
        options.seed = seed;
        UiDriver other(options);
        auto& system = other.engine().scenes().activeScene().CreateRoot("p").AddComponent<ParticleSystem>();
        system.startSpeed = {10, 500};
        system.spread = 180;
        system.bursts = {{0.0f, 3}};
        // The second frame moves the particles that the first one emitted, so differences in speed
        // and direction show in x.
        other.Frames(2);
        std::vector<float> xs;
        for (const auto& particle : system.particles()) {
            xs.push_back(particle.position.x);
        }
        return xs;
    };
    // Compared exactly: the same seed must repeat each position to the last bit.
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

} // namespace
} // namespace platform::ui::testing
