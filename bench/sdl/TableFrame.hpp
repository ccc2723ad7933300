#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/engine/SpriteCatalog.hpp"

namespace bench_sdl {

// A busy fish table at 1920x1080 in 1,000 quads and 100 labels, every sprite at the size it
// was rasterized for (world sprites at the world view's 1.5 pixels per unit): the floor over
// the whole screen, 100 fish of the small and middle kinds at angles (some mirrored) each with
// a faint shadow, 100 bullets in flight, 200 coins, 499 bubbles, sparks and badges (a quarter
// of them fading), and the seats', balances' and toasts' labels, a fifth of them outlined
// (their glyphs are quads of their own, about 1,500 more).
// The same list every call. Sprites missing from the catalogue are drawn as plain quads.
[[nodiscard]] platform::engine::DrawList TableFrame(const platform::engine::SpriteCatalog& catalog);

} // namespace bench_sdl
