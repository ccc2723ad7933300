#pragma once

#include "messaging/json/JSONBinaryTag.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrum {

class JSONNode;
class JSONArray;
class JSONObject;
class JSONData;
class JSONBinary;

// The plain values a scalar node can be made from, one per width. Anything else that is
// arithmetic (char, long long, size_t, ...) is refused at compile time, so a value never
// lands in a wire kind its writer did not choose.
template <class T>
concept JSONPlainNumber = std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> ||
    std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

// A plain value as the equality of scalars sees it.
struct JSONPlainValue {
    enum class Type : std::uint8_t { Bool, Integer, Real, Text } type = Type::Text;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text{};
};

// Which class a node is; `GetJsonType` alone cannot tell a placeholder from an object.
enum class NodeKind : std::uint8_t { Base, Array, Object, Data, Binary, LazyCreator };

// A shared reference to a node: copying it shares the node (a reply kept by one owner is the
// same node another sees). An absent reference behaves as an empty base node: reads give
// defaults, writes are ignored, so a missing container in hostile input never dereferences
// null. Converting a plain value or a text makes a new scalar typed by the narrowing rules.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(std::shared_ptr<JSONNode> node) : node_(std::move(node)) {}
    template <class T>
    requires std::is_base_of_v<JSONNode, T> NodeRef(std::shared_ptr<T> node) : node_(std::move(node)) {}

    NodeRef(bool value);
    NodeRef(std::uint8_t value);
    NodeRef(std::int8_t value);
    NodeRef(std::int16_t value);
    NodeRef(std::uint16_t value);
    NodeRef(std::int32_t value);
    NodeRef(std::uint32_t value);
    NodeRef(std::int64_t value);
    NodeRef(float value);
    NodeRef(double value);
    template <class T>
    requires(std::is_arithmetic_v<T> && !JSONPlainNumber<T>) NodeRef(T)
    = delete;

    // Text is typed by guessing from its content; a null pointer or nullopt is JSON null.
    NodeRef(const char* text);
    NodeRef(std::string_view text);
    NodeRef(const std::string& text);
    NodeRef(const std::optional<std::string>& text);
    NodeRef(const std::vector<std::uint8_t>& bytes);

    // The node, or the shared empty base node when absent; never null.
    [[nodiscard]] JSONNode* operator->() const;
    [[nodiscard]] JSONNode& operator*() const { return *operator->(); }
    [[nodiscard]] const std::shared_ptr<JSONNode>& Ptr() const { return node_; }
    [[nodiscard]] bool IsAbsent() const { return node_ == nullptr; }
    // Absent, the shared null, any null scalar, or a placeholder for a missing member.
    [[nodiscard]] bool IsNullLike() const;

    // Subscript reads; a missing member gives a placeholder (see JSONLazyCreator).
    [[nodiscard]] NodeRef operator[](std::string_view key) const;
    [[nodiscard]] NodeRef operator[](int index) const;

    // The node as a concrete class, or null when it is another kind.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const;

    // The value conversions: a null-like node gives 0 / false / nullopt and inserts nothing;
    // any other node reads with the matching typed accessor (which may throw a JSONError).
    template <JSONPlainNumber T>
    [[nodiscard]] T To() const;
    // As To, with nothing in place of the JSONError: for reads outside a message handler's
    // guard, where a throw would end the program.
    template <JSONPlainNumber T>
    [[nodiscard]] std::optional<T> TryTo() const;
    [[nodiscard]] std::optional<std::string> ToText() const;

    // Compact JSON text; an absent reference writes nothing.
    [[nodiscard]] std::string ToString() const;

    // Node equality: the same node; or both null-like; or the left node's Equals. Against a
    // plain value: a null-like node equals nothing, a scalar compares by its kind.
    friend bool operator==(const NodeRef& a, const NodeRef& b);
    friend bool operator==(const NodeRef& a, std::nullptr_t) { return a.IsNullLike(); }
    friend bool operator==(const NodeRef& a, const JSONPlainValue& value);
    template <JSONPlainNumber T>
    friend bool operator==(const NodeRef& a, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return a == JSONPlainValue{.type = JSONPlainValue::Type::Bool, .boolean = value};
        } else if constexpr (std::is_integral_v<T>) {
            return a == JSONPlainValue{.type = JSONPlainValue::Type::Integer, .integer = value};
        } else {
            return a == JSONPlainValue{.type = JSONPlainValue::Type::Real, .real = value};
        }
    }
    friend bool operator==(const NodeRef& a, std::string_view text) {
        return a == JSONPlainValue{.type = JSONPlainValue::Type::Text, .text = text};
    }
    friend bool operator==(const NodeRef& a, const std::string& text) { return a == std::string_view(text); }
    friend bool operator==(const NodeRef& a, const char* text) {
        return text == nullptr ? a.IsNullLike() : a == std::string_view(text);
    }

private:
    std::shared_ptr<JSONNode> node_;
};

