#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "table/GiftEffect.hpp"

#include <cstddef>
#include <vector>

namespace table {

// The gifts of a table visit, made once: copies of each kind's template under one layer,
// hidden and parked. A copy is free while it is hidden, which its own animation's end does
// (GiftEffect::Hide), so nothing has to hand it back. The pool never grows: a gift thrown
// while every copy of its kind flies is not drawn. Main thread only.
class GiftPool {
public:
    // Copies of every template, perKind each, under the layer; only while the pool is empty.
    // A template that is gone leaves its kind empty.
    void Fill(const std::vector<platform::engine::Handle<GiftEffect>>& templates, platform::engine::GameObject& layer,
              std::size_t perKind);

    // A free copy of the kind, shown; null for a kind outside the templates or none free.
    [[nodiscard]] GiftEffect* Obtain(int kind);

    [[nodiscard]] std::size_t kinds() const { return copies_.size(); }
    [[nodiscard]] std::size_t size() const;

private:
    std::vector<std::vector<platform::engine::Handle<GiftEffect>>> copies_;
};

} // namespace table
