/*
 * Stores an object's children as key and node pairs in insertion order, with a hash index from key
 * to position once there are more than 16. Lookups go through IndexOf, which picks the index or a
 * linear scan, and insertions go through Put. Either the index is empty or it covers every entry
 * with its current position, so any change to the entry list must update the index too.
 */
#include "messaging/json/JSONObject.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONLazyCreator.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace Kestrum {
namespace {

// Small objects (every message body) are searched linearly; larger ones get a hash index.
constexpr std::size_t IndexThreshold = 16;

[[nodiscard]] std::string NewGuidText() {
    // One generator per thread, seeded on that thread's first call, so key generation needs no
    // lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string text;
    static constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A dash goes before bytes 4, 6, 8 and 10, which groups the 32 digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

NodeRef JSONObject::Parse(std::string_view text) { return JSON::Parse(text)->AsObject(); }

std::ptrdiff_t JSONObject::IndexOf(std::string_view key) const {
    // An empty index means a small object, not a missing key, so the scan below must still run.
    if (!index_.empty()) {
        const auto found = index_.find(key);
        return found == index_.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
    const auto found = std::find_if(dict_.begin(), dict_.end(), [&](const Entry& e) { return e.first == key; });
    return found == dict_.end() ? -1 : found - dict_.begin();
}

// Needed after an erase, because every later entry moves down one position. An object that shrinks
// from 17 entries to 16 ends with no index and returns to scanning.
void JSONObject::RebuildIndex() {
    index_.clear();
    if (dict_.size() <= IndexThreshold) {
        return;
    }
    index_.reserve(dict_.size());
    for (std::size_t i = 0; i < dict_.size(); ++i) {
        index_.emplace(dict_[i].first, i);
    }
}

void JSONObject::Put(std::string key, NodeRef node) {
    node = JSONData::Stored(std::move(node));
    if (const auto at = IndexOf(key); at >= 0) {
        // Replacing the node in place moves no entry, so the index stays correct untouched.
        dict_[static_cast<std::size_t>(at)].second = std::move(node);
        return;
    }
    dict_.emplace_back(std::move(key), std::move(node));
    // The 17th entry triggers the full build; from then on each new key costs a single insertion.
    if (!index_.empty()) {
        index_.emplace(dict_.back().first, dict_.size() - 1);
    } else if (dict_.size() > IndexThreshold) {
        RebuildIndex();
    }
}

void JSONObject::Add(const std::optional<std::string>& key, NodeRef node) {
    Put(key ? *key : NewGuidText(), std::move(node));
}

// The number is used as a text key, not a position: Get(3) looks up "3", wherever that entry
// stands.
NodeRef JSONObject::Get(int index) { return Get(std::to_string(index)); }

void JSONObject::Set(int index, NodeRef node) { Put(std::to_string(index), std::move(node)); }

NodeRef JSONObject::Get(std::string_view key) {
    if (const NodeRef* child = Find(key)) {
        return *child;
    }
    // Reading a missing key inserts nothing; the placeholder receives this object and the key
    // instead.
    return NodeRef(std::make_shared<JSONLazyCreator>(Self(), std::string(key)));
}

void JSONObject::Set(std::string_view key, NodeRef node) { Put(std::string(key), std::move(node)); }

// The pointer refers into the entry vector, so do not keep it across an insertion or removal,
// which may move the entries.
const NodeRef* JSONObject::Find(std::string_view key) const {
    const auto at = IndexOf(key);
    return at < 0 ? nullptr : &dict_[static_cast<std::size_t>(at)].second;
}

int JSONObject::Count() const { return static_cast<int>(dict_.size()); }

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(dict_.size());
    for (const auto& entry : dict_) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::vector<NodeRef> JSONObject::Childs() const {
    std::vector<NodeRef> values;
    values.reserve(dict_.size());
    for (const auto& entry : dict_) {
        values.push_back(entry.second);
    }
    return values;
}

bool JSONObject::HasKey(std::string_view key) const { return IndexOf(key) >= 0; }

NodeRef JSONObject::Remove(std::string_view key) {
    const auto at = IndexOf(key);
    if (at < 0) {
        return {};
    }
    NodeRef removed = std::move(dict_[static_cast<std::size_t>(at)].second);
    dict_.erase(dict_.begin() + at);
    RebuildIndex();
    return removed;
}

NodeRef JSONObject::Remove(int) { throw JSONError("Json object not support this operation: remove by index"); }

// Removes just the first match by NodeRef equality, not strictly by identity, so an absent
// argument can remove a stored null. On success the caller gets back its own argument, not the
// stored child.
NodeRef JSONObject::RemoveNode(const NodeRef& node) {
    const auto found = std::find_if(dict_.begin(), dict_.end(), [&](const Entry& e) { return e.second == node; });
    if (found == dict_.end()) {
        return {};
    }
    dict_.erase(found);
    RebuildIndex();
    return node;
}

void JSONObject::Clear() {
    dict_.clear();
    index_.clear();
}

} // namespace Kestrum
