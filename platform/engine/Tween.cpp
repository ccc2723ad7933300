/*
 * Each call finds the tween's record through Tweens::Live and changes it there, or does nothing if
 * the handle is empty or its tween has ended. The handle holds no settings itself, so copies of it
 * act on the same record.
 */
#include "platform/engine/Tween.hpp"

#include "platform/engine/Tweens.hpp"

#include <algorithm>

namespace platform::engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr) {
        record->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr; record != nullptr && !record->started) {
        record->delayLeft = Tweens::SaneSeconds(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr) {
        // Any negative count becomes -1. Tweens::Advance reads the count every frame, so a running
        // tween can still be shortened or extended.
        record->loops = loops < 0 ? -1 : std::max(loops, 1);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once started, because StartUp has by then worked out the final end value.
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr; record != nullptr && !record->started) {
        record->relative = relative;
    }
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr) {
        record->id.assign(id);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* record = owner_ != nullptr ? owner_->Live(*this) : nullptr) {
        record->onComplete = std::move(call);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (owner_ != nullptr && owner_->Live(*this) != nullptr) {
        owner_->Finish(index_, complete);
    }
}

bool Tween::IsActive() const { return owner_ != nullptr && owner_->Live(*this) != nullptr; }

} // namespace platform::engine
