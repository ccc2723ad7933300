/*
 * Holds the settings in a map in memory and exchanges them with one file as a whole. The
 * constructor loads the file, the typed setters hand over to Set, which applies the bounds and
 * stores the value, and Save encodes the entire map. totalBytes_ must stay the sum of Footprint
 * over values_, so each change of the map has to adjust both. dirty_ marks that the file needs
 * writing, and a successful Save clears it.
 */
#include "platform/engine/PlayerPrefs.hpp"

#include "platform/engine/Files.hpp"
#include "platform/engine/PrefsFormat.hpp"
#include "platform/log/Log.hpp"

#include <cmath>
#include <system_error>

namespace platform::engine {
namespace {

// Decode gets the bounds that Set enforces, so entries accepted by Set are within limits when they
// are read back.
constexpr prefs_format::Limits Bounds{.maxKeyBytes = PlayerPrefs::MaxKeyBytes,
                                      .maxStringBytes = PlayerPrefs::MaxStringBytes,
                                      .maxEntries = PlayerPrefs::MaxEntries,
                                      .maxTotalBytes = PlayerPrefs::MaxTotalBytes};

// Room for the line framing of every entry on top of the bytes themselves.
constexpr std::size_t MaxFileBytes = PlayerPrefs::MaxTotalBytes + PlayerPrefs::MaxEntries * 48;

} // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) { Load(); }

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PlayerPrefs::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    const float* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Set(key, value); }

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    // Decode rejects a whole file over one non-finite float, so storing one here would cost every
    // setting at the next load.
    if (!std::isfinite(value)) {
        platform::log::Debug("settings: \"" + std::string(key) + "\" refused: not a finite number");
        return false;
    }
    return Set(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (value.size() > MaxStringBytes) {
        // The key's length has not been checked at this point, so the log gets at most MaxKeyBytes
        // of it.
        platform::log::Debug("settings: \"" + std::string(key.substr(0, MaxKeyBytes)) + "\" refused: text too long");
        return false;
    }
    return Set(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        // Counted before the erase, which invalidates found.
        totalBytes_ -= prefs_format::Footprint(found->first, found->second);
        values_.erase(found);
        dirty_ = true;
    }
}

void PlayerPrefs::DeleteAll() {
    // Clearing an empty map is no change, but an earlier unsaved one must stay pending.
    dirty_ = dirty_ || !values_.empty();
    values_.clear();
    totalBytes_ = 0;
}

bool PlayerPrefs::Save() {
    if (!dirty_) {
        return true;
    }
    std::error_code ignored;
    // A failure here is not reported by itself; it shows up as the error of the write below.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (const auto error = files::WriteAtomically(file_, prefs_format::Encode(values_))) {
        platform::log::Debug("settings: cannot write " + file_.string() + ": " + *error);
        return false;
    }
    // Reached only after a successful write, so a failed Save is tried again by the next one.
    dirty_ = false;
    return true;
}

bool PlayerPrefs::Set(std::string_view key, Value value) {
    if (key.empty() || key.size() > MaxKeyBytes) {
        platform::log::Debug("settings: a key of " + std::to_string(key.size()) + " bytes refused");
        return false;
    }
    const auto found = values_.find(key);
    const std::size_t old = found != values_.end() ? prefs_format::Footprint(found->first, found->second) : 0;
    // The old entry's share comes off first, so an overwrite is judged by its net change: at a
    // total of 1000, a 3-byte key going from a 10-byte to a 4-byte text gives 1000 - 13 + 7 = 994.
    const std::size_t total = totalBytes_ - old + prefs_format::Footprint(key, value);
    if (total > MaxTotalBytes || (found == values_.end() && values_.size() >= MaxEntries)) {
        platform::log::Debug("settings: \"" + std::string(key) + "\" refused: the settings are full");
        return false;
    }
    if (found != values_.end()) {
        // Variants holding different types never compare equal, so going from int 1 to float 1
        // still counts as a change.
        if (found->second == value) {
            return true;
        }
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    totalBytes_ = total;
    dirty_ = true;
    return true;
}

void PlayerPrefs::Load() {
    const auto read = files::ReadWhole(file_, MaxFileBytes);
    if (!read.bytes) {
        // A missing file is a normal first start: nothing is logged, and nothing needs writing
        // until a value changes.
        if (read.error != "missing") {
            platform::log::Debug("settings: " + file_.string() + " unreadable (" + read.error + "); using defaults");
            // The next Save replaces it.
            dirty_ = true;
        }
        return;
    }
    auto decoded = prefs_format::Decode(*read.bytes, Bounds);
    if (!decoded.error.empty()) {
        platform::log::Debug("settings: " + file_.string() + " is corrupt (" + decoded.error + "); using defaults");
        dirty_ = true;
        return;
    }
    // Taken over only once the whole file has decoded, so a bad entry halfway leaves no partial
    // settings behind.
    values_ = std::move(decoded.entries);
    totalBytes_ = decoded.totalBytes;
}

} // namespace platform::engine
