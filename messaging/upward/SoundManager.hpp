#pragma once

namespace messaging::upward {

// The table's sound player, registered in Instance<SoundManager> while the table scene lives
// (a later copy destroys itself). Each effect plays once when the sound switch is on; main
// thread only.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    [[nodiscard]] virtual bool soundEnable() const = 0;
    virtual void setSoundEnable(bool enable) = 0;

    virtual void Gun() = 0;
    virtual void PlayerJoin() = 0;
    virtual void PlayerLeft() = 0;
    virtual void MermaidDie() = 0;
    virtual void CaThanTaiDie() = 0;
    virtual void BombDie() = 0;
    virtual void Click() = 0;
    // Enables (and starts) or disables the table's music.
    virtual void ChangeMusic(bool active) = 0;
};

} // namespace messaging::upward
