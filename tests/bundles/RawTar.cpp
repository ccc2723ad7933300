/*
 * Writes tar archives with libarchive straight from a list of entries, so tests can hold paths and
 * file types that a careful packer would refuse. RawTar opens a writer whose output goes through
 * Append into a string, then writes a header and any bytes for each entry. Check turns a failed
 * libarchive call into an exception.
 */
#include "RawTar.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace shell::bundles::testing {

namespace {

// The write callback for libarchive. The target is the string given to archive_write_open2, and
// returning the full size reports that every byte was taken.
la_ssize_t Append(archive*, void* target, const void* data, std::size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

void Check(archive* writer, int status) {
    // Warnings count as failures too, since libarchive reports them with a status other than
    // ARCHIVE_OK.
    if (status != ARCHIVE_OK) {
        throw std::runtime_error(archive_error_string(writer));
    }
}

[[nodiscard]] unsigned int FileType(RawEntry::Type type) {
    switch (type) {
    case RawEntry::Type::Folder:
        return AE_IFDIR;
    case RawEntry::Type::Symlink:
        return AE_IFLNK;
    case RawEntry::Type::CharDevice:
        return AE_IFCHR;
    case RawEntry::Type::Fifo:
        return AE_IFIFO;
    case RawEntry::Type::File:
    // A hard link has no file type of its own. It is entered as a regular file, and the target set
    // in RawTar makes it a link.
    case RawEntry::Type::Hardlink:
        break;
    }
    return AE_IFREG;
}

} // namespace

std::string RawTar(const std::vector<RawEntry>& entries) {
    // Declared before the writer so that it is destroyed after it: freeing a writer that is still
    // open may call Append once more.
    std::string out;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    Check(writer.get(), archive_write_set_format_ustar(writer.get()));
    Check(writer.get(), archive_write_open2(writer.get(), &out, nullptr, Append, nullptr, nullptr));
    for (const RawEntry& raw : entries) {
        // A new entry each time, so no link target or type carries over from the one before.
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), raw.path.c_str());
        archive_entry_set_filetype(entry.get(), FileType(raw.type));
        archive_entry_set_perm(entry.get(), 0644);
        if (raw.type == RawEntry::Type::Symlink) {
            archive_entry_set_symlink(entry.get(), raw.target.c_str());
        }
        if (raw.type == RawEntry::Type::Hardlink) {
            archive_entry_set_hardlink(entry.get(), raw.target.c_str());
        }
        // The size is part of the header, so it must be set before the header is written.
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(raw.bytes.size()));
        Check(writer.get(), archive_write_header(writer.get(), entry.get()));
        if (!raw.bytes.empty()) {
            archive_write_data(writer.get(), raw.bytes.data(), raw.bytes.size());
        }
    }
    // Closing writes the padding and the end-of-archive blocks into out, so it has to come before
    // the return.
    Check(writer.get(), archive_write_close(writer.get()));
    return out;
}

} // namespace shell::bundles::testing
