#pragma once

#include <filesystem>

namespace bench_sdl {

// Writes a sprite folder shaped like the game's art until the real art lands: about 320
// files (fish in animation frames, guns and bullets of twelve levels, nets, coins, bubbles,
// buttons, panels, icons, avatars, badges, digits) at the sizes they are drawn on the 1920x1080
// canvas, with gradients, strokes and curved paths as hand-made art has. Same files every run.
void WriteStandInArt(const std::filesystem::path& folder);

} // namespace bench_sdl
