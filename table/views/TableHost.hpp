#pragma once

#include "messaging/upward/FishDie.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::engine {
class GameObject;
}

namespace table::views {

// What the sea's views and effects use of the table above them: its seats and their mirror,
// the death records, the room's pictures, the locked-target and auto-shoot state and the ends
// of the effects. The table's controller implements it and registers in
// messaging::upward::Instance<TableHost> while its scene lives; the views look it up when they
// need it, so a view of a scene that has ended reaches nothing. Seats are server seats 0..3;
// positions are world units in the world's own orientation. Main thread only.
class TableHost {
public:
    virtual ~TableHost() = default;

    // ---- Seats ----------------------------------------------------------------------------

    // The gun place of a seat as the world has it; nothing for a seat outside 0..3.
    [[nodiscard]] virtual std::optional<platform::engine::Vec2> GetPosByIndex(int serverSeat) const = 0;
    // The screen place (local seat) of a server seat.
    [[nodiscard]] virtual int ServerPosToLocal(int serverSeat) const = 0;
    // Mirrors an object by the player's own seat, as the world layer is.
    virtual void Flip(platform::engine::GameObject& object) const = 0;

    // ---- Deaths and pictures --------------------------------------------------------------

    // Takes the death record of a fish out of the table's list; nothing when it has none.
    [[nodiscard]] virtual std::optional<messaging::upward::FishDie> TakeFishDie(std::int32_t fishId) = 0;
    // The room's bullet and net pictures of a bullet type; null when the room's list has no
    // entry for it.
    [[nodiscard]] virtual const std::string* BulletSprite(std::int32_t bulletType) const = 0;
    [[nodiscard]] virtual const std::string* GridSprite(std::int32_t bulletType) const = 0;

    // ---- Locked-target mode and auto-shoot ------------------------------------------------

    // Targeted fire is on (a snipe or auto-shoot): a tap on a fish locks it.
    [[nodiscard]] virtual bool allowSnip() const = 0;
    [[nodiscard]] virtual bool autoShootOn() const = 0;
    // The current auto-shoot target is a bomb fish.
    [[nodiscard]] virtual bool isShootingBomb() const = 0;
    // The target pick for a bomb fish of that id; the caller hosts it.
    [[nodiscard]] virtual platform::engine::Routine ChooseTarget(std::int32_t fishId) = 0;

    // ---- Ends of effects ------------------------------------------------------------------

    // Once for every fish view the build makes (the loading panel's last stage).
    virtual void FishViewBuilt() = 0;
    // The bomb animation has ended: its sound, then the bomb request.
    virtual void BombExplosionSound() = 0;
    virtual void UseBomb() = 0;
    // A coin leaves for its seat.
    virtual void CoinFlySound() = 0;
};

} // namespace table::views
