// Table-world speed: a phone step and a server step at full tables, loading a snapshot and
// writing one; each reports its heap allocations per operation.
#include "AllocationCounter.hpp"
#include "BenchTables.hpp"

#include "messaging/json/JSONNode.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench::world {
namespace {

using RozIz::Libs::State;

constexpr float Step = 0.017F;
constexpr std::int64_t StepMs = 17;
// One shot per player every quarter second (FIRE_RATE 4) at the server's loop.
constexpr int StepsBetweenShots = 15;
constexpr std::size_t BulletsInFlight = 100;

void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

std::size_t LiveFish(const GameRozIz& world) {
    std::size_t live = 0;
    for (const auto* fish : world.allObjects) {
        live += fish->Health > 0 ? 1 : 0;
    }
    return live;
}

// The phone at a full table: 100 fish and 100 bullets in flight, refilled every step. The
// world is in a new wave, where fish bounce off the sea's edge instead of leaving it, so the
// sea stays full.
void PhoneStep(benchmark::State& state) {
    UseBenchClock();
    auto server = FullServerTable(7);
    auto phone = PhoneCopyOf(*server);
    phone->WorldState = State::NewWave;
    int round = 0;
    const auto stepWithFullGuns = [&] {
        while (phone->activeBullets.size() < BulletsInFlight) {
            FireFromEverySeat(*phone, round++);
        }
        phone->Update(Step);
        benchNow += StepMs;
    };
    // Warm-up: every fish has met every shooter once.
    for (int i = 0; i < 5000; ++i) {
        stepWithFullGuns();
    }
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        stepWithFullGuns();
    }
    CountAllocations(state, before);
    state.counters["fish"] = static_cast<double>(LiveFish(*phone));
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PhoneStep);

// The server at a full table: four players firing at the real rate, kills and payouts,
// revival in herds, the state machine and its waves; with the host's events set (the
// payloads are built) or not.
void ServerStep(benchmark::State& state) {
    UseBenchClock();
    auto world = FullServerTable(7);
    const bool withEvents = state.range(0) != 0;
    if (withEvents) {
        const auto sink = [](const Kestrum::NodeRef& json) { benchmark::DoNotOptimize(json.Ptr()); };
        for (auto* event : {&world->OnLeavePlayer, &world->OnShoot, &world->OnItemUse, &world->OnLevelUp,
                            &world->OnUpdateObject, &world->OnObjectTeleport, &world->OnUpdateObjectSequence,
                            &world->OnUpdateCash, &world->OnObjectDie, &world->OnRemoveAllObject, &world->OnNewState}) {
            *event = sink;
        }
    }
    int step = 0;
    const auto play = [&] {
        if (step % StepsBetweenShots == 0) {
            FireFromEverySeat(*world, step / StepsBetweenShots);
        }
        ++step;
        world->Update(Step);
        benchNow += StepMs;
    };
    // Warm-up: three minutes of play.
    for (int i = 0; i < 10000; ++i) {
        play();
    }
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        play();
    }
    CountAllocations(state, before);
    state.counters["fish"] = static_cast<double>(LiveFish(*world));
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Tables one core can step within the server's 17 ms loop.
    state.counters["tables/core"] = benchmark::Counter(static_cast<double>(state.iterations()) * Step,
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(ServerStep)->Arg(0)->Arg(1)->ArgName("events");

// The phone loads a full table's snapshot (100 fish, 2 specials, bullets in flight, four
// players) stamped the given ms ago: each fish caught up in 0.033 s steps.
void LoadSnapshot(benchmark::State& state) {
    UseBenchClock();
    auto server = FullServerTable(7);
    for (int i = 0; i < 60; ++i) {
        FireFromEverySeat(*server, i);
        server->Update(Step);
    }
    const Kestrum::NodeRef snapshot = server->ToJson();
    benchNow += state.range(0);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto phone = std::make_unique<GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom);
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        phone->ParseJson(snapshot);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        phone.reset();
        state.ResumeTiming();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(LoadSnapshot)->Arg(2000)->Arg(900'000)->ArgName("ageMs")->Unit(benchmark::kMicrosecond);

// The server writes a full table: 100 fish, 2 specials, 100 bullets in flight, four players.
void WriteSnapshot(benchmark::State& state) {
    UseBenchClock();
    auto world = FullServerTable(7);
    for (int round = 0; world->activeBullets.size() < BulletsInFlight; ++round) {
        FireFromEverySeat(*world, round);
    }
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->ToJson().Ptr());
    }
    CountAllocations(state, before);
}
BENCHMARK(WriteSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench::world
