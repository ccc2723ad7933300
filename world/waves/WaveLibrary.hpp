#pragma once

#include "world/waves/IWave.hpp"

#include <memory>
#include <vector>

namespace RozIz::Libs {

// The waves a server world picks from, one instance of each kind, in pick order:
// CrossOverWave, RespawnWave, RoundOutWave, HorizontalProtectionWave. A world picks entry
// r modulo the count; with no entries it starts no wave.
[[nodiscard]] std::vector<std::unique_ptr<IWave>> MakeWaveLibrary();

} // namespace RozIz::Libs
