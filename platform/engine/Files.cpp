/*
 * Locates the data folder, reads whole files under a size cap and replaces files by way of a
 * temporary one. ReadWhole and WriteAtomically report a failed file operation as text in their
 * result. Writing leans on TemporaryFile, whose destructor closes and removes the file on each
 * early return. The folder override is shared by the whole process and guarded by a mutex.
 */
#include "platform/engine/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

namespace platform::engine::files {
namespace {

// A local static is built on first use, in a thread-safe way, so the override also works during
// static initialisation elsewhere.
std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Reads errno, so call it straight after the failing system call, before another one can overwrite
// the value.
std::string SystemError(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        Close();
        if (!kept_) {
            std::error_code ignored;
            // The error_code overload reports failure without throwing, which matters in a
            // destructor.
            std::filesystem::remove(path_, ignored);
        }
    }

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    bool Close() {
        if (fd_ < 0) {
            return true;
        }
        const bool ok = ::close(fd_) == 0;
        // Forgotten even when close fails: the number may already belong to a file opened by
        // another thread, and a second close would hit that one.
        fd_ = -1;
        return ok;
    }
    void Keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: GCC 12 warns falsely (restrict) on the chain of + in a release build.
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp";
    name += std::to_string(::getpid());
    name += "-";
    name += std::to_string(counter++);
    return path.parent_path() / name;
}

} // namespace

std::filesystem::path DataFolder(std::string_view app) {
    {
        const std::lock_guard lock(OverrideMutex());
        // The path is copied while the lock is held, so a concurrent override cannot change it
        // halfway.
        if (Override()) {
            return *Override();
        }
    }
    // Only an absolute path counts. An unset, empty or relative value falls through to the next
    // choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / app;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / app;
    }
    return std::filesystem::current_path() / (std::string(app) + "-data");
}

void OverrideDataFolder(std::optional<std::filesystem::path> folder) {
    const std::lock_guard lock(OverrideMutex());
    Override() = std::move(folder);
}

ReadResult ReadWhole(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    // status follows symbolic links, so a link to a regular file is accepted. Whatever keeps it
    // from answering, such as a forbidden folder, is reported as missing too.
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return {std::nullopt, "missing"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt, "not a regular file"};
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return {std::nullopt, error.message()};
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        return {std::nullopt, "too large"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {std::nullopt, SystemError("open")};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that shrank after its size was taken. An empty file passes with 0 of 0 bytes
    // and yields an empty string, not an absent one.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        return {std::nullopt, "short read"};
    }
    return {std::move(bytes), {}};
}

std::optional<std::string> WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    TemporaryFile temporary(TemporaryBeside(path));
    if (temporary.Fd() < 0) {
        return SystemError("create " + temporary.Path().string());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than offered: of 10 bytes it may take 6, and the next round
        // offers the remaining 4. An interrupted call is repeated, while a result of 0 counts as
        // failure so the loop cannot spin.
        const ssize_t n = ::write(temporary.Fd(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return SystemError("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Must precede the rename; otherwise a crash could leave the target's name on contents that
    // never reached the disk.
    if (::fsync(temporary.Fd()) != 0) {
        return SystemError("flush");
    }
    // Closed by hand because close can report a late write error, which the destructor would
    // ignore.
    if (!temporary.Close()) {
        return SystemError("close");
    }
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
        return SystemError("rename");
    }
    // After the rename the temporary name is gone, so the destructor has nothing to remove.
    temporary.Keep();
    return std::nullopt;
}

} // namespace platform::engine::files
