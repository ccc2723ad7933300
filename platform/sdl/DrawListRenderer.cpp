#include "platform/sdl/DrawListRenderer.hpp"

#include <cmath>

namespace platform::sdl {
namespace {

constexpr float Far = 1.0e6f;

// The pixels a clip rectangle touches; nullopt when it holds none (or is not a rectangle).
std::optional<PixelRect> ClipPixels(const engine::Rect& clip) {
    if (!std::isfinite(clip.x) || !std::isfinite(clip.y) || !std::isfinite(clip.width) || !std::isfinite(clip.height) ||
        std::abs(clip.x) > Far || std::abs(clip.y) > Far || !(clip.width > 0) || !(clip.height > 0) ||
        clip.width > Far || clip.height > Far) {
        return std::nullopt;
    }
    const auto left = static_cast<int>(std::floor(clip.x));
    const auto top = static_cast<int>(std::floor(clip.y));
    return PixelRect{left, top, static_cast<int>(std::ceil(clip.x + clip.width)) - left,
                     static_cast<int>(std::ceil(clip.y + clip.height)) - top};
}

} // namespace

DrawListRenderer::DrawListRenderer(DrawTarget& target, TextFaces& faces)
    : target_(target), atlas_(target, faces.Glyphs()), text_(faces.Metrics(), atlas_, target) {}

bool DrawListRenderer::ApplyClip(const engine::DrawList& list) {
    if (clipStack_.empty()) {
        target_.SetClip(std::nullopt);
        return true;
    }
    const auto pixels = ClipPixels(list.Clips()[clipStack_.back()]);
    if (pixels) {
        target_.SetClip(pixels);
    }
    return pixels.has_value();
}

RenderStats DrawListRenderer::Render(const engine::DrawList& list) {
    const int drawCallsBefore = target_.DrawCalls();
    RenderStats stats;
    clipStack_.clear();
    target_.SetClip(std::nullopt);
    bool visible = true;
    for (const engine::DrawCommand& command : list.Commands()) {
        switch (command.kind) {
        case engine::DrawKind::Quad:
            if (visible && command.index < list.Quads().size()) {
                const engine::DrawQuad& quad = list.Quads()[command.index];
                if (quad.texture == engine::NoTexture || target_.HasTexture(quad.texture)) {
                    target_.AddQuad(quad.texture, quad.corners, quad.uvs, ToRgba8(quad.color));
                    ++stats.quads;
                }
            }
            break;
        case engine::DrawKind::Text:
            if (visible && command.index < list.Texts().size()) {
                const engine::DrawText& run = list.Texts()[command.index];
                stats.quads += text_.Draw(list.TextOf(run), run);
            }
            break;
        case engine::DrawKind::PushClip:
            if (command.index < list.Clips().size()) {
                clipStack_.push_back(command.index);
                visible = ApplyClip(list);
            }
            break;
        case engine::DrawKind::PopClip:
            if (!clipStack_.empty()) {
                clipStack_.pop_back();
                visible = ApplyClip(list);
            }
            break;
        }
    }
    target_.Flush();
    target_.SetClip(std::nullopt);
    stats.drawCalls = target_.DrawCalls() - drawCallsBefore;
    return stats;
}

} // namespace platform::sdl
