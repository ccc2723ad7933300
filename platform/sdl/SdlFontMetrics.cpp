/*
 * Measures glyph advances at one large size and scales them linearly to the size asked for. Open
 * loads a regular and a bold face, each wrapped in a Face that remembers its advances in ems;
 * Advance settles tabs and control characters itself and passes the rest to the chosen Face.
 * Ascent and descent are read once, from the regular face, and serve bold text too.
 */
#include "platform/sdl/SdlFontMetrics.hpp"

#include "platform/sdl/TtfFont.hpp"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace platform::sdl {
namespace {

// Large enough that whole-pixel advances are within 1/512 em of the design's.
constexpr int ReferenceSize = 256;
constexpr float TabEm = 2.0f;
// Latin, Vietnamese and the common symbols sit below this; their advances live in a table.
constexpr char32_t TableLimit = 0x2700;
// Other code points are remembered up to this many; beyond, they are asked for every time.
constexpr std::size_t SparseLimit = 4096;

} // namespace

struct SdlFontMetrics::Face {
    explicit Face(std::unique_ptr<TtfFont> face) : font(std::move(face)) {}

    std::unique_ptr<TtfFont> font;
    // -1 marks a code point not asked for yet, so a real advance of 0 still counts as remembered.
    std::vector<float> table = std::vector<float>(TableLimit, -1.0f);
    std::unordered_map<char32_t, float> sparse;

    float AdvanceEm(char32_t codePoint) {
        if (codePoint < TableLimit && table[codePoint] >= 0.0f) {
            return table[codePoint];
        }
        if (const auto found = sparse.find(codePoint); found != sparse.end()) {
            return found->second;
        }
        int advance = 0;
        if (TTF_GlyphMetrics32(font->Get(), static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr, nullptr,
                               &advance) != 0) {
            // A failed lookup goes through the same caching as a real advance: the glyph simply
            // takes no room.
            advance = 0;
        }
        const float em = static_cast<float>(advance) / static_cast<float>(ReferenceSize);
        if (codePoint < TableLimit) {
            table[codePoint] = em;
        } else if (sparse.size() < SparseLimit) {
            sparse.emplace(codePoint, em);
        }
        return em;
    }
};

std::unique_ptr<SdlFontMetrics> SdlFontMetrics::Open(const FontFiles& files) {
    const bool synthesizeBold = files.bold.empty();
    auto regular = TtfFont::Open(files.regular, ReferenceSize, false, TTF_HINTING_NONE);
    auto bold =
        TtfFont::Open(synthesizeBold ? files.regular : files.bold, ReferenceSize, synthesizeBold, TTF_HINTING_NONE);
    if (!regular || !bold) {
        return nullptr;
    }
    return std::unique_ptr<SdlFontMetrics>(
        new SdlFontMetrics(std::make_unique<Face>(std::move(regular)), std::make_unique<Face>(std::move(bold))));
}

// SDL_ttf gives the descent as a negative number below the baseline; negating it makes descentEm_
// a positive distance.
SdlFontMetrics::SdlFontMetrics(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold)
    : regular_(std::move(regular)),
      bold_(std::move(bold)),
      ascentEm_(static_cast<float>(TTF_FontAscent(regular_->font->Get())) / static_cast<float>(ReferenceSize)),
      descentEm_(static_cast<float>(-TTF_FontDescent(regular_->font->Get())) / static_cast<float>(ReferenceSize)) {}

SdlFontMetrics::~SdlFontMetrics() = default;

float SdlFontMetrics::Advance(char32_t codePoint, float pixelSize, bool bold) const {
    // Tested before IsInvisible, which also covers the tab (0x09) and would make it 0 wide.
    if (codePoint == U'\t') {
        return TabEm * pixelSize;
    }
    if (IsInvisible(codePoint)) {
        return 0.0f;
    }
    // An advance of 128 at the reference size is 0.5 em, so 10 pixels at size 20.
    return (bold ? bold_ : regular_)->AdvanceEm(codePoint) * pixelSize;
}

} // namespace platform::sdl
