/*
 * Builds a fixed stock of gift copies and lends them out by kind. Fill runs first and makes the
 * copies inactive; Obtain activates one and returns it, and GiftEffect::Hide makes it available
 * again. The active flag is the sole record of use, so activating a copy elsewhere takes it out of
 * circulation.
 */
#include "table/GiftPool.hpp"

#include "platform/engine/Objects.hpp"
#include "platform/engine/Transform.hpp"

namespace table {
namespace {

constexpr platform::engine::Vec2 ParkedAt{-2000, -2000};

} // namespace

void GiftPool::Fill(const std::vector<platform::engine::Handle<GiftEffect>>& templates,
                    platform::engine::GameObject& layer, std::size_t perKind) {
    if (!copies_.empty()) {
        return;
    }
    // Sized before any copy is made, so a kind's number stays equal to its template's place even
    // when an earlier template is gone.
    copies_.resize(templates.size());
    for (std::size_t kind = 0; kind < templates.size(); ++kind) {
        const GiftEffect* original = templates[kind].Get();
        for (std::size_t i = 0; original != nullptr && i < perKind; ++i) {
            platform::engine::GameObject& copy = platform::engine::Instantiate(original->gameObject(), layer);
            copy.SetActive(false);
            copy.transform().SetLocalPosition(ParkedAt);
            if (auto* gift = copy.Get<GiftEffect>()) {
                copies_[kind].emplace_back(*gift);
            }
        }
    }
}

GiftEffect* GiftPool::Obtain(int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= copies_.size()) {
        return nullptr;
    }
    for (const auto& held : copies_[static_cast<std::size_t>(kind)]) {
        // Activating the copy here marks it taken, so a second call before its animation ends
        // picks another.
        if (GiftEffect* gift = held.Get(); gift != nullptr && !gift->gameObject().activeSelf()) {
            gift->gameObject().SetActive(true);
            return gift;
        }
    }
    return nullptr;
}

std::size_t GiftPool::size() const {
    std::size_t count = 0;
    for (const auto& kind : copies_) {
        count += kind.size();
    }
    return count;
}

} // namespace table
