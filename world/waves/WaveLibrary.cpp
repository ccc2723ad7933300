/*
 * Builds a fresh set of waves on each call, owned by the caller. Push order is pick order: with
 * four entries, r = 6 picks index 2, the RoundOutWave.
 */
#include "world/waves/WaveLibrary.hpp"

#include "world/waves/CrossOverWave.hpp"
#include "world/waves/HorizontalProtectionWave.hpp"
#include "world/waves/RespawnWave.hpp"
#include "world/waves/RoundOutWave.hpp"

namespace RozIz::Libs {

std::vector<std::unique_ptr<IWave>> MakeWaveLibrary() {
    std::vector<std::unique_ptr<IWave>> waves;
    waves.push_back(std::make_unique<CrossOverWave>());
    waves.push_back(std::make_unique<RespawnWave>());
    waves.push_back(std::make_unique<RoundOutWave>());
    waves.push_back(std::make_unique<HorizontalProtectionWave>());
    return waves;
}

} // namespace RozIz::Libs
