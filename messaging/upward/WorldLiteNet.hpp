#pragma once

#include "messaging/upward/FishView.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace messaging::upward {

// What the facade and its push dispatcher use of the table's connection driver. It registers
// in Instance<WorldLiteNet> while the table scene lives; main thread only.
class WorldLiteNet {
public:
    virtual ~WorldLiteNet() = default;

    // The fish and bullet views are built.
    [[nodiscard]] virtual bool gameLoaded() const = 0;
    // listPlayerActive: seat to player id. Add keeps an existing seat's entry.
    virtual void AddPlayerActive(std::int32_t seat, const std::string& playerId) = 0;
    virtual void RemovePlayerActive(std::int32_t seat) = 0;
    // A table toast, queued when both slots are busy. Plain text (a nickname in it is shown
    // as it is), no colour tags.
    virtual void CheckToast(const std::string& message) = 0;
    // The view of the fish with that id, or null.
    [[nodiscard]] virtual std::shared_ptr<FishView> getFishById(std::int32_t fishId) = 0;
    // Opens the table's summary panel.
    virtual void ShowInforWhenDisconnect() = 0;
    // Sends "quit" and leaves the table on its reply.
    virtual void QuitGame() = 0;
};

} // namespace messaging::upward
