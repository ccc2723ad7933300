/*
 * Answers the sea views' questions to their table from plain test data. CPlayer::posIndex, a
 * static value, decides both the seat mapping and the mirroring, so it has to be set before either
 * is asked for. Deaths are taken out of the recording controller, which is held by reference and
 * must outlive the host. Pictures are looked up by index in lists of twelve names, and a target
 * pick runs as a routine that records its fish after one second.
 */
#include "tests/tableviews/FakeTableHost.hpp"

#include "platform/engine/GameObject.hpp"
#include "shell/session/CPlayer.hpp"

#include <algorithm>

namespace tableviews {

using RozIz::client::CPlayer;

namespace {

[[nodiscard]] bool IsSeat(int seat) { return seat >= 0 && seat < 4; }

[[nodiscard]] const std::string* Entry(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

[[nodiscard]] std::vector<std::string> Numbered(const std::string& base) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back(base + std::to_string(i));
    }
    return names;
}

} // namespace

FakeTableHost::FakeTableHost(testkit::RecordingGamePlayController& deaths)
    : bulletSprites(Numbered("bullet_")), gridSprites(Numbered("net_")), deaths_(deaths) {}

std::optional<platform::engine::Vec2> FakeTableHost::GetPosByIndex(int serverSeat) const {
    if (!IsSeat(serverSeat)) {
        return std::nullopt;
    }
    return playerPos[static_cast<std::size_t>(serverSeat)];
}

// The exclusive or puts the own seat at 0 and is its own inverse: with own seat 1, server seat 3
// becomes 2 and 2 becomes 3.
int FakeTableHost::ServerPosToLocal(int serverSeat) const {
    return IsSeat(serverSeat) && IsSeat(CPlayer::posIndex) ? serverSeat ^ CPlayer::posIndex : serverSeat;
}

void FakeTableHost::Flip(platform::engine::GameObject& object) const {
    auto scale = object.transform().localScale();
    const int seat = CPlayer::posIndex;
    // The signs are set, not multiplied, so a second call changes nothing.
    if (seat == 1 || seat == 2) {
        scale.x = -1;
    }
    if (seat == 2 || seat == 3) {
        scale.y = -1;
    }
    object.transform().SetLocalScale(scale);
}

std::optional<messaging::upward::FishDie> FakeTableHost::TakeFishDie(std::int32_t fishId) {
    const auto found = deaths_.fishDies.find(fishId);
    if (found == deaths_.fishDies.end()) {
        return std::nullopt;
    }
    // Copied before the erase, which destroys the stored record. A second call for the same fish
    // finds nothing.
    const messaging::upward::FishDie death = found->second;
    deaths_.fishDies.erase(found);
    return death;
}

const std::string* FakeTableHost::BulletSprite(std::int32_t bulletType) const {
    return Entry(bulletSprites, startGun + bulletType - 1);
}

const std::string* FakeTableHost::GridSprite(std::int32_t bulletType) const {
    // Unlike the bullet lookup, an index below zero is raised to the first picture. One past the
    // end still gives null.
    return Entry(gridSprites, std::max(0, bulletType + startGun - 1));
}

platform::engine::Routine FakeTableHost::ChooseTarget(std::int32_t fishId) { return Pick(fishId); }

platform::engine::Routine FakeTableHost::Pick(std::int32_t fishId) {
    ++picksStarted;
    co_await platform::engine::WaitSeconds{1.0f};
    ++picksDone;
    pickedIds.push_back(fishId);
}

} // namespace tableviews
