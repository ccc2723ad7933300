#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class PlayerPrefs;
}

namespace shell::community {

// A list of broadcast announcement ids this user has read (or deleted) on this device, kept in
// the stored settings under its key followed by the user id in decimal ("AnnounceRead100001")
// as the JSON text {"userId": the user id, "Ids": [ids]}. Each id is kept once; past MaxIds
// the oldest ids go, so the stored text stays far below the settings' bound. A stored text
// that does not read counts as no list (the next Add starts a new one). Main thread only.
class AnnounceIdList {
public:
    static constexpr std::size_t MaxIds = 1000;

    AnnounceIdList(platform::engine::PlayerPrefs& prefs, std::string_view key, std::int64_t userId);

    // The stored ids; none when the key is missing or its text does not read.
    [[nodiscard]] std::optional<std::vector<std::int32_t>> Ids() const;
    [[nodiscard]] bool Contains(std::int32_t id) const;
    // An element equals id.
    [[nodiscard]] static bool CheckIdInArray(std::int32_t id, const std::vector<std::int32_t>& ids);
    // Appends id unless the list holds it already, and writes the list back.
    void Add(std::int32_t id);

    [[nodiscard]] const std::string& key() const { return key_; }

private:
    platform::engine::PlayerPrefs& prefs_;
    std::string key_;
    std::int64_t userId_;
};

} // namespace shell::community
