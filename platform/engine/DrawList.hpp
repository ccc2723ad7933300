#pragma once

#include "platform/engine/Math.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

// A texture page of the sprite atlas; 0 is "no texture" (a plain colour quad).
using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;

// A textured quad in screen pixels (origin top left, y down). Corners are the image's top
// left, top right, bottom right and bottom left as drawn: a mirrored sprite swaps them, so
// renderers need no flag for it.
struct DrawQuad {
    TextureId texture = NoTexture;
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Color color;
};

// One line of text in one style. The text lives in the list's arena (TextOf). transform maps
// the run's own pixel space (origin at the left end of the baseline, y down) to the screen,
// so rotated and mirrored labels draw as their parents place them.
struct DrawText {
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    float fontSize = 16.0f;
    bool bold = false;
    Color color;
    // An outline drawn under the glyphs at +-distance when outlineColor.a > 0.
    Color outlineColor = Color::Clear();
    Vec2 outlineDistance{1, 1};
    Affine2 transform;
};

enum class DrawKind : std::uint8_t { Quad, Text, PushClip, PopClip };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    // Into quads, texts or clips by kind; unused for PopClip.
    std::uint32_t index = 0;
};

// Everything one frame draws, in order. Cleared, not freed, between frames, so a steady frame
// allocates nothing. Clip rectangles nest: a pushed clip is intersected with the current one.
class DrawList {
public:
    void Clear();

    void SetTargetSize(int width, int height) {
        targetWidth = width;
        targetHeight = height;
    }
    [[nodiscard]] int TargetWidth() const { return targetWidth; }
    [[nodiscard]] int TargetHeight() const { return targetHeight; }

    void AddQuad(const DrawQuad& quad);
    // Copies the text into the arena; the run's textOffset/textLength are filled here.
    void AddText(std::string_view text, DrawText run);
    void PushClip(const Rect& screenRect);
    void PopClip();

    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return commands_; }
    [[nodiscard]] const std::vector<DrawQuad>& Quads() const { return quads_; }
    [[nodiscard]] const std::vector<DrawText>& Texts() const { return texts_; }
    // The clip of a PushClip command, already intersected with the clips around it.
    [[nodiscard]] const std::vector<Rect>& Clips() const { return clips_; }
    [[nodiscard]] std::string_view TextOf(const DrawText& run) const {
        return std::string_view(arena_).substr(run.textOffset, run.textLength);
    }

private:
    int targetWidth = 0;
    int targetHeight = 0;
    std::vector<DrawCommand> commands_;
    std::vector<DrawQuad> quads_;
    std::vector<DrawText> texts_;
    std::vector<Rect> clips_;
    std::vector<std::uint32_t> clipStack_;
    std::string arena_;
};

} // namespace platform::engine
