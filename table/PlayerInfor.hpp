#pragma once

#include <cstdint>
#include <string>

namespace RozIz::client {

// Another player of the table as the end-of-table summary lists them; the summary puts the
// nickname in `username`. Value type.
class PlayerInfor {
public:
    PlayerInfor(std::string quorId, std::string username, std::string avatar, std::int64_t cashGain,
                std::int64_t expGain)
        : quorId_(std::move(quorId)),
          username_(std::move(username)),
          avatar_(std::move(avatar)),
          cashGain_(cashGain),
          expGain_(expGain) {}

    [[nodiscard]] const std::string& getQuorId() const { return quorId_; }
    [[nodiscard]] const std::string& getUsername() const { return username_; }
    [[nodiscard]] const std::string& getAvatar() const { return avatar_; }
    [[nodiscard]] std::int64_t getCashGain() const { return cashGain_; }
    [[nodiscard]] std::int64_t getExpGain() const { return expGain_; }

private:
    std::string quorId_;
    std::string username_;
    std::string avatar_;
    std::int64_t cashGain_;
    std::int64_t expGain_;
};

} // namespace RozIz::client
