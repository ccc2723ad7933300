// The entry points for Base64 text and files, both of the uncompressed binary form.
#include "messaging/codec/JSONCodec.hpp"

#include "messaging/codec/BufferPool.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <sodium.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Kestrum {
namespace {

[[noreturn]] void FileError(const char* what, const std::filesystem::path& path) {
    throw JSONError(std::string(what) + " '" + path.string() + "'");
}

} // namespace

std::string SaveToBase64(const JSONNode& node) {
    const BufferLease form = SaveToBuffer(node);
    const auto bytes = form->Content();
    const std::size_t encodedLength = sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string text(encodedLength, '\0'); // room for libsodium's terminating zero
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

void SaveToFile(const JSONNode& node, const std::filesystem::path& path) {
    const BufferLease form = SaveToBuffer(node);
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const auto bytes = form->Content();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        FileError("Could not write file", path);
    }
}

namespace JSON {

NodeRef LoadFromBase64(std::string_view text) {
    BufferLease form = BufferPool::Shared().Obtain();
    const auto out = form->ByteBuffer();
    std::size_t length = 0;
    errno = 0;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw JSONError(errno == ERANGE ? "The Base-64 text holds more than the 4 MiB buffer"
                                        : "The input is not a valid Base-64 string");
    }
    form->SetLength(length);
    return LoadFromBuffer(*form);
}

NodeRef LoadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        FileError("Could not find file", path);
    }
    BufferLease form = BufferPool::Shared().Obtain();
    const auto out = form->ByteBuffer();
    file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    const auto length = static_cast<std::size_t>(file.gcount());
    if (file.peek() != std::ifstream::traits_type::eof()) {
        FileError("File is larger than the 4 MiB buffer:", path);
    }
    form->SetLength(length);
    return LoadFromBuffer(*form);
}

} // namespace JSON
} // namespace Kestrum
