#pragma once

#include "messaging/WorldServices.hpp"
#include "tests/kit/CallLog.hpp"

#include <vector>

namespace testkit {

// A settable clock and configuration. The delay is averaged over the last 10 samples, as the
// world's time base does, so a test can tell the mean from the sample just given.
class FakeWorldServices final : public RozIz::Libs::WorldServices {
public:
    explicit FakeWorldServices(CallLog& log) : log_(log) {}

    std::int64_t now = 1'700'000'000'000;
    float soloDuration = 120.0F;
    std::vector<std::int64_t> delaySamples;
    std::vector<std::int64_t> offsetSamples;

    [[nodiscard]] std::int64_t TimeStamp() override { return now; }
    void AddDelaySample(std::int64_t sampleMs) override { delaySamples.push_back(sampleMs); }
    [[nodiscard]] std::int64_t DelayMs() override;
    void AddClockOffsetSample(std::int64_t sampleMs) override { offsetSamples.push_back(sampleMs); }
    [[nodiscard]] float SoloDuration() override { return soloDuration; }
    void ApplyServerConfig(const Kestrum::NodeRef& config) override {
        log_.Record("ApplyServerConfig", config.ToString());
    }

private:
    CallLog& log_;
};

} // namespace testkit
