#include "platform/rudp/detail/Fragments.hpp"

#include <algorithm>

namespace platform::rudp::detail {

namespace {
constexpr std::size_t ChannelOffset = 3;
constexpr std::size_t IdOffset = 4;
constexpr std::size_t PartOffset = 6;
constexpr std::size_t TotalOffset = 8;
} // namespace

std::optional<std::vector<Packet>> SplitIntoFragments(Bytes message, std::uint8_t channelId, std::uint16_t fragmentId,
                                                      std::size_t mtu) {
    const std::size_t pieceData = mtu - FragmentedHeaderSize;
    const std::size_t total = (message.size() + pieceData - 1) / pieceData;
    if (total > MaxFragmentParts || total == 0) return std::nullopt;
    std::vector<Packet> pieces;
    pieces.reserve(total);
    for (std::size_t part = 0; part < total; ++part) {
        const std::size_t offset = part * pieceData;
        const std::size_t length = std::min(pieceData, message.size() - offset);
        Packet piece = PacketWithHeader<FragmentedHeaderSize>(message.subspan(offset, length));
        piece[0] = HeaderByte(PacketProperty::Channeled, 0, true);
        piece[ChannelOffset] = channelId;
        WriteU16(piece, IdOffset, fragmentId);
        WriteU16(piece, PartOffset, static_cast<std::uint16_t>(part));
        WriteU16(piece, TotalOffset, static_cast<std::uint16_t>(total));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

FragmentAssembler::FragmentAssembler(FragmentLimits fragmentLimits) : limits(fragmentLimits) {}

void FragmentAssembler::Release(std::map<std::uint16_t, Reassembly>::iterator it) {
    bytesHeld -= it->second.cost;
    inProgress.erase(it);
}

FragmentAssembler::Outcome FragmentAssembler::Add(Bytes fragment, SteadyTime now, Packet& message) {
    const std::uint16_t id = ReadU16(fragment, IdOffset);
    const std::size_t part = ReadU16(fragment, PartOffset);
    const std::size_t total = ReadU16(fragment, TotalOffset);
    const std::uint8_t channelId = fragment[ChannelOffset];
    const Bytes data = fragment.subspan(FragmentedHeaderSize);
    if (total == 0 || part >= total || data.empty()) return Outcome::Malformed;

    auto it = inProgress.find(id);
    if (it == inProgress.end()) {
        const std::size_t tableCost = total * sizeof(Packet);
        if (inProgress.size() >= limits.maxInProgress || bytesHeld + tableCost > limits.maxBytes) {
            return Outcome::OverLimit;
        }
        Reassembly fresh;
        fresh.parts.resize(total);
        fresh.cost = tableCost;
        fresh.channelId = channelId;
        fresh.lastProgress = now;
        bytesHeld += tableCost;
        it = inProgress.emplace(id, std::move(fresh)).first;
    }
    Reassembly& reassembly = it->second;
    if (reassembly.parts.size() != total || reassembly.channelId != channelId || !reassembly.parts[part].empty()) {
        return Outcome::Malformed;
    }
    // Every part but the last has the same size, and the last is no bigger.
    const bool last = part + 1 == total;
    const std::size_t knownSize = reassembly.partSize != 0 ? reassembly.partSize : (last ? 0 : data.size());
    if (!last && data.size() != knownSize) return Outcome::Malformed;
    if (knownSize != 0) {
        if (!last) reassembly.partSize = knownSize;
        const Packet& lastPart = reassembly.parts.back();
        const std::size_t lastSize = last ? data.size() : lastPart.size();
        if (lastSize > knownSize) return Outcome::Malformed;
    }
    if (bytesHeld + data.size() > limits.maxBytes) {
        Release(it);
        return Outcome::OverLimit;
    }
    reassembly.parts[part].assign(data.begin(), data.end());
    reassembly.cost += data.size();
    bytesHeld += data.size();
    reassembly.lastProgress = now;
    if (++reassembly.received < total) return Outcome::Incomplete;

    std::size_t length = 0;
    for (const Packet& piece : reassembly.parts)
        length += piece.size();
    message.assign(ChanneledHeaderSize, 0);
    message.reserve(ChanneledHeaderSize + length);
    message[0] = HeaderByte(PacketProperty::Channeled, 0);
    message[ChannelOffset] = reassembly.channelId;
    for (const Packet& piece : reassembly.parts)
        message.insert(message.end(), piece.begin(), piece.end());
    Release(it);
    return Outcome::Complete;
}

std::size_t FragmentAssembler::Expire(SteadyTime now) {
    std::size_t expired = 0;
    for (auto it = inProgress.begin(); it != inProgress.end();) {
        if (now - it->second.lastProgress >= limits.expiry) {
            bytesHeld -= it->second.cost;
            it = inProgress.erase(it);
            ++expired;
        } else {
            ++it;
        }
    }
    return expired;
}

} // namespace platform::rudp::detail
