/*
 * Gives NodeRef its behaviour and JSONNode its neutral defaults. Constructors wrap plain values,
 * text and bytes in new nodes, except that null text maps to the shared null. Calls through a
 * reference reach the node's virtual methods, or one static base node when the reference is
 * absent, so chained reads need no null checks. ToText and the comparisons treat absent
 * references, null scalars and placeholders alike.
 */
#include "messaging/json/JSONNode.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONLazyCreator.hpp"
#include "messaging/json/NumberText.hpp"

namespace Kestrum {
namespace {

// What an absent reference reads as: the neutral base node, never written.
JSONNode& AbsentNode() {
    static JSONNode absent;
    return absent;
}

template <class T>
NodeRef MakeData(T value) {
    return NodeRef(std::make_shared<JSONData>(value));
}

} // namespace

NodeRef::NodeRef(bool value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::uint8_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::int8_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::int16_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::uint16_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::int32_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::uint32_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(std::int64_t value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(float value) : NodeRef(MakeData(value)) {}
NodeRef::NodeRef(double value) : NodeRef(MakeData(value)) {}

NodeRef::NodeRef(const char* text)
    : NodeRef(text == nullptr ? NodeRef(JSONData::NullValue()) : NodeRef(std::string_view(text))) {}
NodeRef::NodeRef(std::string_view text) : node_(std::make_shared<JSONData>(text)) {}
NodeRef::NodeRef(const std::string& text) : NodeRef(std::string_view(text)) {}
NodeRef::NodeRef(const std::optional<std::string>& text)
    : NodeRef(text ? NodeRef(std::string_view(*text)) : NodeRef(JSONData::NullValue())) {}
NodeRef::NodeRef(const std::vector<std::uint8_t>& bytes) : node_(std::make_shared<JSONBinary>(bytes)) {}

JSONNode* NodeRef::operator->() const { return node_ ? node_.get() : &AbsentNode(); }

bool NodeRef::IsNullLike() const {
    if (node_ == nullptr) {
        return true;
    }
    switch (node_->Kind()) {
    case NodeKind::LazyCreator:
        return true;
    case NodeKind::Data:
        return node_->GetJsonType() == JSONBinaryTag::NullValue;
    default:
        return false;
    }
}

// On an absent reference this reaches the base Get, which returns another absent reference, so a
// chain such as a["x"]["y"] simply stays absent.
NodeRef NodeRef::operator[](std::string_view key) const { return (*this)->Get(key); }
NodeRef NodeRef::operator[](int index) const { return (*this)->Get(index); }

std::optional<std::string> NodeRef::ToText() const {
    if (IsNullLike()) {
        return std::nullopt;
    }
    // A scalar gives its bare Value, whereas a container or binary node gives its JSON text.
    if (node_->Kind() == NodeKind::Data) {
        return node_->Value();
    }
    return node_->ToString();
}

std::string NodeRef::ToString() const { return node_ ? node_->ToString() : std::string(); }

bool operator==(const NodeRef& a, const NodeRef& b) {
    if (a.Ptr() == b.Ptr()) {
        return true;
    }
    // Null-likeness has to be settled before Equals, whose base version compares identity and
    // would keep an absent reference and a null scalar apart. Past this point the left node alone
    // decides.
    if (a.IsNullLike()) {
        return b.IsNullLike();
    }
    return a->Equals(b);
}

bool operator==(const NodeRef& a, const JSONPlainValue& value) {
    if (a.IsNullLike()) {
        return false;
    }
    // Arrays, objects and binary nodes give a null pointer here, so they equal no plain value.
    const auto data = a.As<JSONData>();
    return data != nullptr && data->EqualsPlain(value);
}

void JSONNode::Add(const std::optional<std::string>&, NodeRef) {}
// Passes an empty key rather than nullopt, so an object generates no unique key: a second keyless
// Add replaces the child stored under "" by the first.
void JSONNode::Add(NodeRef node) { Add(std::string(), std::move(node)); }
NodeRef JSONNode::Get(int) { return {}; }
void JSONNode::Set(int, NodeRef) {}
NodeRef JSONNode::Get(std::string_view) { return {}; }
void JSONNode::Set(std::string_view, NodeRef) {}
NodeRef JSONNode::Remove(std::string_view) { return {}; }
NodeRef JSONNode::Remove(int) { return {}; }
// The base hands back its argument although nothing was removed, so a returned node does not prove
// a removal.
NodeRef JSONNode::RemoveNode(const NodeRef& node) { return node; }

// Containers and the base read their empty Value leniently: every number is 0, and a bool
// is true exactly when that text is not empty, which it never is.
std::uint8_t JSONNode::AsByte() { return 0; }
std::int8_t JSONNode::AsSByte() { return 0; }
std::int16_t JSONNode::AsShort() { return 0; }
std::uint16_t JSONNode::AsUShort() { return 0; }
std::int32_t JSONNode::AsInt() { return 0; }
std::uint32_t JSONNode::AsUInt() { return 0; }
std::int64_t JSONNode::AsLong() { return 0; }
float JSONNode::AsFloat() { return 0; }
double JSONNode::AsDouble() { return 0; }
bool JSONNode::AsBool() { return !Value().empty(); }

NodeRef JSONNode::AsArray() { return {}; }
NodeRef JSONNode::AsObject() { return {}; }
NodeRef JSONNode::AsBinary() { return {}; }

bool JSONNode::Equals(const NodeRef& other) const { return other.Ptr().get() == this; }

NodeRef JSONNode::Parse(std::string_view text) { return JSON::Parse(text); }

// Locking the weak pointer gives an absent reference for a node that no shared_ptr owns, such as
// the static absent node, where shared_from_this would throw.
NodeRef JSONNode::Self() { return NodeRef(weak_from_this().lock()); }
NodeRef JSONNode::Self() const { return NodeRef(std::const_pointer_cast<JSONNode>(weak_from_this().lock())); }

} // namespace Kestrum