// The base of every node kind. Operations that do not apply to a kind have the neutral
// behaviour of this base: reads give nothing, writes are ignored. Nodes are made through the
// kinds' Make functions and live in shared_ptr (placeholders refer back to their parent).
// Not synchronised: one thread at a time per tree; the shared null node never changes.
class JSONNode : public std::enable_shared_from_this<JSONNode> {
public:
    // NULL is a macro in C++, so the texts of the literals take these names.
    static constexpr std::string_view TrueText = "true";
    static constexpr std::string_view FalseText = "false";
    static constexpr std::string_view NullText = "null";

    JSONNode() = default;
    JSONNode(const JSONNode&) = delete;
    JSONNode& operator=(const JSONNode&) = delete;
    virtual ~JSONNode() = default;

    [[nodiscard]] virtual NodeKind Kind() const { return NodeKind::Base; }
    [[nodiscard]] virtual JSONBinaryTag GetJsonType() const { return JSONBinaryTag::Object; }

    // Insert or replace under a key; nullopt makes a fresh unique key. Arrays append.
    virtual void Add(const std::optional<std::string>& key, NodeRef node);
    // Add under the empty key (objects) or append (arrays).
    virtual void Add(NodeRef node);

    [[nodiscard]] virtual NodeRef Get(int index);
    virtual void Set(int index, NodeRef node);
    [[nodiscard]] virtual NodeRef Get(std::string_view key);
    virtual void Set(std::string_view key, NodeRef node);

    [[nodiscard]] virtual std::string Value() const { return {}; }
    // Makes a scalar a String with exactly this text (no guessing).
    virtual void SetValueText(std::string) {}

    [[nodiscard]] virtual int Count() const { return 0; }
    [[nodiscard]] virtual std::vector<std::string> Keys() const { return {}; }
    [[nodiscard]] virtual std::vector<NodeRef> Childs() const { return {}; }
    [[nodiscard]] virtual bool HasKey(std::string_view) const { return false; }

    virtual NodeRef Remove(std::string_view key);
    virtual NodeRef Remove(int index);
    virtual NodeRef RemoveNode(const NodeRef& node);

    // Typed reads. On scalars they follow the conversion rules and may throw a JSONError;
    // on containers they give 0 / false; on a placeholder some insert a default.
    virtual std::uint8_t AsByte();
    virtual std::int8_t AsSByte();
    virtual std::int16_t AsShort();
    virtual std::uint16_t AsUShort();
    virtual std::int32_t AsInt();
    virtual std::uint32_t AsUInt();
    virtual std::int64_t AsLong();
    virtual float AsFloat();
    virtual double AsDouble();
    virtual bool AsBool();

    // Typed writes: a scalar takes exactly that kind; containers ignore them.
    virtual void SetAsByte(std::uint8_t) {}
    virtual void SetAsSByte(std::int8_t) {}
    virtual void SetAsShort(std::int16_t) {}
    virtual void SetAsUShort(std::uint16_t) {}
    virtual void SetAsInt(std::int32_t) {}
    virtual void SetAsUInt(std::uint32_t) {}
    virtual void SetAsLong(std::int64_t) {}
    virtual void SetAsFloat(float) {}
    virtual void SetAsDouble(double) {}
    virtual void SetAsBool(bool) {}

    // The node itself when it is of that kind, else absent; a placeholder inserts one.
    virtual NodeRef AsArray();
    virtual NodeRef AsObject();
    virtual NodeRef AsBinary();

    // Identity, except for scalars (see JSONData).
    [[nodiscard]] virtual bool Equals(const NodeRef& other) const;

    [[nodiscard]] std::string ToString() const;

    // The text parser (JSON::Parse).
    [[nodiscard]] static NodeRef Parse(std::string_view text);

    // The node reached through this pointer, shared.
    [[nodiscard]] NodeRef Self();
    [[nodiscard]] NodeRef Self() const;
};

template <class T>
std::shared_ptr<T> NodeRef::As() const {
    if (node_ == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, JSONArray>) {
        if (node_->Kind() != NodeKind::Array) return nullptr;
    } else if constexpr (std::is_same_v<T, JSONObject>) {
        if (node_->Kind() != NodeKind::Object) return nullptr;
    } else if constexpr (std::is_same_v<T, JSONData>) {
        if (node_->Kind() != NodeKind::Data) return nullptr;
    } else if constexpr (std::is_same_v<T, JSONBinary>) {
        if (node_->Kind() != NodeKind::Binary) return nullptr;
    } else {
        static_assert(std::is_same_v<T, JSONNode>, "As<T>: T must be a node kind");
    }
    return std::static_pointer_cast<T>(node_);
}

template <JSONPlainNumber T>
T NodeRef::To() const {
    if (IsNullLike()) {
        return T{};
    }
    JSONNode& node = **this;
    if constexpr (std::is_same_v<T, bool>)
        return node.AsBool();
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return node.AsByte();
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return node.AsSByte();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return node.AsShort();
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return node.AsUShort();
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return node.AsInt();
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return node.AsUInt();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return node.AsLong();
    else if constexpr (std::is_same_v<T, float>)
        return node.AsFloat();
    else
        return node.AsDouble();
}

template <JSONPlainNumber T>
std::optional<T> NodeRef::TryTo() const {
    try {
        return To<T>();
    } catch (const JSONError&) {
        return std::nullopt;
    }
}

} // namespace Kestrum
