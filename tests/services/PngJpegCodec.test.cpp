// Pictures from hostile bytes: every failure is the placeholder and a reason, never a crash,
// a hang or a huge allocation.
#include "platform/services/PngJpegCodec.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

namespace platform::services {
namespace {

// The channels follow different patterns, so swapped channels, rows or columns show up in a
// comparison. Values wrap at 256: x = 37 gives 259, stored as 3. Alpha is 200, not 255, so a codec
// that dropped it would be noticed.
Picture Gradient(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                                     static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(200)});
        }
    }
    return picture;
}

// A baseline JPEG of one flat colour, written with libjpeg.
std::string FlatJpeg(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // failures through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and may replace it as the output grows, so buffer
    // and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input fields are set first, and the quality is
    // adjusted after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), {red, green, blue});
    }
    // The library advances next_scanline with each write; the same row serves for every line
    // because the picture is one colour.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before the buffer, which belongs to the caller, is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// A PNG whose header claims width x height, with a correct checksum: the bomb's first bytes.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
    const PngJpegCodec codec;
    std::string png = *codec.EncodePng(Gradient(1, 1));
    // Signature (8), IHDR length (4) and type (4), then width and height, big-endian.
    for (int i = 0; i < 4; ++i) {
        // The most significant byte goes first: 100000 is 0x000186A0 and becomes 00 01 86 A0 at
        // offsets 16 to 19.
        png[16 + static_cast<std::size_t>(i)] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + static_cast<std::size_t>(i)] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The checksum covers offsets 12 to 28 and is stored at 29 to 32. Without renewing it, the
    // file would be refused as damaged and the size check would not be what is tested.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)); // type and 13 data bytes
    for (int i = 0; i < 4; ++i) {
        png[29 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return png;
}

TEST(PngJpegCodecTest, APngRoundTripsEveryPixel) {
    const PngJpegCodec codec;
    const Picture picture = Gradient(37, 11);
    const auto png = codec.EncodePng(picture);
    ASSERT_TRUE(png.has_value());
    const DecodedPicture decoded = codec.Decode(*png);
    EXPECT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.picture, picture);
}

TEST(PngJpegCodecTest, AJpegDecodesToItsSizeAndColour) {
    const PngJpegCodec codec;
    const DecodedPicture decoded = codec.Decode(FlatJpeg(24, 16, 200, 40, 90));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.picture.width, 24);
    EXPECT_EQ(decoded.picture.height, 16);
    ASSERT_EQ(decoded.picture.rgba.size(), 24u * 16u * 4u);
    // The pixel at x = 12, y = 8 starts at byte (8 * 24 + 12) * 4 = 816. JPEG is lossy, so its
    // colours may be off by 4; it has no alpha, so the decoder must fill in 255.
    const std::uint8_t* middle = &decoded.picture.rgba[(8 * 24 + 12) * 4];
    EXPECT_NEAR(middle[0], 200, 4);
    EXPECT_NEAR(middle[1], 40, 4);
    EXPECT_NEAR(middle[2], 90, 4);
    EXPECT_EQ(middle[3], 255);
}

TEST(PngJpegCodecTest, HostileBytesGiveThePlaceholderAndAReason) {
    // The limits are small so that each can be passed by one pixel or a few bytes. The 64 x 64
    // pictures sit exactly on the size limit, so their damaged copies fail for the damage and not
    // for their size.
    const PngJpegCodec strict(ImageLimits{.maxWidth = 64, .maxHeight = 64, .maxBytes = 64 * 1024});
    const std::string png = *strict.EncodePng(Gradient(64, 64));
    const std::string jpeg = FlatJpeg(64, 64, 10, 20, 30);
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"a PNG claiming 100000 x 100000", PngClaiming(100'000, 100'000), "too large"},
        {"a PNG one pixel too wide", PngClaiming(65, 1), "too large"},
        {"a PNG one pixel too tall", PngClaiming(1, 65), "too large"},
        {"a PNG claiming no pixels", PngClaiming(0, 0), "bad PNG"},
        {"a truncated PNG", png.substr(0, png.size() / 2), "bad PNG"},
        {"a PNG with a damaged byte",
         [&] {
             std::string bad = png;
             // The header chunk ends at offset 32 and the next chunk's type fills 37 to 40, so
             // this flips bits in the last letter of that type.
             bad[40] ^= 0x55;
             return bad;
         }(),
         "bad PNG"},
        {"a truncated JPEG", jpeg.substr(0, jpeg.size() * 3 / 5), "bad JPEG"},
        {"a JPEG too wide", FlatJpeg(65, 8, 1, 2, 3), "too large"},
        {"a JPEG marker alone", std::string("\xFF\xD8\xFF", 3), "bad JPEG"},
        {"more bytes than the cap", png + std::string(64 * 1024, '\0'), "too large"},
        {"no bytes", "", "not a PNG or JPEG"},
        {"text", "<html>404</html>", "not a PNG or JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedPicture decoded = strict.Decode(c.bytes);
        EXPECT_FALSE(decoded.Ok());
        // Only the start is compared, which leaves room for detail after the reason.
        EXPECT_TRUE(decoded.error.starts_with(c.error)) << decoded.error;
        EXPECT_EQ(decoded.picture, Picture::Placeholder());
    }
}

TEST(PngJpegCodecTest, APictureWhosePixelsDoNotMatchItsSizeIsNotEncoded) {
    const PngJpegCodec codec;
    // 2 x 2 pixels need 16 bytes, so 15 is one short.
    EXPECT_EQ(codec.EncodePng({2, 2, std::vector<std::uint8_t>(15)}), std::nullopt);
    EXPECT_EQ(codec.EncodePng({0, 0, {}}), std::nullopt);
    // -1 * -4 * 4 is 16, which matches the byte count, so comparing the product alone would let
    // this through; the sign of each side matters.
    EXPECT_EQ(codec.EncodePng({-1, -4, std::vector<std::uint8_t>(16)}), std::nullopt);
}

} // namespace
} // namespace platform::services
