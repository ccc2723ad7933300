#include "table/PlayerSeat.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Tweens.hpp"

#include <utility>

namespace RozIz::client {

using platform::engine::Vec3;

void PlayerSeat::OnAwake() {
    RememberHome();
    // Parts are bound from here on, and nothing has turned the label before.
    if (auto* price = gunPrice.Get()) {
        priceHomeScale_ = price->transform().localScale();
    }
}

// A seat hidden in the scene wakes only when first shown, perhaps after a Place that hid it:
// the first of the two takes the scene's place.
void PlayerSeat::RememberHome() {
    if (std::exchange(homeKnown_, true)) {
        return;
    }
    const auto& home = transform();
    homePosition_ = home.localPosition();
    homeScale_ = home.localScale();
    homeRotation_ = home.localRotation();
}

void PlayerSeat::Place(const table::SeatMapping& mapping, bool active) {
    RememberHome();
    gameObject().SetActive(active);
    const auto place = mapping.ChangePos(homePosition_.xy());
    const auto flip = mapping.FlipFactors();
    transform().SetLocalPosition(Vec3{place.x, place.y, homePosition_.z});
    transform().SetLocalScale(Vec3{homeScale_.x * flip.x, homeScale_.y * flip.y, homeScale_.z});
    if (auto* price = gunPrice.Get()) {
        // The seat draws turned by its rotation and mirrored by flip; the label undoes both. A
        // mirror turns a rotation the other way, hence the product of the factors.
        price->transform().SetLocalScale(
            Vec3{priceHomeScale_.x * flip.x, priceHomeScale_.y * flip.y, priceHomeScale_.z});
        price->transform().SetLocalRotation(-homeRotation_ * flip.x * flip.y);
    }
}

void PlayerSeat::ShowGun(std::string_view sprite) {
    if (auto* image = gunImage.Get()) {
        image->SetSprite(sprite);
    }
}

void PlayerSeat::ShowPrice(std::int64_t price) {
    if (auto* label = gunPrice.Get()) {
        label->SetText(std::to_string(price));
    }
}

std::string PlayerSeat::gunSprite() const {
    const auto* image = gunImage.Get();
    return image != nullptr ? image->sprite() : std::string();
}

void PlayerSeat::ShowMyMoneyBg(bool shown) {
    if (auto* backdrop = myMoneyBg.Get()) {
        backdrop->SetActive(shown);
    }
}

void PlayerSeat::Recoil(float degrees) {
    if (auto* pivot = gunRotate.Get()) {
        pivot->transform().SetLocalRotation(degrees - 90.0f);
    }
    auto* barrel = gunImage.Get();
    if (barrel == nullptr) {
        return;
    }
    // A new shot takes over from one still moving.
    engine().tweens().Kill(barrel->gameObject());
    barrel->transform().SetAnchoredPosition(RestPosition);
    ThrowBack();
}

void PlayerSeat::ThrowBack() {
    if (auto* barrel = gunImage.Get()) {
        engine()
            .tweens()
            .AnchorMove(barrel->gameObject(), RecoilPosition, RecoilSeconds)
            .OnComplete([seat = platform::engine::Handle<PlayerSeat>(*this)] {
                if (auto* live = seat.Get()) {
                    live->ComeBack();
                }
            });
    }
}

void PlayerSeat::ComeBack() {
    if (auto* flash = shootEffect.Get()) {
        flash->SetActive(true);
    }
    auto* barrel = gunImage.Get();
    if (barrel == nullptr) {
        return;
    }
    engine()
        .tweens()
        .AnchorMove(barrel->gameObject(), RestPosition, RecoilSeconds)
        .OnComplete([seat = platform::engine::Handle<PlayerSeat>(*this)] {
            auto* live = seat.Get();
            if (live == nullptr) {
                return;
            }
            if (auto* flash = live->shootEffect.Get()) {
                flash->SetActive(false);
            }
            if (auto* rest = live->gunImage.Get()) {
                rest->transform().SetAnchoredPosition(RestPosition);
            }
        });
}

} // namespace RozIz::client
