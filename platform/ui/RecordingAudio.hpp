#pragma once

#include "platform/engine/Clock.hpp"
#include "platform/ui/AudioOutput.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// The headless audio output: plays nothing and writes down every play, so tests can ask what
// the player would have heard and when. A play lasts its clip's length on the given clock
// (looping ones until stopped). Only clips added with AddClip exist. The record keeps the last
// MaxRecords plays. Main thread only.
class RecordingAudio final : public AudioOutput {
public:
    static constexpr std::size_t MaxRecords = 10000;

    struct Record {
        PlayId id;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        double startedAt = 0.0;
        std::optional<double> stoppedAt;
    };

    explicit RecordingAudio(const engine::Clock& clock) : clock_(clock) {}

    // Adds or replaces a clip; lengths below 0 count as 0.
    void AddClip(std::string name, double seconds);

    [[nodiscard]] bool HasClip(std::string_view clip) const override;
    PlayId Play(std::string_view clip, const PlayOptions& options) override;
    void Stop(PlayId play) override;
    void SetVolume(PlayId play, float volume) override;
    [[nodiscard]] bool IsPlaying(PlayId play) const override;

    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    // The clips played, in order.
    [[nodiscard]] std::vector<std::string> PlayedClips() const;
    void ClearRecords() { records_.clear(); }

private:
    [[nodiscard]] const Record* Find(PlayId play) const;
    [[nodiscard]] Record* Find(PlayId play);

    const engine::Clock& clock_;
    std::map<std::string, double, std::less<>> clips_;
    std::vector<Record> records_;
    std::uint64_t nextId_ = 1;
};

} // namespace platform::ui
