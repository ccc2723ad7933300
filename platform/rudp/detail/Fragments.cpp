/*
 * Cuts a big message into numbered pieces and rebuilds it on the other side by fragment id. Add
 * checks a piece and routes it: Start opens an entry for a new id, Keep stores the data and hands
 * out the message once no piece is missing, and Refuse and Discard deal with a message too big to
 * hold. bytesHeld equals the sum of the entries' cost, so code that stores or drops data must
 * change both together. A stalled entry stays until Expire is called.
 */
#include "platform/rudp/detail/Fragments.hpp"

#include <algorithm>

namespace platform::rudp::detail {

namespace {
// The 4-byte channeled header ends with the channel id; id, part and total follow as 16-bit values
// and complete the 10-byte fragment header.
constexpr std::size_t ChannelOffset = 3;
constexpr std::size_t IdOffset = 4;
constexpr std::size_t PartOffset = 6;
constexpr std::size_t TotalOffset = 8;

// The least a message can hold, from what its pieces show: every part but the last is
// partSize long (0 while only the last was seen), and the last is no longer and not empty.
std::size_t LeastBytes(std::size_t total, std::size_t partSize, std::size_t lastSize) {
    // No part is shorter than the last, so a last part of 200 bytes out of 3 proves at least 600.
    if (partSize == 0) return total * lastSize;
    // With 3 parts of which one of 500 bytes was seen, and no last part yet, this is 2 * 500 + 1 =
    // 1001.
    return (total - 1) * partSize + std::max<std::size_t>(lastSize, 1);
}

// One small piece may announce 65535 parts, and a vector is allocated for each, so the table
// itself is charged to the budget.
std::size_t SlotTableBytes(std::size_t total) { return total * sizeof(Packet); }
} // namespace

std::optional<std::vector<Packet>> SplitIntoFragments(Bytes message, std::uint8_t channelId, std::uint16_t fragmentId,
                                                      std::size_t mtu) {
    // mtu must be larger than the fragment header: an equal one divides by zero below, a smaller
    // one wraps.
    const std::size_t pieceData = mtu - FragmentedHeaderSize;
    // Rounds up: at an mtu of 508 a piece holds 498 bytes, so 1000 bytes become pieces of 498, 498
    // and 4.
    const std::size_t total = (message.size() + pieceData - 1) / pieceData;
    // An empty message also gives nothing. The upper bound keeps part and total within their
    // 16-bit fields.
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

FragmentAssembler::Result FragmentAssembler::Add(Bytes fragment, SteadyTime now, Packet& message) {
    const std::uint16_t id = ReadU16(fragment, IdOffset);
    const std::size_t part = ReadU16(fragment, PartOffset);
    const std::size_t total = ReadU16(fragment, TotalOffset);
    const std::uint8_t channelId = fragment[ChannelOffset];
    const Bytes data = fragment.subspan(FragmentedHeaderSize);
    if (total == 0 || part >= total || data.empty()) return {Outcome::Malformed};

    const auto it = inProgress.find(id);
    if (it == inProgress.end()) return Start(id, part, total, channelId, data, now, message);
    Reassembly& reassembly = it->second;
    if (reassembly.refused) {
        // Late pieces renew the timer; if the entry expired between them, the next piece would
        // start the refused message afresh.
        reassembly.lastProgress = now;
        return Discard(it);
    }
    // Refused entries must be handled before this, as their parts table is empty. Comparing total
    // first keeps part inside the table. A filled slot means a duplicate, which works as a test
    // because pieces without data were rejected above.
    if (reassembly.total != total || reassembly.channelId != channelId || !reassembly.parts[part].empty()) {
        return {Outcome::Malformed};
    }
    return Keep(it, part, data, now, message);
}

FragmentAssembler::Result FragmentAssembler::Start(std::uint16_t id, std::size_t part, std::size_t total,
                                                   std::uint8_t channelId, Bytes data, SteadyTime now,
                                                   Packet& message) {
    if (inProgress.size() >= limits.maxInProgress) return {Outcome::OverLimit};
    const bool last = part + 1 == total;
    const std::size_t least = last ? LeastBytes(total, 0, data.size()) : LeastBytes(total, data.size(), 0);
    Reassembly fresh;
    fresh.total = total;
    fresh.channelId = channelId;
    fresh.lastProgress = now;
    // Inserted before the size checks because Refuse needs an entry to remember the id by; the
    // table is allocated only after both checks pass.
    const auto it = inProgress.emplace(id, std::move(fresh)).first;
    if (SlotTableBytes(total) + least > limits.maxBytes) return Refuse(it, least);
    if (bytesHeld + SlotTableBytes(total) > limits.maxBytes) {
        inProgress.erase(it);
        return {Outcome::OverLimit};
    }
    it->second.parts.resize(total);
    it->second.cost = SlotTableBytes(total);
    bytesHeld += it->second.cost;
    return Keep(it, part, data, now, message);
}

FragmentAssembler::Result FragmentAssembler::Keep(Entry it, std::size_t part, Bytes data, SteadyTime now,
                                                  Packet& message) {
    Reassembly& reassembly = it->second;
    // Every part but the last has the same size, and the last is no bigger.
    const bool last = part + 1 == reassembly.total;
    // Stays 0 while only the last part is known, since that part says nothing exact about the
    // others.
    const std::size_t knownSize = reassembly.partSize != 0 ? reassembly.partSize : (last ? 0 : data.size());
    if (!last && data.size() != knownSize) return {Outcome::Malformed};
    const std::size_t lastSize = last ? data.size() : reassembly.parts.back().size();
    // lastSize is 0 until the last part is in, so this catches an oversized last part whether it
    // comes before or after the others.
    if (knownSize != 0 && lastSize > knownSize) return {Outcome::Malformed};

    const std::size_t least = LeastBytes(reassembly.total, knownSize, lastSize);
    // Checked again for each piece because the estimate can grow: of 3 parts, a last one of 200
    // bytes proves 600, and a following one of 500 raises that to 1200.
    if (SlotTableBytes(reassembly.total) + least > limits.maxBytes) return Refuse(it, least);
    if (bytesHeld + data.size() > limits.maxBytes) return {Outcome::OverLimit};
    // The entry is unchanged up to here, so a piece turned away as Malformed or OverLimit leaves
    // no trace in it.
    if (!last) reassembly.partSize = knownSize;
    reassembly.parts[part].assign(data.begin(), data.end());
    reassembly.cost += data.size();
    bytesHeld += data.size();
    reassembly.lastProgress = now;
    if (++reassembly.received < reassembly.total) return {Outcome::Incomplete};
    Assemble(reassembly, message);
    // Must follow Assemble, which reads the parts destroyed here; reassembly dangles afterwards.
    Release(it);
    return {Outcome::Complete};
}

// The pieces held go at once; the entry stays, without data, to drop the pieces still to come.
FragmentAssembler::Result FragmentAssembler::Refuse(Entry it, std::size_t leastBytes) {
    Reassembly& reassembly = it->second;
    bytesHeld -= reassembly.cost;
    reassembly.cost = 0;
    reassembly.parts = {};
    reassembly.refused = true;
    // Counts the piece that caused the refusal, which is not in received yet. For a message of one
    // part this erases the entry, so reassembly must not be used after it.
    static_cast<void>(Discard(it));
    return {Outcome::Refused, leastBytes};
}

// Counts the piece; once the message's last piece is in, the entry goes.
FragmentAssembler::Result FragmentAssembler::Discard(Entry it) {
    if (++it->second.received >= it->second.total) inProgress.erase(it);
    return {Outcome::Discarded};
}

void FragmentAssembler::Assemble(const Reassembly& reassembly, Packet& message) const {
    std::size_t length = 0;
    for (const Packet& piece : reassembly.parts)
        length += piece.size();
    // Replaces whatever the caller's buffer held, and leaves the sequence bytes 0.
    message.assign(ChanneledHeaderSize, 0);
    message.reserve(ChanneledHeaderSize + length);
    message[0] = HeaderByte(PacketProperty::Channeled, 0);
    message[ChannelOffset] = reassembly.channelId;
    for (const Packet& piece : reassembly.parts)
        message.insert(message.end(), piece.begin(), piece.end());
}

void FragmentAssembler::Release(Entry it) {
    bytesHeld -= it->second.cost;
    inProgress.erase(it);
}

std::size_t FragmentAssembler::Expire(SteadyTime now) {
    std::size_t expired = 0;
    for (auto it = inProgress.begin(); it != inProgress.end();) {
        if (now - it->second.lastProgress >= limits.expiry) {
            expired += it->second.refused ? 0 : 1;
            // A refused entry has cost 0, so this takes nothing off for it.
            bytesHeld -= it->second.cost;
            it = inProgress.erase(it);
        } else {
            ++it;
        }
    }
    return expired;
}

} // namespace platform::rudp::detail
