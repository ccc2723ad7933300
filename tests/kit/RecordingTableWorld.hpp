#pragma once

#include "messaging/TableWorld.hpp"
#include "tests/kit/CallLog.hpp"

#include <vector>

namespace testkit {

// An attached world as a record of its steps and snapshots.
class RecordingTableWorld final : public RozIz::Libs::TableWorld {
public:
    explicit RecordingTableWorld(CallLog& log) : log_(log) {}

    std::vector<float> steps;
    std::vector<Kestrum::NodeRef> snapshots;

    void Update(float seconds) override {
        steps.push_back(seconds);
        log_.Record("world.Update", seconds);
    }
    void ParseJson(const Kestrum::NodeRef& snapshot) override {
        snapshots.push_back(snapshot);
        log_.Record("world.ParseJson");
    }

private:
    CallLog& log_;
};

} // namespace testkit
