#include "platform/sdl/SvgPage.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform::sdl {
namespace {

constexpr int MaxSide = 8192;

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

std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// One cairo pixel (a native-endian premultiplied ARGB word) as straight RGBA bytes. Most
// pixels of the art are fully opaque or fully clear, which need no division.
void ToStraight(std::uint32_t pixel, std::uint8_t* out) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
        return;
    }
    if (alpha == 255) {
        out[0] = static_cast<std::uint8_t>(pixel >> 16);
        out[1] = static_cast<std::uint8_t>(pixel >> 8);
        out[2] = static_cast<std::uint8_t>(pixel);
    } else {
        out[0] = Unpremultiply((pixel >> 16) & 0xFFu, alpha);
        out[1] = Unpremultiply((pixel >> 8) & 0xFFu, alpha);
        out[2] = Unpremultiply(pixel & 0xFFu, alpha);
    }
    out[3] = static_cast<std::uint8_t>(alpha);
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

Picture SvgPage::ToImage() const {
    cairo_surface_flush(cairo_->surface);
    const int width = cairo_image_surface_get_width(cairo_->surface);
    const int height = cairo_image_surface_get_height(cairo_->surface);
    const int stride = cairo_image_surface_get_stride(cairo_->surface);
    const unsigned char* data = cairo_image_surface_get_data(cairo_->surface);
    Picture image = BlankPicture(width, height);
    if (data == nullptr) {
        return image;
    }
    std::uint8_t* out = image.rgba.data();
    for (int row = 0; row < height; ++row) {
        const unsigned char* in = data + static_cast<std::ptrdiff_t>(row) * stride;
        for (int column = 0; column < width; ++column, in += 4, out += 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in, sizeof pixel);
            ToStraight(pixel, out);
        }
    }
    return image;
}

} // namespace platform::sdl
