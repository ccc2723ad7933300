#pragma once

#include "messaging/json/JSONNode.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrum {

// A map from text key to child node in insertion order: iteration, the text form and the
// binary form follow that order, and assigning to an existing key keeps its place.
class JSONObject final : public JSONNode {
public:
    using Entry = std::pair<std::string, NodeRef>;

    [[nodiscard]] static std::shared_ptr<JSONObject> Make() { return std::make_shared<JSONObject>(); }
    // JSON::Parse, then AsObject.
    [[nodiscard]] static NodeRef Parse(std::string_view text);

    [[nodiscard]] const std::vector<Entry>& Dict() const { return dict_; }

    using JSONNode::Remove;
    [[nodiscard]] NodeKind Kind() const override { return NodeKind::Object; }
    [[nodiscard]] JSONBinaryTag GetJsonType() const override { return JSONBinaryTag::Object; }

    void Add(const std::optional<std::string>& key, NodeRef node) override;
    using JSONNode::Add;
    [[nodiscard]] NodeRef Get(int index) override;
    void Set(int index, NodeRef node) override;
    [[nodiscard]] NodeRef Get(std::string_view key) override;
    void Set(std::string_view key, NodeRef node) override;

    [[nodiscard]] int Count() const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;
    [[nodiscard]] std::vector<NodeRef> Childs() const override;
    [[nodiscard]] bool HasKey(std::string_view key) const override;

    NodeRef Remove(std::string_view key) override;
    // Throws JSONError: objects have no positions to remove by.
    NodeRef Remove(int index) override;
    NodeRef RemoveNode(const NodeRef& node) override;

    NodeRef AsObject() override { return Self(); }

    void Clear();

    // The child under the key, or null; no placeholder is made.
    [[nodiscard]] const NodeRef* Find(std::string_view key) const;

private:
    [[nodiscard]] std::ptrdiff_t IndexOf(std::string_view key) const;
    void Put(std::string key, NodeRef node);
    void RebuildIndex();

    std::vector<Entry> dict_;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Built once an object grows past a few keys, so hostile frames with many keys stay
    // linear to build and look up.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

} // namespace Kestrum
