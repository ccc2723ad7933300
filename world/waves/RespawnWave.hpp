#pragma once

#include "world/waves/AbstractWave.hpp"

namespace RozIz::Libs {

// The plain wave: the sea is cleared and, at the first step, every fish is handed to the
// world's revive queue with its own type, so the sea fills again over the following seconds.
// Ends at its first step. Server world step only.
class RespawnWave final : public AbstractWave {
public:
    // Parks every fish of the list and announces the empty sea.
    void Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) override;
    // The first step queues every dead fish for revival (value 0, full health) and ends.
    void Update(float delta) override;
    [[nodiscard]] bool IsEnd() const override { return end; }

private:
    bool end = false;
};

} // namespace RozIz::Libs
