/*
 * Turns manifest text into a list of bundle entries sorted by name, and back into text. Parse
 * checks from the outside in: text size, JSON, root object, format, bundle list, then entry by
 * entry. The first check that fails ends it with an error text, so a partly read manifest never
 * comes out. The constructor sorts the entries, and both the duplicate check in Parse and the
 * search in Find rely on that order.
 */
#include "shell/bundles/BundleManifest.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleName.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace shell::bundles {

namespace {

using Kestrum::JSONData;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

// The scalar under the key, or null when it is missing or not a scalar.
[[nodiscard]] std::shared_ptr<JSONData> ScalarOf(const JSONObject& object, std::string_view key) {
    const NodeRef* node = object.Find(key);
    return node == nullptr ? nullptr : node->As<JSONData>();
}

// A missing key, a value that is not a scalar and a scalar that is not an integer all come back
// empty, so a caller needs one test for the three.
[[nodiscard]] std::optional<std::int64_t> IntegerOf(const JSONObject& object, std::string_view key) {
    const auto scalar = ScalarOf(object, key);
    if (scalar == nullptr || !scalar->IsInteger()) {
        return std::nullopt;
    }
    return scalar->IntegerData();
}

// A JSON null counts as a missing key, so it fails the caller's check instead of passing as text.
[[nodiscard]] std::optional<std::string> TextOf(const JSONObject& object, std::string_view key) {
    const auto scalar = ScalarOf(object, key);
    if (scalar == nullptr || scalar->IsNull()) {
        return std::nullopt;
    }
    return scalar->Value();
}

[[nodiscard]] std::variant<BundleEntry, std::string> ParseEntry(const NodeRef& node) {
    const auto object = node.As<JSONObject>();
    if (object == nullptr) {
        return std::string("a bundle is not an object");
    }
    const auto name = TextOf(*object, "name");
    // The name is checked first because the later messages quote it: by then it is known to be
    // short and of plain characters.
    if (!name || !IsBundleName(*name) || *name == ManifestBundleName) {
        return std::string("a bundle has no valid name");
    }
    const auto size = IntegerOf(*object, "size");
    // The signed test comes first, so only positive values are cast to unsigned. Sizes 1 and
    // 33554432 (32 MiB) pass, 0 and 33554433 do not.
    if (!size || *size < 1 || static_cast<std::uint64_t>(*size) > BundleManifest::MaxBundleBytes) {
        return "bundle " + *name + " has no valid size";
    }
    const auto hex = TextOf(*object, "sha256");
    const auto digest = hex ? ParseSha256Hex(*hex) : std::nullopt;
    if (!digest) {
        return "bundle " + *name + " has no valid sha256";
    }
    return BundleEntry{.name = *name, .size = static_cast<std::uint64_t>(*size), .sha256 = *digest};
}

} // namespace

BundleManifest::BundleManifest(std::vector<BundleEntry> entries) : entries_(std::move(entries)) {
    // The order is by characters, not by number: "scene_10" comes before "scene_2". Find must
    // search with the same order.
    std::ranges::sort(entries_, {}, &BundleEntry::name);
}

std::variant<BundleManifest, std::string> BundleManifest::Parse(std::string_view text) {
    // Tested before parsing, so an oversized text never reaches the parser. 65536 bytes still
    // pass, 65537 do not.
    if (text.size() > MaxTextBytes) {
        return std::string("manifest too large");
    }
    NodeRef root;
    try {
        root = Kestrum::JSON::Parse(text);
    } catch (const Kestrum::JSONError& error) {
        return std::string("manifest is not JSON: ") + error.what();
    }
    const auto object = root.As<JSONObject>();
    if (object == nullptr) {
        return std::string("manifest is not an object");
    }
    // An empty optional is unequal to any number, so a missing or non-integer format is refused by
    // the same test as a different one.
    if (IntegerOf(*object, "format") != Format) {
        return std::string("manifest of another format");
    }
    const NodeRef* list = object->Find("bundles");
    const auto bundles = list == nullptr ? nullptr : list->As<Kestrum::JSONArray>();
    if (bundles == nullptr) {
        return std::string("manifest has no bundle list");
    }
    if (static_cast<std::size_t>(bundles->Count()) > MaxBundles) {
        return std::string("manifest lists too many bundles");
    }
    std::vector<BundleEntry> entries;
    for (const NodeRef& node : bundles->Childs()) {
        auto entry = ParseEntry(node);
        if (auto* error = std::get_if<std::string>(&entry)) {
            return "manifest: " + *error;
        }
        entries.push_back(std::move(std::get<BundleEntry>(entry)));
    }
    BundleManifest manifest(std::move(entries));
    // After sorting, equal names are neighbours, so one pass finds them: "b", "a", "b" became "a",
    // "b", "b".
    const auto twice = std::ranges::adjacent_find(manifest.entries_, {}, &BundleEntry::name);
    if (twice != manifest.entries_.end()) {
        return "manifest lists bundle " + twice->name + " twice";
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    // Names are bundle names and digests hex, so nothing here needs escaping.
    std::string text = "{\"format\": " + std::to_string(Format) + ", \"bundles\": [";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BundleEntry& entry = entries_[i];
        // The separator goes in front of each entry, so no comma is left after the last one, which
        // JSON would not allow.
        text += i == 0 ? "\n" : ",\n";
        text += "  {\"name\": \"" + entry.name + "\", \"size\": " + std::to_string(entry.size) + ", \"sha256\": \"" +
                ToHex(entry.sha256) + "\"}";
    }
    text += entries_.empty() ? "]}\n" : "\n]}\n";
    return text;
}

const BundleEntry* BundleManifest::Find(std::string_view name) const {
    // This finds the first entry whose name is not less than the wanted one, which may be another
    // bundle: with "a" and "c" in the list, "b" lands on "c". Hence the comparison of names below.
    const auto found = std::ranges::lower_bound(entries_, name, {}, &BundleEntry::name);
    return found != entries_.end() && found->name == name ? &*found : nullptr;
}

} // namespace shell::bundles
