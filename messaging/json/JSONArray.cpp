/*
 * Keeps an ordered list of child nodes, reachable by integer or by a string key read as an
 * integer. Nodes put in pass through JSONData::Stored first. An integer index out of range does
 * not throw: reading gives a lazy creator, writing appends, and removing does nothing.
 */
#include "messaging/json/JSONArray.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONLazyCreator.hpp"
#include "messaging/json/NumberText.hpp"

#include <algorithm>
#include <stdexcept>

namespace Kestrum {
namespace {

// An array indexed by key reads the key as a decimal position.
[[nodiscard]] int KeyAsIndex(std::string_view key) {
    const auto parsed = NumberText::ParseInt64(key);
    if (parsed.status == NumberText::ParseStatus::Format) {
        throw JSONFormatError();
    }
    // A key such as 2147483648 parses as 64 bits but exceeds int, so it counts as overflow; -1
    // passes and is then handled as an out-of-range index.
    if (parsed.status == NumberText::ParseStatus::Overflow || parsed.value < INT32_MIN || parsed.value > INT32_MAX) {
        throw JSONOverflowError();
    }
    return static_cast<int>(parsed.value);
}

} // namespace

// A negative capacity counts as 0; cast directly, it would become a huge size and make reserve
// throw.
JSONArray::JSONArray(int capacity) { list_.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

NodeRef JSONArray::Parse(std::string_view text) { return JSON::Parse(text)->AsArray(); }

void JSONArray::Add(const std::optional<std::string>&, NodeRef node) { Add(std::move(node)); }

void JSONArray::Add(NodeRef node) { list_.push_back(JSONData::Stored(std::move(node))); }

int JSONArray::Count() const { return static_cast<int>(list_.size()); }

NodeRef JSONArray::Get(int index) {
    if (index < 0 || index >= Count()) {
        return NodeRef(std::make_shared<JSONLazyCreator>(Self(), std::nullopt));
    }
    return list_[static_cast<std::size_t>(index)];
}

void JSONArray::Set(int index, NodeRef node) {
    if (index < 0 || index >= Count()) {
        // No gap is filled: Set(10, node) on two elements puts the node at index 2.
        Add(std::move(node));
    } else {
        list_[static_cast<std::size_t>(index)] = JSONData::Stored(std::move(node));
    }
}

NodeRef JSONArray::Get(std::string_view key) { return Get(KeyAsIndex(key)); }

void JSONArray::Set(std::string_view key, NodeRef node) { Set(KeyAsIndex(key), std::move(node)); }

NodeRef JSONArray::Remove(int index) {
    if (index < 0 || index >= Count()) {
        return {};
    }
    const auto position = list_.begin() + index;
    // Copied before the erase, which destroys the element and invalidates the iterator.
    NodeRef removed = *position;
    list_.erase(position);
    return removed;
}

// Removes only the first element that Equals the node, and returns the argument whether or not one
// was found.
NodeRef JSONArray::RemoveNode(const NodeRef& node) {
    const auto found =
        std::find_if(list_.begin(), list_.end(), [&](const NodeRef& element) { return element->Equals(node); });
    if (found != list_.end()) {
        list_.erase(found);
    }
    return node;
}

void JSONArray::InsertAt(int index, NodeRef node) {
    node = JSONData::Stored(std::move(node));
    if (index < 0 || index >= Count()) {
        list_.push_back(std::move(node));
    } else {
        list_.insert(list_.begin() + index, std::move(node));
    }
}

void JSONArray::RemoveRange(int start, int length) {
    if (start < 0 || start >= Count()) {
        return;
    }
    // Subtracting keeps the check free of int overflow, which start + length could hit. With 5
    // elements and start 3, length 2 passes and 3 throws.
    if (length < 0 || length > Count() - start) {
        throw std::out_of_range("JSONArray::RemoveRange: length past the end");
    }
    list_.erase(list_.begin() + start, list_.begin() + start + length);
}

void JSONArray::Sort(const std::function<bool(const NodeRef&, const NodeRef&)>& less) {
    // Stable, so elements that compare equal keep their order; less must be a strict weak
    // ordering.
    std::stable_sort(list_.begin(), list_.end(), less);
}

} // namespace Kestrum
