/*
 * Converts between route numbers and their texts in both directions, with one process-wide pair of
 * maps behind a lock. Each direction looks in its own map first and, on a miss, computes the
 * answer and fills both maps, so a later call either way finds it. Texts that parse but are not in
 * standard form are answered without being stored.
 */
#include "messaging/RouteUtils.hpp"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>

namespace RozIz::client {
namespace {

constexpr std::string_view Prefix = "rs";

// One mutex guards both maps, since they are filled together. The transparent std::less<> lets a
// string_view be looked up without building a string.
struct Caches {
    std::mutex mutex;
    std::map<std::int32_t, std::string> caches;               // id to text
    std::map<std::string, std::int32_t, std::less<>> caches2; // text to id
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

[[nodiscard]] bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal int with optional surrounding white space and sign.
[[nodiscard]] std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a minus but not a plus, so the plus is removed by hand. Without the next
    // check "+-5" would read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end to be reached refuses "12x", which stops at the x. Empty text and
    // 2147483648, one above the largest int, set the error instead.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

[[nodiscard]] std::string CanonicalText(std::int32_t id) { return std::string(Prefix) + std::to_string(id); }

} // namespace

std::string RouteUtils::ToIntStr(Routes route) {
    const auto id = static_cast<std::int32_t>(route);
    Caches& cache = TheCaches();
    const std::lock_guard lock(cache.mutex);
    if (const auto found = cache.caches.find(id); found != cache.caches.end()) {
        return found->second;
    }
    std::string text = CanonicalText(id);
    cache.caches2.insert_or_assign(text, id);
    cache.caches.emplace(id, text);
    return text;
}

std::int32_t RouteUtils::FromIntStr(std::string_view value) {
    Caches& cache = TheCaches();
    const std::lock_guard lock(cache.mutex);
    if (const auto found = cache.caches2.find(value); found != cache.caches2.end()) {
        return found->second;
    }
    // A text needs at least one character after the prefix; this also keeps substr(2) from
    // throwing on texts of 0 or 1 characters.
    if (value.size() < 3) {
        return static_cast<std::int32_t>(Routes::None);
    }
    const auto id = ParseDecimal(value.substr(2));
    if (!id) {
        return static_cast<std::int32_t>(Routes::None);
    }
    // Only the text ToIntStr would build is cached: "ab103" must not become the text sent for
    // route 103, and arbitrary texts must not grow the cache.
    if (value == CanonicalText(*id)) {
        // "rs0103" and "rs+103" also give 103 but never get here, as the standard text is "rs103".
        cache.caches2.emplace(std::string(value), *id);
        cache.caches.emplace(*id, std::string(value));
    }
    return *id;
}

} // namespace RozIz::client
