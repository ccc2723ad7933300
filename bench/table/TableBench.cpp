// A full fish table frame: the client world with 100 fish and 100 bullets stepped, every view
// refreshed, nets and hit flashes from the world's hits, 200 coins flying, death flights, four
// seated players and a head-up display, then the draw list built. Reports the time of a frame
// and its heap allocations once the table is warm; the server's kill pushes (which parse JSON
// and allocate by nature) are applied outside the measured time.
#include "AllocationCounter.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/views/TableHost.hpp"
#include "table/views/ViewComponents.hpp"
#include "table/views/WorldViews.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench::table {
namespace {

using platform::engine::GameObject;
using platform::engine::Vec2;
using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;

constexpr int Fish = 100;
constexpr int Seats = 4;
constexpr float FrameSeconds = 1.0f / 60.0f;
// A kill push every so many frames.
constexpr int KillEvery = 20;
constexpr int ShotsPerFrame = 12;
constexpr int WarmFrames = 3600;

std::vector<std::string> Numbered(const std::string& base) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back(base + std::to_string(i));
    }
    return names;
}

// The table above the sea: the world's gun places, the death records, room 1's pictures.
class BenchHost final : public ::table::views::TableHost {
public:
    std::map<std::int32_t, messaging::upward::FishDie> deaths;

    [[nodiscard]] std::optional<Vec2> GetPosByIndex(int serverSeat) const override {
        const auto* at = Config::FindPlayerPos(serverSeat);
        return at != nullptr ? std::optional<Vec2>(Vec2{at->X, at->Y}) : std::nullopt;
    }
    [[nodiscard]] int ServerPosToLocal(int serverSeat) const override { return serverSeat; }
    void Flip(GameObject&) const override {}
    [[nodiscard]] std::optional<messaging::upward::FishDie> TakeFishDie(std::int32_t fishId) override {
        const auto found = deaths.find(fishId);
        if (found == deaths.end()) {
            return std::nullopt;
        }
        const auto death = found->second;
        deaths.erase(found);
        return death;
    }
    [[nodiscard]] const std::string* BulletSprite(std::int32_t type) const override { return Entry(bullets_, type - 1); }
    [[nodiscard]] const std::string* GridSprite(std::int32_t type) const override { return Entry(nets_, type - 1); }
    [[nodiscard]] bool allowSnip() const override { return false; }
    [[nodiscard]] bool autoShootOn() const override { return false; }
    [[nodiscard]] bool isShootingBomb() const override { return false; }
    [[nodiscard]] platform::engine::Routine ChooseTarget(std::int32_t) override { return {}; }
    void FishViewBuilt() override {}
    void BombExplosionSound() override {}
    void UseBomb() override {}
    void CoinFlySound() override {}

private:
    static const std::string* Entry(const std::vector<std::string>& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                           : nullptr;
    }

    std::vector<std::string> bullets_ = Numbered("bullet_");
    std::vector<std::string> nets_ = Numbered("net_");
};

class FullTable {
public:
    FullTable() {
        ::table::views::RegisterViewComponents(driver_.ui().components());
        driver_.LoadSprites();
        driver_.LoadScene("sea_views");
        if (!messaging::upward::Instance<::table::views::TableHost>::Register(host_)) {
            throw std::logic_error("another table host is registered");
        }
        BuildHud(driver_.engine().scenes().activeScene().CreateRoot("Canvas"));
        world_ = std::make_shared<GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom);
        world_->ParseJson(Snapshot());
        // Fish bounce off the sea's edges instead of leaving it: the sea stays full.
        world_->WorldState = RozIz::Libs::State::Waiting;
        world_->OnBulletHitClient = [this](std::int32_t bulletId, std::int32_t fishId) { OnHit(bulletId, fishId); };
        views().buildWorld(world_);
        // Warm: every pool, list and label buffer at its steady size, and every fish hit once
        // (the world keeps a fish's shooters from its first hit on).
        for (int i = 0; i < WarmFrames || (!EveryFishHit() && i < 10 * WarmFrames); ++i) {
            Frame();
            if (i % KillEvery == 0) {
                KillOne();
            }
        }
    }
    ~FullTable() { messaging::upward::Instance<::table::views::TableHost>::Unregister(host_.get()); }
    FullTable(const FullTable&) = delete;
    FullTable& operator=(const FullTable&) = delete;

    void Frame() {
        Fire();
        ShowerCoins();
        world_->Update(FrameSeconds);
        driver_.Frames(1);
    }

    // A fish dies by a seated killer, as "OnObjectDie" makes it die, and a dead one comes back.
    void KillOne() {
        RozIz::Libs::RozIzObject* fish = world_->allObjects[static_cast<std::size_t>(next_++ % Fish)];
        host_->deaths.emplace(fish->ID, messaging::upward::FishDie(next_ % Seats, 1000 + next_));
        world_->KillObject(fish->ID, ++stamp_);
        RozIz::Libs::RozIzObject* back = world_->allObjects[static_cast<std::size_t>((next_ + Fish / 2) % Fish)];
        if (back->Health <= 0) {
            back->Health = back->MaxHealth;
            back->Pos.Set(0, 0);
        }
    }

    [[nodiscard]] ::table::views::WorldViews& views() { return driver_.Get<::table::views::WorldViews>("World"); }
    [[nodiscard]] std::size_t Bullets() const { return world_->activeBullets.size(); }
    [[nodiscard]] std::size_t Coins() { return views().effects().coinPool().inUseCount(); }
    [[nodiscard]] std::size_t Quads() const { return driver_.Frame().Quads().size(); }

