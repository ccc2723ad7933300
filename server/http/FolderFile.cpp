/*
 * Reads a file below a folder by opening its path one name at a time, each relative to the
 * directory opened before it. ReadFolderFile walks the names and passes the last descriptor to
 * ReadAll, which checks type and size on that open file, not on a path that could change
 * meanwhile. Bytes are returned with Found alone.
 */
#include "server/http/FolderFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

namespace server::http {

namespace {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // The swap leaves the old descriptor in the source; when that is a temporary, it is closed at
    // the end of the statement.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] bool Valid() const { return fd_ >= 0; }

private:
    int fd_;
};

using Status = FolderFileResult::Status;

[[nodiscard]] FolderFileResult ReadAll(const Descriptor& file, std::size_t maxBytes) {
    struct stat info {};
    // Only a regular file: a pipe or device could block or never end.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {Status::Missing, {}};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return {Status::TooLarge, {}};
    }
    std::string bytes;
    std::array<char, 64 * 1024> block{};
    for (;;) {
        const ssize_t got = ::read(file.Get(), block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) {
                // A signal interrupted the read before any data came, so it is tried again.
                continue;
            }
            return {Status::Failed, {}};
        }
        if (got == 0) {
            return {Status::Found, std::move(bytes)};
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) {
            // With maxBytes 100 and 90 bytes held, a block of 11 is refused. The bytes held stay
            // within maxBytes, so the subtraction cannot wrap.
            return {Status::TooLarge, {}};
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

FolderFileResult ReadFolderFile(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                std::size_t maxBytes) {
    if (names.empty()) {
        return {Status::Missing, {}};
    }
    Descriptor current(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (std::size_t i = 0; current.Valid() && i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        // O_NONBLOCK: opening a pipe that slipped in must not wait for a writer.
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
        // The parent stays open until openat has returned, and the assignment then closes it.
        // O_NOFOLLOW makes a symbolic link at any of the names fail.
        current = Descriptor(::openat(current.Get(), names[i].c_str(), flags));
        if (last && current.Valid()) {
            return ReadAll(current, maxBytes);
        }
    }
    return {Status::Missing, {}};
}

} // namespace server::http
