#pragma once

#include "platform/engine/Math.hpp"
#include "platform/sdl/Pixels.hpp"
#include "platform/sdl/SoftwareTexture.hpp"

#include <array>

namespace platform::sdl {

// Draws one quad of a draw list into an image on the CPU, as SDL's renderers would: the
// texel nearest each pixel centre (uvs clamped to the texture's edge), multiplied by the
// colour, blended with SDL's blend mode (colour = src * a + dst * (1 - a), alpha = a + dst
// alpha * (1 - a)); the texture is premultiplied, so channels may differ from SDL's by a unit
// of rounding. A pixel is drawn when its centre lies inside the quad (left and top edges in,
// right and bottom out, so quads sharing an edge never draw a pixel twice) and inside the
// clip. A parallelogram (every quad a transform makes) maps its uvs exactly; other quads are
// two triangles split along corners 0-2. texture nullptr draws the plain colour. Degenerate,
// non-finite or far-off quads, empty textures and targets whose pixel count disagrees with
// their size draw nothing.
void RasterizeQuad(Picture& target, const SoftwareTexture* texture, const std::array<engine::Vec2, 4>& corners,
                   const std::array<engine::Vec2, 4>& uvs, Rgba8 color, const PixelRect& clip);

// Whether RasterizeQuad with these (and no clip) sets every pixel of target to the quad's
// own opaque texels, whatever was there before: an upright quad over the whole target with an
// opaque colour whose uvs' texels are all opaque. Such a quad makes clearing the target first
// needless.
[[nodiscard]] bool HidesTarget(const Picture& target, const SoftwareTexture& texture,
                               const std::array<engine::Vec2, 4>& corners, const std::array<engine::Vec2, 4>& uvs,
                               Rgba8 color);

} // namespace platform::sdl