private:
    [[nodiscard]] bool EveryFishHit() const {
        const auto hit = [](const RozIz::Libs::RozIzObject* fish) { return !fish->whoShoots.empty(); };
        return std::all_of(world_->allObjects.begin(), world_->allObjects.end(), hit) &&
               std::all_of(world_->allSpecialObjects.begin(), world_->allSpecialObjects.end(), hit);
    }

    static Kestrum::NodeRef Snapshot() {
        Config::NUMBER_OF_OBJECTS = static_cast<float>(Fish);
        GameRozIz server(1, RozIz::Libs::TableRoomType::Freedom, std::make_unique<RozIz::Libs::SeededRandom>(5));
        server.startInit(1);
        server.initFish();
        for (int seat = 0; seat < Seats; ++seat) {
            server.RegisterPlayer("player" + std::to_string(seat), std::int64_t{1} << 50);
        }
        int placed = 0;
        for (auto* fish : server.allObjects) {
            fish->Health = fish->MaxHealth;
            fish->Pos.Set(static_cast<float>(-560 + (placed % 10) * 124), static_cast<float>(-300 + placed / 10 * 66));
            ++placed;
        }
        auto snapshot = server.ToJson();
        Config::LoadDefaults();
        return snapshot;
    }

    // The seats take turns firing while the pool has bullets, so about all of them fly.
    void Fire() {
        for (int shots = 0; shots < ShotsPerFrame && !world_->bulletPool.empty(); ++shots) {
            const int seat = shot_ % Seats;
            const float sweep = static_cast<float>((shot_++ * 37) % 100) / 100.0f * 2.6f + 0.27f;
            world_->Shoot(world_->PlayerAt(seat), seat < 2 ? sweep : -sweep, Config::BulletType::Bullet3, -1, false,
                          false);
        }
    }

    // Golden coin groups to the seats while the coin pool has room, so about 200 fly.
    void ShowerCoins() {
        auto& effects = views().effects();
        if (effects.coinPool().freeCount() >= 3) {
            const auto* fish = world_->allObjects[static_cast<std::size_t>(shot_ % Fish)];
            effects.ShowCoin({fish->Pos.X, fish->Pos.Y}, shot_ % Seats, 12000 + shot_, 50, true);
        }
    }

    // What the table's hit handler does: a net where the bullet hit, and the fish's flash.
    void OnHit(std::int32_t bulletId, std::int32_t fishId) {
        auto& table = views();
        if (auto* bullet = table.getBulletById(bulletId); bullet != nullptr && bullet->Data != nullptr) {
            table.effects().ShowGrid({bullet->Data->Hit.X, bullet->Data->Hit.Y},
                                     static_cast<std::int32_t>(bullet->Data->Type));
        }
        if (auto* fish = table.getFishById(fishId)) {
            fish->Hit();
        }
    }

    // Four seats' name, balance, avatar and gun price, the gun buttons, power-ups and menu.
    static void BuildHud(GameObject& canvas) {
        canvas.AddComponent<platform::ui::Canvas>();
        const Vec2 places[Seats] = {{-825, -420}, {825, -420}, {825, 420}, {-825, 420}};
        for (const Vec2 place : places) {
            auto& seat = Rect(canvas, "Seat", place, {270, 230});
            Picture(Rect(seat, "Avatar", {-60, 20}, {94, 94}), "img_avatar_6");
            Label(Rect(seat, "Name", {0, 98}, {266, 40}), "Nguyễn Thị Thanh Hương");
            Picture(Rect(seat, "Balance", {0, -90}, {260, 50}), "balance_box");
            Label(Rect(seat, "Value", {18, -90}, {204, 40}), "1.250.000");
            Label(Rect(seat, "Price", {0, -140}, {96, 30}), "100");
        }
        for (int i = 0; i < 10; ++i) {
            Picture(Rect(canvas, "Button", {-450 + 100.0f * static_cast<float>(i), 470}, {88, 88}), "btn_menu");
        }
        Label(Rect(canvas, "Jackpot", {0, 480}, {600, 60}), "12.345.678");
    }
    static GameObject& Rect(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
        auto& child = parent.CreateChild(name);
        child.transform().MakeRect();
        child.transform().SetAnchoredPosition(position);
        child.transform().SetSizeDelta(size);
        return child;
    }
    static void Picture(GameObject& object, const char* sprite) {
        object.AddComponent<platform::ui::Image>().SetSprite(sprite);
    }
    static void Label(GameObject& object, const char* text) {
        auto& label = object.AddComponent<platform::ui::Text>();
        label.SetFontSize(26);
        label.SetText(text);
    }

    platform::ui::testing::UiDriver driver_;
    std::shared_ptr<BenchHost> host_ = std::make_shared<BenchHost>();
    std::shared_ptr<GameRozIz> world_;
    int shot_ = 0;
    int next_ = 0;
    std::int64_t stamp_ = 1;
};

void FullTableFrame(benchmark::State& state) {
    FullTable table;
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    double bullets = 0;
    double coins = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        table.Frame();
        allocations += AllocationCount() - before;
        ++frames;
        bullets += static_cast<double>(table.Bullets());
        coins += static_cast<double>(table.Coins());
        if (frames % KillEvery == 0) {
            state.PauseTiming();
            table.KillOne();
            state.ResumeTiming();
        }
    }
    const auto perFrame = [&](double total) { return benchmark::Counter(total / static_cast<double>(frames)); };
    state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations));
    state.counters["bullets"] = perFrame(bullets);
    state.counters["coins"] = perFrame(coins);
    state.counters["quads"] = static_cast<double>(table.Quads());
}
BENCHMARK(FullTableFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::table
