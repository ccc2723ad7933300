/*
 * Moves toast texts through a fixed set of slots, where an inactive slot object is the only mark
 * of a free place. Each shown toast starts a routine that hides its slot after the wait and feeds
 * the oldest queued text back through CheckToast. SetSlots has to come first, since without slots
 * no timer starts and nothing drains the queue.
 */
#include "table/views/ToastQueue.hpp"

#include "platform/engine/Component.hpp"
#include "platform/log/Log.hpp"
#include "table/views/ToastSlot.hpp"

#include <utility>

namespace table::views {

void ToastQueue::SetSlots(platform::engine::GameObject& toastParent) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (auto* slot = toastParent.GetChild(static_cast<int>(i))) {
            slots_[i] = platform::engine::Handle<platform::engine::GameObject>(*slot);
            slot->SetActive(false);
        } else {
            platform::log::Debug("ToastQueue: the toast layer has no slot " + std::to_string(i));
        }
    }
}

void ToastQueue::CheckToast(platform::engine::Component& host, std::string text) {
    for (const auto& held : slots_) {
        if (auto* slot = held.Get(); slot != nullptr && !slot->activeSelf()) {
            Show(host, *slot, text);
            return;
        }
    }
    // With 16 texts waiting, a seventeenth removes the front one first, so the size stays 16.
    if (toastQueue_.size() >= MaxQueued) {
        toastQueue_.pop_front();
    }
    toastQueue_.push_back(std::move(text));
}

void ToastQueue::Show(platform::engine::Component& host, platform::engine::GameObject& slot, const std::string& text) {
    slot.SetActive(true);
    slot.SetAsFirstSibling();
    if (auto* bar = slot.Get<ToastSlot>()) {
        bar->Show(text);
    }
    host.StartRoutine(FreeToast(&host, platform::engine::Handle<platform::engine::GameObject>(slot)));
}

platform::engine::Routine ToastQueue::FreeToast(platform::engine::Component* host,
                                                platform::engine::Handle<platform::engine::GameObject> slot) {
    co_await platform::engine::WaitSeconds{ShowSeconds};
    if (auto* shown = slot.Get()) {
        shown->SetActive(false);
    }
    // The slot is hidden before this step, so the text taken here can find it free.
    if (!toastQueue_.empty()) {
        std::string next = std::move(toastQueue_.front());
        toastQueue_.pop_front();
        CheckToast(*host, std::move(next));
    }
}

} // namespace table::views
