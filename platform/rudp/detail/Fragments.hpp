#pragma once
// Splitting of big reliable messages into fragments, and their reassembly. Reassembly is
// bounded: a cap on messages in progress and on the bytes they hold (slot tables included),
// and messages that make no progress expire. The peer library has no such bounds.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/rudp/Clock.hpp"
#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

using Packet = std::vector<std::uint8_t>;

inline constexpr std::size_t MaxFragmentParts = 65535;

// The pieces of a message as Channeled packets (fragment flag, id, part, total set; sequence
// left 0). Each piece carries mtu - 10 data bytes, the last the remainder. Nothing when the
// message needs more than 65535 parts.
[[nodiscard]] std::optional<std::vector<Packet>> SplitIntoFragments(Bytes message, std::uint8_t channelId,
                                                                    std::uint16_t fragmentId, std::size_t mtu);

struct FragmentLimits {
    std::size_t maxInProgress = 128;            // two reliable channels x 64 in flight
    std::size_t maxBytes = 8 * 1024 * 1024;     // per peer, data plus slot tables
    Duration expiry = std::chrono::seconds(10); // without a new part
};

// Every piece reaching it was acknowledged to the sender, which never sends it again: a piece
// that cannot be kept loses its message for good. So a message is refused whole, as soon as
// a piece shows that it alone passes maxBytes (its pieces are then dropped as they come, and
// the caller may report it); a message that fits alone but not beside the others in progress
// is OverLimit, and so is a reassembly that stalls (Expire): the caller ends the connection
// rather than lose a message it acknowledged.
class FragmentAssembler {
public:
    enum class Outcome : std::uint8_t {
        Incomplete, // kept; more pieces to come
        Complete,   // the message is whole
        Malformed,  // the piece contradicts itself or its message's other pieces
        Refused,    // the piece showed its message passes maxBytes alone: refused whole
        Discarded,  // a piece of a message refused earlier
        OverLimit,  // no room beside the messages in progress (count or bytes)
    };
    struct Result {
        Outcome outcome = Outcome::Incomplete;
        std::size_t leastBytes = 0; // Refused: the size the message's pieces announce at least
    };

    explicit FragmentAssembler(FragmentLimits limits = {});

    // A fragment (validated to hold the 10-byte header). On Complete, message holds the whole
    // message as one unfragmented Channeled packet: 4-byte header on channelId, then the data.
    [[nodiscard]] Result Add(Bytes fragment, SteadyTime now, Packet& message);
    // Forgets what made no progress for the expiry time; how many half-received messages went
    // (refused ones go without being counted).
    std::size_t Expire(SteadyTime now);

    [[nodiscard]] std::size_t InProgress() const { return inProgress.size(); }
    [[nodiscard]] std::size_t BytesHeld() const { return bytesHeld; }

private:
    struct Reassembly {
        std::vector<Packet> parts; // data of each part; empty until it arrives (none when refused)
        std::size_t total = 0;
        std::size_t received = 0;
        std::size_t partSize = 0; // size of every part but the last, once one is seen
        std::size_t cost = 0;     // bytes charged to the budget
        std::uint8_t channelId = 0;
        bool refused = false;
        SteadyTime lastProgress{};
    };
    using Entry = std::map<std::uint16_t, Reassembly>::iterator;

    [[nodiscard]] Result Start(std::uint16_t id, std::size_t part, std::size_t total, std::uint8_t channelId,
                               Bytes data, SteadyTime now, Packet& message);
    [[nodiscard]] Result Keep(Entry it, std::size_t part, Bytes data, SteadyTime now, Packet& message);
    [[nodiscard]] Result Refuse(Entry it, std::size_t leastBytes);
    [[nodiscard]] Result Discard(Entry it);
    void Assemble(const Reassembly& reassembly, Packet& message) const;
    void Release(Entry it);

    FragmentLimits limits;
    std::map<std::uint16_t, Reassembly> inProgress; // by fragment id alone, as the peer does
    std::size_t bytesHeld = 0;
};

} // namespace platform::rudp::detail
