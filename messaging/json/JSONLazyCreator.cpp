/*
 * Stands in for a missing member and builds it on demand. Indexing a placeholder yields another
 * one whose parent is the first, so a chain of lookups changes nothing by itself. A write, or a
 * read that inserts a default, goes through the single-argument Set, which adds the node to the
 * parent and cuts the link. When the parent is itself a placeholder, its Add wraps the node in a
 * new object or array and passes it further up.
 */
#include "messaging/json/JSONLazyCreator.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"

namespace Kestrum {
namespace {

[[nodiscard]] NodeRef OneElementArray(NodeRef node) {
    auto array = JSONArray::Make();
    array->Add(std::move(node));
    return array;
}

[[nodiscard]] NodeRef OneEntryObject(const std::optional<std::string>& key, NodeRef node) {
    auto object = JSONObject::Make();
    object->Add(key, std::move(node));
    return object;
}

} // namespace

JSONLazyCreator::JSONLazyCreator(NodeRef parent, std::optional<std::string> key)
    : parent_(std::move(parent)), key_(std::move(key)) {}

void JSONLazyCreator::Set(NodeRef node) {
    if (parent_.IsAbsent()) {
        return;
    }
    // Forget the parent first: inserting through a placeholder parent re-enters here.
    const NodeRef parent = std::move(parent_);
    parent_ = NodeRef();
    // For a missing a.b, writing b calls Add("b", node) on the placeholder for a, which then
    // inserts an object holding b under "a". Without a key the node is appended.
    if (key_) {
        parent->Add(*key_, std::move(node));
    } else {
        parent->Add(std::move(node));
    }
}

void JSONLazyCreator::Add(const std::optional<std::string>& key, NodeRef node) {
    Set(OneEntryObject(key, std::move(node)));
}
void JSONLazyCreator::Add(NodeRef node) { Set(OneElementArray(std::move(node))); }

// The index is dropped, so writing through position 5 of a missing array creates a one-element
// array with the node at position 0.
NodeRef JSONLazyCreator::Get(int) { return NodeRef(std::make_shared<JSONLazyCreator>(Self(), std::nullopt)); }
void JSONLazyCreator::Set(int, NodeRef node) { Set(OneElementArray(std::move(node))); }
NodeRef JSONLazyCreator::Get(std::string_view key) {
    // The child refers to this placeholder through Self(), which is how a later write finds its
    // way back up the chain.
    return NodeRef(std::make_shared<JSONLazyCreator>(Self(), std::string(key)));
}
void JSONLazyCreator::Set(std::string_view key, NodeRef node) {
    Set(OneEntryObject(std::string(key), std::move(node)));
}

// A numeric read of a missing member leaves a default behind. The integer reads insert a
// zero made from an int, which narrows to a UShortValue.
std::uint8_t JSONLazyCreator::AsByte() {
    Set(NodeRef(std::int32_t{0}));
    return 0;
}
std::int16_t JSONLazyCreator::AsShort() {
    Set(NodeRef(std::int32_t{0}));
    return 0;
}
std::int32_t JSONLazyCreator::AsInt() {
    Set(NodeRef(std::int32_t{0}));
    return 0;
}
std::int64_t JSONLazyCreator::AsLong() {
    Set(NodeRef(std::int32_t{0}));
    return 0;
}
float JSONLazyCreator::AsFloat() {
    Set(NodeRef(0.0F));
    return 0;
}
double JSONLazyCreator::AsDouble() {
    Set(NodeRef(0.0));
    return 0;
}
bool JSONLazyCreator::AsBool() {
    Set(NodeRef(false));
    return false;
}

void JSONLazyCreator::SetAsByte(std::uint8_t value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsShort(std::int16_t value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsInt(std::int32_t value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsLong(std::int64_t value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsFloat(float value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsDouble(double value) { Set(NodeRef(value)); }
void JSONLazyCreator::SetAsBool(bool value) { Set(NodeRef(value)); }

// Returns the new array even when the parent was already forgotten; a second call therefore yields
// a fresh array attached to nothing. AsObject behaves the same way.
NodeRef JSONLazyCreator::AsArray() {
    NodeRef array = JSONArray::Make();
    Set(array);
    return array;
}

NodeRef JSONLazyCreator::AsObject() {
    NodeRef object = JSONObject::Make();
    Set(object);
    return object;
}

bool JSONLazyCreator::Equals(const NodeRef& other) const { return other.IsAbsent() || other.Ptr().get() == this; }

} // namespace Kestrum
