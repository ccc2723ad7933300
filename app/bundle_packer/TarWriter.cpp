/*
 * Builds a ustar archive in memory through libarchive, whose output callback appends to a string.
 * Each file goes in as a header followed by its data, and closing the writer adds the end of the
 * archive. Any libarchive result other than success, warnings included, ends the work with an
 * error text and no bytes.
 */
#include "app/bundle_packer/TarWriter.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace bundlepacker {

namespace {

struct WriterFree {
    void operator()(archive* writer) const { archive_write_free(writer); }
};
struct EntryFree {
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};

// Returning the full size tells libarchive that everything was taken; a negative value would mean
// an error.
extern "C" la_ssize_t AppendToString(archive* /*writer*/, void* target, const void* data, std::size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

[[nodiscard]] TarResult Failure(archive* writer) {
    // The text belongs to the writer, so it is copied into the result while the caller still holds
    // the writer.
    const char* text = writer != nullptr ? archive_error_string(writer) : nullptr;
    return {std::nullopt, text != nullptr ? text : "archive write failed"};
}

} // namespace

TarResult WriteTar(std::span<const TarFile> files) {
    // Declared before the writer so that it is destroyed after it: freeing a writer that is still
    // open may close it and call AppendToString once more.
    std::string out;
    const std::unique_ptr<archive, WriterFree> writer(archive_write_new());
    if (writer == nullptr || archive_write_set_format_ustar(writer.get()) != ARCHIVE_OK ||
        archive_write_add_filter_none(writer.get()) != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(writer.get(), 1) != ARCHIVE_OK ||
        archive_write_open2(writer.get(), &out, nullptr, AppendToString, nullptr, nullptr) != ARCHIVE_OK) {
        return Failure(writer.get());
    }
    for (const TarFile& file : files) {
        const std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
        // A string_view need not end in a zero byte, which the C call relies on.
        const std::string path(file.path);
        archive_entry_set_pathname(entry.get(), path.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(file.bytes.size()));
        archive_entry_set_mtime(entry.get(), 0, 0);
        archive_entry_set_uid(entry.get(), 0);
        archive_entry_set_gid(entry.get(), 0);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK) {
            return Failure(writer.get());
        }
        if (!file.bytes.empty() && archive_write_data(writer.get(), file.bytes.data(), file.bytes.size()) !=
                                       static_cast<la_ssize_t>(file.bytes.size())) {
            return Failure(writer.get());
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        return Failure(writer.get());
    }
    return {std::move(out), {}};
}

} // namespace bundlepacker
