#pragma once

namespace table {

// The pace of the player's shots, in seconds: the fire period (shootDelayTimer), the time left
// before the next shot may leave (timerCountdouwn) and the time a press has been firing
// (mouseTimeRelease, 0 until its first shot). A shot may leave while the countdown is 0 or
// less; each one that leaves starts it again at the period, and it runs down by the frame
// time at the end of every update that gets there. Value type; main thread only.
class FireClock {
public:
    // Rapid fire shoots this many times faster.
    static constexpr float RapidFactor = 1.5f;

    // Period and countdown both 1 / shotsPerSecond. A rate that is not a positive number (a
    // server's configuration can say anything) keeps the period as it was.
    void SetRate(float shotsPerSecond);

    [[nodiscard]] float shootDelayTimer() const { return period_; }
    [[nodiscard]] float timerCountdouwn() const { return countdown_; }
    [[nodiscard]] float mouseTimeRelease() const { return pressTime_; }
    [[nodiscard]] bool Ready() const { return countdown_ <= 0.0f; }
    // No shot of this press has left yet.
    [[nodiscard]] bool FirstOfPress() const { return pressTime_ == 0.0f; }

    // A targeted shot left: the countdown starts again.
    void Fired() { countdown_ = period_; }
    // A manual shot left: the countdown starts again and the press counts the frame.
    void ManualShot(float frameSeconds);
    // The end of a frame's update: a background no longer held ends the press, and the
    // countdown runs down by the frame.
    void EndFrame(bool held, float frameSeconds);

private:
    float period_ = 0.25f;
    float countdown_ = 0.25f;
    float pressTime_ = 0.0f;
};

} // namespace table
