#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "table/SeatMapping.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace RozIz::client {

// One seat of the table as the scene places it at its server seat's place in the seat layer:
// the gun on its pivot, the gun's price, the backdrop that marks the player's own seat and the
// muzzle flash. Seats across the table are turned by 180 degrees in the scene, so their guns
// point into the sea. Main thread only.
class PlayerSeat final : public platform::ui::Controller {
public:
    // Where the barrel rests on its pivot and how far back a shot throws it, in the seat's
    // units; each leg of the recoil lasts RecoilSeconds.
    static constexpr platform::engine::Vec2 RestPosition{0, 67};
    static constexpr platform::engine::Vec2 RecoilPosition{0, 57};
    static constexpr float RecoilSeconds = 0.05f;

    // Parts, found below the seat's object when it wakes.
    platform::engine::Handle<platform::engine::GameObject> gunRotate;
    // The barrel: the gun's picture, which the recoil moves.
    platform::engine::Handle<platform::ui::Image> gunImage;
    platform::engine::Handle<platform::ui::Text> gunPrice;
    platform::engine::Handle<platform::engine::GameObject> myMoneyBg;
    platform::engine::Handle<platform::engine::GameObject> shootEffect;

    // Shows or hides the seat and places it where the mirrored view draws it. The place and
    // the mirror are worked out from where the scene put the seat, not from where it stands,
    // so any number of calls agree; the price is turned to read upright.
    void Place(const table::SeatMapping& mapping, bool active);
    // The gun's picture, and the price of one shot as a plain number.
    void ShowGun(std::string_view sprite);
    void ShowPrice(std::int64_t price);
    [[nodiscard]] std::string gunSprite() const;
    void ShowMyMoneyBg(bool shown);
    // Turns the gun to degrees - 90 on its pivot and throws the barrel back and forth, with the
    // muzzle flash in between.
    void Recoil(float degrees);

    // Where the scene put the seat.
    [[nodiscard]] platform::engine::Vec3 homePosition() const { return homePosition_; }

protected:
    void OnAwake() override;

private:
    void RememberHome();
    void ThrowBack();
    void ComeBack();

    bool homeKnown_ = false;
    platform::engine::Vec3 homePosition_;
    platform::engine::Vec3 homeScale_{1, 1, 1};
    float homeRotation_ = 0.0f;
    platform::engine::Vec3 priceHomeScale_{1, 1, 1};
};

} // namespace RozIz::client
