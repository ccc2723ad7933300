/*
 * Picks the font files for text by asking fontconfig for one family after another. FindFontFiles
 * loads a private configuration and calls MatchFile twice per family, for regular and for bold.
 * MatchFile builds a pattern, takes the best match and returns an empty path unless family, weight
 * and characters all fit. The first family with a usable regular face wins.
 */
#include "platform/sdl/FontLocator.hpp"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <string_view>

namespace platform::sdl {
namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPointer = std::unique_ptr<FcPattern, PatternRelease>;

// Letters of Vietnamese names and messages, and the suits the card games print.
constexpr std::array<FcChar32, 8> RequiredCharacters{U'đ', U'ư', U'ạ', U'ế', U'ộ', U'ỹ', U'♠', U'♥'};

// The file of the family's face of that weight, when fontconfig's best match is that family
// at least that heavy and covers every required character.
std::filesystem::path MatchFile(FcConfig* config, std::string_view family, int weight) {
    const PatternPointer pattern(FcPatternCreate());
    // fontconfig reads a C string, and a string_view need not end in a NUL, hence the copy.
    const std::string familyName(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternPointer match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        return {};
    }
    // The strings and the character set read below belong to match and die with it; the returned
    // path copies the file name first.
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    FcCharSet* characters = nullptr;
    int matchedWeight = 0;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight) != FcResultMatch) {
        return {};
    }
    // FcFontMatch offers the nearest font even when the family is not installed, so the answer is
    // compared with the question. A family with only a regular face answers a bold request with
    // weight 80, below 200, and yields an empty path.
    if (familyName != reinterpret_cast<const char*>(matchedFamily) || matchedWeight < weight) {
        return {};
    }
    for (const FcChar32 character : RequiredCharacters) {
        if (FcCharSetHasChar(characters, character) == FcFalse) {
            return {};
        }
    }
    return reinterpret_cast<const char*>(file);
}

} // namespace

std::optional<FontFiles> FindFontFiles() {
    const std::unique_ptr<FcConfig, ConfigRelease> config(FcInitLoadConfigAndFonts());
    if (!config) {
        return std::nullopt;
    }
    for (const std::string_view family : {std::string_view("DejaVu Sans"), std::string_view("Noto Sans")}) {
        FontFiles files{.regular = MatchFile(config.get(), family, FC_WEIGHT_REGULAR),
                        .bold = MatchFile(config.get(), family, FC_WEIGHT_BOLD)};
        // Only the regular face decides: a missing bold is passed on as an empty path, while a
        // bold without a regular moves on to the next family.
        if (!files.regular.empty()) {
            return files;
        }
    }
    return std::nullopt;
}

} // namespace platform::sdl
