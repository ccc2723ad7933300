#pragma once

#include "messaging/json/JSONNode.hpp"

#include <optional>
#include <string>

namespace Kestrum {

// The placeholder a read of a missing member gives. It compares equal to null and inserts
// into its parent on the first write (a setter, an Add, AsArray/AsObject, or the numeric
// reads that insert a default); after that it forgets the parent, so a second write through
// the same placeholder does nothing.
class JSONLazyCreator final : public JSONNode {
public:
    JSONLazyCreator(NodeRef parent, std::optional<std::string> key);

    using JSONNode::Set;
    [[nodiscard]] NodeKind Kind() const override { return NodeKind::LazyCreator; }

    void Add(const std::optional<std::string>& key, NodeRef node) override;
    void Add(NodeRef node) override;
    [[nodiscard]] NodeRef Get(int index) override;
    void Set(int index, NodeRef node) override;
    [[nodiscard]] NodeRef Get(std::string_view key) override;
    void Set(std::string_view key, NodeRef node) override;

    std::uint8_t AsByte() override;
    std::int16_t AsShort() override;
    std::int32_t AsInt() override;
    std::int64_t AsLong() override;
    float AsFloat() override;
    double AsDouble() override;
    bool AsBool() override;

    void SetAsByte(std::uint8_t value) override;
    void SetAsShort(std::int16_t value) override;
    void SetAsInt(std::int32_t value) override;
    void SetAsLong(std::int64_t value) override;
    void SetAsFloat(float value) override;
    void SetAsDouble(double value) override;
    void SetAsBool(bool value) override;

    NodeRef AsArray() override;
    NodeRef AsObject() override;

    // Equal to an absent node or to itself.
    [[nodiscard]] bool Equals(const NodeRef& other) const override;

    // Inserts the node into the parent: under the key, or appended when an index was missing.
    void Set(NodeRef node);

private:
    NodeRef parent_;
    std::optional<std::string> key_;
};

} // namespace Kestrum
