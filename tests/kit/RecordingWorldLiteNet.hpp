/*
 * Records what is done to the table's connection driver and to its fish, in one shared log. The
 * test adds fish views first; callers then look them up by id, and moves made through them land in
 * the same log as the driver's calls.
 */
#pragma once

#include "messaging/upward/WorldLiteNet.hpp"
#include "tests/kit/CallLog.hpp"

#include <map>

namespace testkit {

// A fish view whose moves are recorded.
class RecordingFishView final : public messaging::upward::FishView {
public:
    RecordingFishView(CallLog& log, std::int32_t id, std::int32_t type) : log_(log), id_(id), type_(type) {}

    [[nodiscard]] std::int32_t FishType() const override { return type_; }
    // The id goes first, so moves of different fish can be told apart: fish 7 moved to (1.5, 2)
    // reads "fish.SetLocalPosition(7,1.5,2)".
    void SetLocalPosition(float x, float y) override { log_.Record("fish.SetLocalPosition", id_, x, y); }

private:
    CallLog& log_;
    std::int32_t id_;
    std::int32_t type_;
};

// The table's connection driver as a record; fish views are the ones the test adds.
class RecordingWorldLiteNet final : public messaging::upward::WorldLiteNet {
public:
    explicit RecordingWorldLiteNet(CallLog& log) : log_(log) {}

    bool loaded = true;
    std::map<std::int32_t, std::string> listPlayerActive;
    std::map<std::int32_t, std::shared_ptr<RecordingFishView>> fishViews;

    void AddFishView(std::int32_t id, std::int32_t type) {
        // Adding an id again puts a new view in its place; whoever still holds the old one keeps
        // it alive.
        fishViews[id] = std::make_shared<RecordingFishView>(log_, id, type);
    }

    [[nodiscard]] bool gameLoaded() const override { return loaded; }
    void AddPlayerActive(std::int32_t seat, const std::string& playerId) override {
        // A seat already taken keeps its first player, while the call is logged either way.
        listPlayerActive.emplace(seat, playerId);
        log_.Record("AddPlayerActive", seat, playerId);
    }
    void RemovePlayerActive(std::int32_t seat) override {
        // Does nothing for an empty seat, but the call is still logged.
        listPlayerActive.erase(seat);
        log_.Record("RemovePlayerActive", seat);
    }
    void CheckToast(const std::string& message) override { log_.Record("CheckToast", message); }
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> getFishById(std::int32_t fishId) override {
        const auto found = fishViews.find(fishId);
        // Null for an id the test has not added.
        return found == fishViews.end() ? nullptr : found->second;
    }
    void ShowInforWhenDisconnect() override { log_.Record("ShowInforWhenDisconnect"); }
    void QuitGame() override { log_.Record("WorldLiteNet.QuitGame"); }

private:
    CallLog& log_;
};

} // namespace testkit
