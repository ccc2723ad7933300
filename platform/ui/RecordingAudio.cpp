/*
 * Keeps a record per play and works out its state from the clock when asked; nothing is updated as
 * time passes. Play hands out an id, Find turns it back into a record, and Stop and SetVolume
 * change that record only while IsPlaying holds.
 */
#include "platform/ui/RecordingAudio.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void RecordingAudio::AddClip(std::string name, double seconds) {
    // A length that is not finite counts as 0, and a clip of 0 seconds never reads as playing
    // unless it loops.
    clips_.insert_or_assign(std::move(name), std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0);
}

bool RecordingAudio::HasClip(std::string_view clip) const { return clips_.find(clip) != clips_.end(); }

PlayId RecordingAudio::Play(std::string_view clip, const PlayOptions& options) {
    if (!HasClip(clip)) {
        return {};
    }
    // At 10000 records the oldest 5000 go at once, so the rest are not shifted on each play. The
    // dropped ids then find nothing, even those of loops.
    if (records_.size() >= MaxRecords) {
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(MaxRecords / 2));
    }
    const PlayId id{nextId_++};
    records_.push_back({id, std::string(clip), std::clamp(options.volume, 0.0f, 1.0f), options.loop,
                        clock_.MonotonicSeconds(), std::nullopt});
    return id;
}

void RecordingAudio::Stop(PlayId play) {
    // The check keeps the first stop time, and leaves stoppedAt empty on a play that ran out.
    if (Record* record = Find(play); record != nullptr && IsPlaying(play)) {
        record->stoppedAt = clock_.MonotonicSeconds();
    }
}

void RecordingAudio::SetVolume(PlayId play, float volume) {
    if (Record* record = Find(play); record != nullptr && IsPlaying(play)) {
        record->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    }
}

bool RecordingAudio::IsPlaying(PlayId play) const {
    const Record* record = Find(play);
    if (record == nullptr || record->stoppedAt) {
        return false;
    }
    if (record->loop) {
        return true;
    }
    const auto clip = clips_.find(record->clip);
    // A 2-second clip started at 10 is playing at 11.9 and over at 12.
    return clip != clips_.end() && clock_.MonotonicSeconds() < record->startedAt + clip->second;
}

std::vector<std::string> RecordingAudio::PlayedClips() const {
    std::vector<std::string> names;
    for (const Record& record : records_) {
        names.push_back(record.clip);
    }
    return names;
}

const RecordingAudio::Record* RecordingAudio::Find(PlayId play) const {
    if (play.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(records_.rbegin(), records_.rend(), [play](const Record& r) { return r.id == play; });
    return found != records_.rend() ? &*found : nullptr;
}

RecordingAudio::Record* RecordingAudio::Find(PlayId play) {
    return const_cast<Record*>(static_cast<const RecordingAudio&>(*this).Find(play));
}

} // namespace platform::ui
