#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The few file operations the engine and the services build on: the user's data folder,
// whole-file reads with a size cap, and writes that never leave a half-written file.
namespace platform::engine::files {

// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>, else ./<app>-data. Not created here.
// An override (tests, a setting) replaces the lookup for the whole process.
[[nodiscard]] std::filesystem::path DataFolder(std::string_view app);
void OverrideDataFolder(std::optional<std::filesystem::path> folder);

struct ReadResult {
    std::optional<std::string> bytes;
    // Why bytes is absent: "missing", "too large" or the system's error text.
    std::string error;
};

// The whole file when it exists, is a regular file and holds at most maxBytes.
[[nodiscard]] ReadResult ReadWhole(const std::filesystem::path& path, std::size_t maxBytes);

// Writes to a temporary file beside the target, flushes it to disk, then renames it over the
// target: a reader sees the old file or the new one, never a mix. The new file is readable
// and writable by this user only (0600), whatever the old one allowed. On failure the
// temporary file is removed, the old file is untouched, and the error text says what failed.
[[nodiscard]] std::optional<std::string> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform::engine::files
