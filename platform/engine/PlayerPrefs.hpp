#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform::engine {

// The stored settings: small named values (int, float, text) kept in one file under the data
// folder. The file is read once when this is made; a file that cannot be read or holds
// anything but well-formed entries within the bounds is logged and ignored, so the settings
// start from their defaults and the next Save replaces it. Save writes atomically and only
// when something changed; the engine saves when the program quits.
//
// A read of a missing key, or of a key holding another type, gives the fallback. Keys are 1 to
// MaxKeyBytes bytes, texts at most MaxStringBytes, all keys and values together at most
// MaxTotalBytes, at most MaxEntries keys; a Set past a bound is refused (false, logged) and
// keeps the old value. Main thread only.
class PlayerPrefs {
public:
    static constexpr std::size_t MaxKeyBytes = 256;
    static constexpr std::size_t MaxStringBytes = 64 * 1024;
    static constexpr std::size_t MaxEntries = 4096;
    static constexpr std::size_t MaxTotalBytes = 1024 * 1024;

    explicit PlayerPrefs(std::filesystem::path file);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool SetInt(std::string_view key, int value);
    // Refuses NaN and infinities.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False (logged) when the file could not be written; the values stay as they are.
    bool Save();
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    bool Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::size_t totalBytes_ = 0;
    bool dirty_ = false;
};

} // namespace platform::engine
