#pragma once

#include "platform/ui/Controller.hpp"
#include "table/views/TableHost.hpp"

namespace RozIz::client {

// The table as the sea's views see it: the controller's seats, mirror, death records and room
// pictures, the driver's loading panel and the sound manager's effects. It sits in the table
// scene and registers in messaging::upward::Instance<table::views::TableHost> while it lives.
// Targeted fire, the bomb picks and the bomb request are the power-ups' (PowerUpControls):
// without them targeted fire is off and no pick is made. Main thread only.
class TableSeaHost final : public platform::ui::Controller, public table::views::TableHost {
public:
    [[nodiscard]] std::optional<platform::engine::Vec2> GetPosByIndex(int serverSeat) const override;
    [[nodiscard]] int ServerPosToLocal(int serverSeat) const override;
    void Flip(platform::engine::GameObject& object) const override;
    [[nodiscard]] std::optional<messaging::upward::FishDie> TakeFishDie(std::int32_t fishId) override;
    [[nodiscard]] const std::string* BulletSprite(std::int32_t bulletType) const override;
    [[nodiscard]] const std::string* GridSprite(std::int32_t bulletType) const override;
    [[nodiscard]] bool allowSnip() const override;
    [[nodiscard]] bool autoShootOn() const override;
    [[nodiscard]] bool isShootingBomb() const override;
    [[nodiscard]] platform::engine::Routine ChooseTarget(std::int32_t fishId) override;
    void FishViewBuilt() override;
    void BombExplosionSound() override;
    void UseBomb() override;
    void CoinFlySound() override;

protected:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace RozIz::client
