#pragma once

#include "server/accounts/AccountStore.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace server::community {

// The two kinds of rewarded video the client knows (its "type" 0 and 1).
inline constexpr std::size_t AdKinds = 2;

struct AdView {
    std::optional<std::int64_t> lastMs{}; // never watched: nothing
    std::int64_t todayCount = 0;
};

// When each player last watched each kind of video, and how often that calendar day. Runs
// inside the caller's transaction; failures throw SqliteError.
class AdViews final {
public:
    AdViews() = delete;

    // Kind 0 and kind 1.
    [[nodiscard]] static std::array<AdView, AdKinds> Of(accounts::AccountStore::Transaction& transaction,
                                                        std::int64_t userId, std::int64_t today);
    // Records a view of the kind (below AdKinds) at nowMs; the day's count after it.
    static std::int64_t Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::size_t kind,
                            std::int64_t nowMs, std::int64_t today);
};

} // namespace server::community
