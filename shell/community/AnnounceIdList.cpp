/*
 * Keeps a list of ids for one key and user as JSON text in the stored settings. The object holds
 * no copy of the list: each question parses the stored text again, and Add reads the list, changes
 * it and writes it back whole.
 */
#include "shell/community/AnnounceIdList.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>

namespace shell::community {
using Kestrum::NodeRef;

AnnounceIdList::AnnounceIdList(platform::engine::PlayerPrefs& prefs, std::string_view key, std::int64_t userId)
    : prefs_(prefs), key_(std::string(key) + std::to_string(userId)), userId_(userId) {}

std::optional<std::vector<std::int32_t>> AnnounceIdList::Ids() const {
    if (!prefs_.HasKey(key_)) {
        return std::nullopt;
    }
    // Parsing and reading the elements share one try, so a JSONError from either gives no list
    // rather than the first part of one.
    try {
        const NodeRef stored = Kestrum::JSON::Parse(prefs_.GetString(key_));
        std::vector<std::int32_t> ids;
        for (const NodeRef& id : stored["Ids"]->Childs()) {
            ids.push_back(id.To<std::int32_t>());
        }
        return ids;
    } catch (const Kestrum::JSONError& error) {
        platform::log::Debug("mailbox: the stored list " + key_ + " does not read: " + error.what());
        return std::nullopt;
    }
}

bool AnnounceIdList::CheckIdInArray(std::int32_t id, const std::vector<std::int32_t>& ids) {
    return std::ranges::find(ids, id) != ids.end();
}

bool AnnounceIdList::Contains(std::int32_t id) const {
    const auto ids = Ids();
    return ids && CheckIdInArray(id, *ids);
}

void AnnounceIdList::Add(std::int32_t id) {
    std::vector<std::int32_t> ids = Ids().value_or(std::vector<std::int32_t>{});
    // An id that is already listed keeps its place and is not made newer, and nothing is written.
    if (CheckIdInArray(id, ids)) {
        return;
    }
    ids.push_back(id);
    if (ids.size() > MaxIds) {
        // New ids go to the end, so the oldest stand at the front: 1001 ids lose the first one,
        // and a longer stored list is cut to 1000 in one step.
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(MaxIds));
    }
    auto list = Kestrum::JSONArray::Make();
    for (const std::int32_t kept : ids) {
        list->Add(NodeRef(kept));
    }
    auto stored = Kestrum::JSONObject::Make();
    stored->Add("userId", NodeRef(userId_));
    stored->Add("Ids", NodeRef(list));
    prefs_.SetString(key_, NodeRef(stored).ToString());
}

} // namespace shell::community
