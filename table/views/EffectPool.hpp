#pragma once

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/Tweens.hpp"
#include "table/views/Parking.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace table::views {

// One kind of effect made once per table visit and reused: a free list (used from its end)
// and an in-use list of copies of a template under one layer. A free element is hidden and
// parked; an obtained one is shown where its caller puts it. The pool never grows after
// Fill, so play creates and destroys nothing. Elements are components T on the copies, held
// weakly: an element destroyed with its scene is skipped. Main thread only.
template <class T>
class EffectPool {
public:
    // Makes count copies of the template's object under the layer, each hidden and parked,
    // and hands each to bind. Only while the pool is empty; a template without a T makes
    // nothing.
    template <class Bind>
    void Fill(const T& element, platform::engine::GameObject& layer, std::size_t count, Bind&& bind) {
        if (size() > 0) {
            return;
        }
        free_.reserve(count);
        inUse_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            platform::engine::GameObject& copy = platform::engine::Instantiate(element.gameObject(), layer);
            Hide(copy);
            if (T* made = copy.Get<T>()) {
                bind(*made);
                free_.emplace_back(*made);
            }
        }
    }

    // The last free element, shown and in use; null when none is left.
    T* Obtain() {
        while (!free_.empty()) {
            platform::engine::Handle<T> next = free_.back();
            free_.pop_back();
            if (T* live = next.Get()) {
                inUse_.push_back(next);
                live->gameObject().SetActive(true);
                return live;
            }
        }
        return nullptr;
    }

    // Hides and parks an element in use, ends what still moves it, and makes it free again; an
    // element that is not in use (freed twice) is left alone, so it is never handed out twice.
    void Free(T& element) {
        const auto found = std::find_if(inUse_.begin(), inUse_.end(),
                                        [&element](const platform::engine::Handle<T>& held) { return held.Refers(&element); });
        if (found == inUse_.end()) {
            return;
        }
        inUse_.erase(found);
        platform::engine::GameObject& object = element.gameObject();
        object.engine().tweens().Kill(object);
        Hide(object);
        free_.emplace_back(element);
    }

    [[nodiscard]] std::size_t freeCount() const { return free_.size(); }
    [[nodiscard]] std::size_t inUseCount() const { return inUse_.size(); }
    // Every element the pool made (that it still holds).
    [[nodiscard]] std::size_t size() const { return free_.size() + inUse_.size(); }
    [[nodiscard]] const std::vector<platform::engine::Handle<T>>& inUse() const { return inUse_; }

private:
    static void Hide(platform::engine::GameObject& object) {
        object.SetActive(false);
        object.transform().SetLocalPosition(ParkedAt);
    }

    std::vector<platform::engine::Handle<T>> free_;
    std::vector<platform::engine::Handle<T>> inUse_;
};

} // namespace table::views
