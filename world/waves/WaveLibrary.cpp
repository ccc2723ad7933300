#include "world/waves/WaveLibrary.hpp"

namespace RozIz::Libs {

std::vector<std::unique_ptr<IWave>> MakeWaveLibrary() { return {}; }

} // namespace RozIz::Libs
