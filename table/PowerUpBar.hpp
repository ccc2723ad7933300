#pragma once

namespace table {

// The time bar of a snipe or a rapid fire: it runs from a press (a use of this visit, which
// lowers its counter when it ends) or from a resume after entering a table (a use the server
// already counted, started `elapsed` seconds ago), and always ends at its length, so its
// button is free again whatever happened to the power-up meanwhile. Seconds; a length of 0
// or less ends it at its first step. Value type.
class PowerUpBar {
public:
    void Start() { Run(0.0f, true); }
    void Resume(float elapsedSeconds) { Run(elapsedSeconds, false); }

    // Adds the frame's time; true in the step that ends the bar (it is then idle).
    bool Step(float deltaSeconds, float lengthSeconds);

    [[nodiscard]] bool running() const { return running_; }
    // Whether the use was started here (its counter is lowered at its end).
    [[nodiscard]] bool counted() const { return counted_; }
    [[nodiscard]] float timer() const { return timer_; }
    // What is left of the bar, 1 full to 0 empty.
    [[nodiscard]] float Fill(float lengthSeconds) const;

private:
    void Run(float elapsedSeconds, bool counted);

    bool running_ = false;
    bool counted_ = false;
    float timer_ = 0.0f;
};

} // namespace table
