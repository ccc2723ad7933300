// JPEG through libjpeg. Its errors leave by longjmp, so everything between setjmp and the
// library's calls is a plain C object: the pixel buffer lives in the caller's frame and the
// decode function owns nothing with a destructor.
#include "platform/services/detail/PictureFormats.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform::services::detail {
namespace {

// Progressive files can hold any number of scans, each a full pass over the picture; a
// handful is normal, thousands is an attack on the CPU.
constexpr int MaxScans = 100;

struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (a file cut short, corrupt data) are errors here: half a picture is no picture.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) {
        OnError(info);
    }
}

void OnProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MaxScans) {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(manager->message, sizeof(manager->message), "too many scans");
        std::longjmp(manager->jump, 1);
    }
}

struct DecodeJob {
    const unsigned char* data;
    unsigned long size;
    int maxWidth;
    int maxHeight;
    std::vector<std::uint8_t>* pixels;
    int width;
    int height;
    const char* error;
    char message[JMSG_LENGTH_MAX];
};

// Returns false with job.error (or job.message) set. Owns no C++ object: see the file comment.
bool Run(DecodeJob& job) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress;
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = &OnError;
    errors.standard.emit_message = &OnMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump) != 0) {
        std::memcpy(job.message, errors.message, sizeof(job.message));
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = &OnProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, job.data, job.size);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > static_cast<JDIMENSION>(job.maxWidth) ||
        info.image_height > static_cast<JDIMENSION>(job.maxHeight)) {
        job.error = "too large";
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    job.width = static_cast<int>(info.output_width);
    job.height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(job.width) * 4;
    job.pixels->resize(stride * static_cast<std::size_t>(job.height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = job.pixels->data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool LooksLikeJpeg(std::string_view bytes) { return bytes.starts_with(std::string_view("\xFF\xD8\xFF", 3)); }

std::optional<std::string> DecodeJpeg(std::string_view bytes, const ImageLimits& limits, Picture& out) {
    std::vector<std::uint8_t> pixels;
    DecodeJob job{.data = reinterpret_cast<const unsigned char*>(bytes.data()),
                  .size = static_cast<unsigned long>(bytes.size()),
                  .maxWidth = limits.maxWidth,
                  .maxHeight = limits.maxHeight,
                  .pixels = &pixels,
                  .width = 0,
                  .height = 0,
                  .error = nullptr,
                  .message = {}};
    if (!Run(job)) {
        return job.error != nullptr ? std::string(job.error) : "bad JPEG: " + std::string(job.message);
    }
    out = {job.width, job.height, std::move(pixels)};
    return std::nullopt;
}

} // namespace platform::services::detail
