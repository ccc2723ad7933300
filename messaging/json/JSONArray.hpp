#pragma once

#include "messaging/json/JSONNode.hpp"

#include <functional>
#include <vector>

namespace Kestrum {

// An ordered list of child nodes. A read outside 0..Count-1 gives a placeholder; a write
// outside it appends.
class JSONArray final : public JSONNode {
public:
    JSONArray() = default;
    explicit JSONArray(int capacity);
    [[nodiscard]] static std::shared_ptr<JSONArray> Make() { return std::make_shared<JSONArray>(); }
    // JSON::Parse, then AsArray.
    [[nodiscard]] static NodeRef Parse(std::string_view text);

    [[nodiscard]] const std::vector<NodeRef>& List() const { return list_; }

    using JSONNode::Remove;
    [[nodiscard]] NodeKind Kind() const override { return NodeKind::Array; }
    [[nodiscard]] JSONBinaryTag GetJsonType() const override { return JSONBinaryTag::Array; }

    void Add(const std::optional<std::string>& key, NodeRef node) override;
    void Add(NodeRef node) override;
    [[nodiscard]] NodeRef Get(int index) override;
    void Set(int index, NodeRef node) override;
    // The key is read as a decimal position; a key that is not a number throws JSONFormatError.
    [[nodiscard]] NodeRef Get(std::string_view key) override;
    void Set(std::string_view key, NodeRef node) override;

    [[nodiscard]] int Count() const override;
    [[nodiscard]] std::vector<NodeRef> Childs() const override { return list_; }

    NodeRef Remove(int index) override;
    NodeRef RemoveNode(const NodeRef& node) override;

    NodeRef AsArray() override { return Self(); }

    void InsertAt(int index, NodeRef node);
    // Acts only when start is in range; a length past the end throws std::out_of_range.
    void RemoveRange(int start, int length);
    void Clear() { list_.clear(); }
    void Sort(const std::function<bool(const NodeRef&, const NodeRef&)>& less);

private:
    std::vector<NodeRef> list_;
};

} // namespace Kestrum
