#include "platform/sdl/SvgPage.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace platform::sdl {
namespace {

constexpr int MaxSide = 8192;

static_assert(std::endian::native == std::endian::little, "picture bytes read as words keep red low");

struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorRelease>;

std::string Reason(GError* raw, std::string_view otherwise) {
    const ErrorPointer error(raw);
    return error && error->message != nullptr ? std::string(error->message) : std::string(otherwise);
}

// Exact division by alpha as a multiply and a shift: ceil(2^32 / a) divides every numerator
// below 2^16 exactly (the error stays under 1/a), and unpremultiplying is most of the cost of
// copying a page out.
constexpr std::array<std::uint64_t, 256> Reciprocals = [] {
    std::array<std::uint64_t, 256> table{};
    for (std::uint64_t alpha = 1; alpha < table.size(); ++alpha) {
        table[alpha] = ((std::uint64_t{1} << 32) + alpha - 1) / alpha;
    }
    return table;
}();

// round(channel * 255 / alpha), at most 255.
std::uint32_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    const std::uint64_t numerator = channel * 255 + alpha / 2;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(255, (numerator * Reciprocals[alpha]) >> 32));
}

// One cairo pixel (a native-endian premultiplied ARGB word) as a straight RGBA word (red in
// the low byte). Most pixels of the art are fully opaque or fully clear, which are the same
// premultiplied or not: only red and blue change places.
std::uint32_t ToStraight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha - 1u >= 254u) {
        return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
    }
    return Unpremultiply((pixel >> 16) & 0xFFu, alpha) | (Unpremultiply((pixel >> 8) & 0xFFu, alpha) << 8) |
           (Unpremultiply(pixel & 0xFFu, alpha) << 16) | (alpha << 24);
}

// Two pixels side by side with red and blue swapped.
std::uint64_t RedBlueSwapped(std::uint64_t pair) {
    constexpr std::uint64_t Low = 0x000000FF000000FFu;
    return (pair & 0xFF00FF00FF00FF00u) | ((pair >> 16) & Low) | ((pair & Low) << 16);
}

// Whether each of four pixels (two pairs) is fully clear or fully opaque: the runs inside and
// around a sprite, which need no division.
bool AllClearOrOpaque(std::uint64_t first, std::uint64_t second) {
    constexpr std::uint64_t Alphas = 0xFF000000FF000000u;
    const auto settled = [](std::uint64_t pair) {
        const std::uint64_t alphas = pair & Alphas;
        const auto low = static_cast<std::uint32_t>(alphas);
        const auto high = static_cast<std::uint32_t>(alphas >> 32);
        return (low == 0 || low == 0xFF000000u) && (high == 0 || high == 0xFF000000u);
    };
    return settled(first) && settled(second);
}

} // namespace

struct SvgPage::Cairo {
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;

    Cairo(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), context(cairo_create(surface)) {}
    ~Cairo() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    Cairo(const Cairo&) = delete;
    Cairo& operator=(const Cairo&) = delete;

    // Whole-pixel rectangles, so cairo's fill is a plain fill of zeros.
    void Clear(int x, int y, int width, int height) const {
        cairo_save(context);
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(context, x, y, width, height);
        cairo_fill(context);
        cairo_restore(context);
    }
};

SvgPage::SvgPage(int width, int height)
    : cairo_(std::make_unique<Cairo>(std::clamp(width, 1, MaxSide), std::clamp(height, 1, MaxSide))) {}

SvgPage::~SvgPage() = default;

std::optional<std::string> SvgPage::Draw(std::string_view svg, int x, int y, int width, int height) {
    if (cairo_status(cairo_->context) != CAIRO_STATUS_SUCCESS) {
        return std::string("cairo: ") + cairo_status_to_string(cairo_status(cairo_->context));
    }
    if (width <= 0 || height <= 0) {
        return "empty rectangle";
    }
    GError* raw = nullptr;
    const std::unique_ptr<RsvgHandle, HandleRelease> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &raw));
    if (!handle) {
        return Reason(raw, "not an SVG document");
    }
    // CSS's pixels per inch, as the size scan uses (librsvg's default is 90).
    rsvg_handle_set_dpi(handle.get(), 96.0);
    cairo_->Clear(x, y, width, height);
    cairo_save(cairo_->context);
    cairo_rectangle(cairo_->context, x, y, width, height);
    cairo_clip(cairo_->context);
    const RsvgRectangle viewport{static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                                 static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo_->context, &viewport, &raw) != FALSE;
    cairo_restore(cairo_->context);
    if (!drawn) {
        cairo_->Clear(x, y, width, height);
        return Reason(raw, "librsvg could not draw it");
    }
    return std::nullopt;
}

void SvgPage::CopyInto(const PixelRect& from, Picture& to, PixelPoint corner) const {
    if (!WellFormed(to)) {
        return;
    }
    cairo_surface_flush(cairo_->surface);
    const unsigned char* data = cairo_image_surface_get_data(cairo_->surface);
    if (data == nullptr) {
        return;
    }
    const int stride = cairo_image_surface_get_stride(cairo_->surface);
    // The source rectangle inside the page, then inside the picture once moved to corner.
    const int x0 = std::max({from.x, 0, from.x - corner.x});
    const int y0 = std::max({from.y, 0, from.y - corner.y});
    const int x1 =
        std::min({from.x + from.width, cairo_image_surface_get_width(cairo_->surface), from.x + (to.width - corner.x)});
    const int y1 = std::min(
        {from.y + from.height, cairo_image_surface_get_height(cairo_->surface), from.y + (to.height - corner.y)});
    for (int row = y0; row < y1; ++row) {
        const unsigned char* in =
            data + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(x0) * 4;
        std::uint8_t* out =
            to.rgba.data() + (static_cast<std::size_t>(row - from.y + corner.y) * static_cast<std::size_t>(to.width) +
                              static_cast<std::size_t>(x0 - from.x + corner.x)) *
                                 4u;
        int column = x0;
        for (; column + 4 <= x1; column += 4, in += 16, out += 16) {
            std::array<std::uint64_t, 2> pairs{};
            std::memcpy(pairs.data(), in, sizeof pairs);
            if (AllClearOrOpaque(pairs[0], pairs[1])) {
                pairs = {RedBlueSwapped(pairs[0]), RedBlueSwapped(pairs[1])};
                std::memcpy(out, pairs.data(), sizeof pairs);
                continue;
            }
            for (int pixel = 0; pixel < 4; ++pixel) {
                std::uint32_t word = 0;
                std::memcpy(&word, in + pixel * 4, sizeof word);
                const std::uint32_t straight = ToStraight(word);
                std::memcpy(out + pixel * 4, &straight, sizeof straight);
            }
        }
        for (; column < x1; ++column, in += 4, out += 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in, sizeof pixel);
            const std::uint32_t straight = ToStraight(pixel);
            std::memcpy(out, &straight, sizeof straight);
        }
    }
}

Picture SvgPage::ToImage() const {
    const int width = cairo_image_surface_get_width(cairo_->surface);
    const int height = cairo_image_surface_get_height(cairo_->surface);
    Picture image = BlankPicture(width, height);
    CopyInto({0, 0, width, height}, image, {0, 0});
    return image;
}

} // namespace platform::sdl
