/*
 * Decides which of two objects is painted first. Before compares the sorting of their units and
 * falls back to HierarchyBefore, which compares the chains of ancestors it writes into chainA_ and
 * chainB_. Each hierarchy comparison overwrites those buffers.
 */
#include "platform/ui/DrawOrder.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>
#include <tuple>

namespace platform::ui {
namespace {

void ChainOf(const engine::GameObject& object, std::vector<const engine::GameObject*>& chain) {
    chain.clear();
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        chain.push_back(at);
    }
    // Root first, so the same index in two chains is the same depth.
    std::reverse(chain.begin(), chain.end());
}

} // namespace

bool DrawOrder::Before(engine::Engine& engine, const engine::GameObject& unitA, const engine::GameObject& a,
                       const engine::GameObject& unitB, const engine::GameObject& b) {
    const auto keyA = std::make_tuple(unitA.sortingLayer(), unitA.sortingOrder());
    const auto keyB = std::make_tuple(unitB.sortingLayer(), unitB.sortingOrder());
    // The layer outweighs the order: layer 0, order 9 comes before layer 1, order 0.
    if (keyA != keyB) {
        return keyA < keyB;
    }
    // Units with equal sorting are compared whole, so objects of one never interleave with
    // another's.
    if (&unitA != &unitB) {
        return HierarchyBefore(engine, unitA, unitB);
    }
    return HierarchyBefore(engine, a, b);
}

bool DrawOrder::HierarchyBefore(engine::Engine& engine, const engine::GameObject& a,
                                const engine::GameObject& b) {
    // An object is not before itself, which keeps the order strict.
    if (&a == &b) {
        return false;
    }
    ChainOf(a, chainA_);
    ChainOf(b, chainB_);
    const engine::GameObject* rootA = chainA_.front();
    const engine::GameObject* rootB = chainB_.front();
    if (rootA != rootB) {
        const engine::Scene* persistent = &engine.scenes().persistentScene();
        const bool persistentA = rootA->scene() == persistent;
        const bool persistentB = rootB->scene() == persistent;
        if (persistentA != persistentB) {
            return persistentB;
        }
        return rootA->GetSiblingIndex() < rootB->GetSiblingIndex();
    }
    const std::size_t common = std::min(chainA_.size(), chainB_.size());
    // Depth 0 is the shared root. For root/x/p against root/y, depth 1 differs and x and y decide.
    for (std::size_t depth = 1; depth < common; ++depth) {
        if (chainA_[depth] != chainB_[depth]) {
            return chainA_[depth]->GetSiblingIndex() < chainB_[depth]->GetSiblingIndex();
        }
    }
    // One contains the other: the ancestor is painted first.
    return chainA_.size() < chainB_.size();
}

} // namespace platform::ui
