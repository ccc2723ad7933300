#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/engine/FontMetrics.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/SpriteCatalog.hpp"

#include <cstddef>
#include <vector>

namespace platform::engine {

// What a Drawable sees while the draw pass visits its object: the list to emit into, the map
// from the object's local space to screen pixels, the current clip and the alpha of the groups
// around it. PushClip and MultiplyAlpha hold for what the object draws after the call and, in
// a draw group, for its whole subtree; the pass undoes them when it leaves the object.
class DrawContext {
public:
    // clips is the pass's own storage, kept from frame to frame.
    DrawContext(DrawList& list, const SpriteCatalog& sprites, const FontMetrics& fonts, std::vector<Rect>& clips)
        : list_(list), sprites_(sprites), fonts_(fonts), clips_(clips) {}
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    [[nodiscard]] DrawList& list() { return list_; }
    [[nodiscard]] const SpriteCatalog& sprites() const { return sprites_; }
    [[nodiscard]] const FontMetrics& fonts() const { return fonts_; }
    [[nodiscard]] const Affine2& toScreen() const { return toScreen_; }
    // Screen pixels; the whole target when nothing clips.
    [[nodiscard]] const Rect& clip() const { return clips_.back(); }
    [[nodiscard]] float alpha() const { return alpha_; }

    // Intersected with the current clip.
    void PushClip(const Rect& screenRect);
    void MultiplyAlpha(float factor) { alpha_ *= factor; }

private:
    friend class DrawPass;

    struct Saved {
        std::size_t clipDepth = 0;
        float alpha = 1.0f;
    };

    void Begin(int width, int height);
    [[nodiscard]] Saved Save() const { return {clips_.size(), alpha_}; }
    void Restore(const Saved& saved);

    DrawList& list_;
    const SpriteCatalog& sprites_;
    const FontMetrics& fonts_;
    Affine2 toScreen_;
    float alpha_ = 1.0f;
    // The whole target first, then each pushed clip as intersected.
    std::vector<Rect>& clips_;
};

} // namespace platform::engine
