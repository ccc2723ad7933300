/*
 * Records a frame as one ordered command stream whose entries index separate arrays of quads,
 * texts and clips. Pushed rectangles stay in clips_ until Clear because commands refer to them,
 * while clipStack_ holds the indices of those still open.
 */
#include "platform/engine/DrawList.hpp"

namespace platform::engine {

void DrawList::Clear() {
    commands_.clear();
    quads_.clear();
    texts_.clear();
    clips_.clear();
    clipStack_.clear();
    arena_.clear();
}

void DrawList::AddQuad(const DrawQuad& quad) {
    commands_.push_back({DrawKind::Quad, static_cast<std::uint32_t>(quads_.size())});
    quads_.push_back(quad);
}

void DrawList::AddText(std::string_view text, DrawText run) {
    // Taken before the append: with 5 bytes stored, "abc" gets offset 5 and length 3.
    run.textOffset = static_cast<std::uint32_t>(arena_.size());
    run.textLength = static_cast<std::uint32_t>(text.size());
    arena_.append(text);
    commands_.push_back({DrawKind::Text, static_cast<std::uint32_t>(texts_.size())});
    texts_.push_back(run);
}

void DrawList::PushClip(const Rect& screenRect) {
    const Rect clip = clipStack_.empty() ? screenRect : clips_[clipStack_.back()].Intersection(screenRect);
    const auto index = static_cast<std::uint32_t>(clips_.size());
    clips_.push_back(clip);
    clipStack_.push_back(index);
    commands_.push_back({DrawKind::PushClip, index});
}

void DrawList::PopClip() {
    // An unmatched pop records nothing, so pops never outnumber pushes in the stream.
    if (clipStack_.empty()) {
        return;
    }
    clipStack_.pop_back();
    commands_.push_back({DrawKind::PopClip, 0});
}

} // namespace platform::engine
