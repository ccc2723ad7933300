#pragma once

#include "platform/engine/Colored.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/FrameTime.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Tween.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class GameObject;

// Every running tween, in a pool: once the pool has grown to the most tweens alive at once,
// starting and running tweens allocates nothing (beyond OnComplete captures over 16 bytes).
//
// A tween made in frame N first advances in frame N+1, where it reads its start value from the
// target (after its delay); it then moves the value by the eased fraction of each pass (OutQuad
// unless set), writes the exact end value after the last pass and calls OnComplete. A tween
// keeps running while its target is inactive; it ends silently when its target is destroyed.
// Rotations take the shorter way round unless relative. Several tweens may drive one target
// (a move and a scale); two on the same value fight, the later one writing last. A target
// that is destroyed or outside a loaded scene gets no tween (the returned Tween is inert).
// Main thread only.
class Tweens {
public:
    explicit Tweens(const FrameTime& time) : time_(time) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Tween LocalMove(GameObject& target, Vec2 to, float seconds);
    Tween LocalMoveX(GameObject& target, float to, float seconds);
    Tween LocalMoveY(GameObject& target, float to, float seconds);
    // The anchored position of a rect transform.
    Tween AnchorMove(GameObject& target, Vec2 to, float seconds);
    Tween AnchorMoveX(GameObject& target, float to, float seconds);
    Tween AnchorMoveY(GameObject& target, float to, float seconds);
    // x and y of the local scale.
    Tween Scale(GameObject& target, Vec2 to, float seconds);
    Tween Scale(GameObject& target, float uniform, float seconds) {
        return Scale(target, Vec2{uniform, uniform}, seconds);
    }
    // The size delta of a rect transform.
    Tween Size(GameObject& target, Vec2 to, float seconds);
    // The local rotation, degrees.
    Tween Rotate(GameObject& target, float degrees, float seconds);
    // The colour, or only its alpha, of a coloured component.
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Colored> Tween Tint(T& target, Color to,
                                                                                         float seconds) {
        return StartColor(Property::Tint, target, target, {to.r, to.g, to.b, to.a}, seconds);
    }
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Colored> Tween Fade(T& target, float alpha,
                                                                                         float seconds) {
        return StartColor(Property::Fade, target, target, {alpha, 0, 0, 0}, seconds);
    }
    // A float from one value to another, handed to apply each frame; owner is the target for
    // Kill and for ending with its destroy.
    Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

    // Kill the tweens of a target's transform, of a component, or of an id; with complete,
    // each jumps to its end and calls OnComplete. Returns how many ended.
    int Kill(const GameObject& target, bool complete = false);
    int Kill(const Component& target, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    void KillAll();

    [[nodiscard]] std::size_t activeCount() const;
    // Tweens the pool can hold without growing.
    [[nodiscard]] std::size_t poolSize() const { return records_.size(); }

    // The frame loop's side.
    void Step();
    void KillDestroyedTargets();

private:
    friend class Tween;

    enum class Property : std::uint8_t {
        LocalMove,
        LocalMoveX,
        LocalMoveY,
        AnchorMove,
        AnchorMoveX,
        AnchorMoveY,
        Scale,
        Size,
        Rotate,
        Tint,
        Fade,
        Value,
    };
    using Values = std::array<float, 4>;

    struct Record {
        std::uint32_t generation = 0;
        bool active = false;
        bool started = false;
        bool relative = false;
        Property property = Property::LocalMove;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        GameObject* object = nullptr;
        Component* component = nullptr;
        Colored* colored = nullptr;
        std::function<void(float)> apply;
        Values from{};
        Values to{};
        double duration = 0.0;
        double delayLeft = 0.0;
        double passTime = 0.0;
        int loops = 1;
        int pass = 0;
        std::uint64_t frame = 0;
        std::string id;
        std::function<void()> onComplete;
    };
    struct Slot {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    Tween StartObject(Property property, GameObject& target, Values to, float seconds);
    Tween StartColor(Property property, Component& target, Colored& colored, Values to, float seconds);
    Tween Start(Property property, Values to, float seconds);
    // Negative and non-finite lengths count as 0.
    static double SaneSeconds(float seconds);
    [[nodiscard]] Record* Live(const Tween& tween);
    [[nodiscard]] const Record* Live(const Tween& tween) const;
    template <class Match>
    int KillWhere(Match&& match, bool complete);
    // True when the tween has finished its last pass.
    bool Advance(Record& record, double seconds);
    void StartUp(Record& record);
    void Finish(std::uint32_t index, bool complete);
    void Free(Record& record, std::uint32_t index);
    [[nodiscard]] Values Read(const Record& record) const;
    void Write(Record& record, const Values& values);
    void WriteFraction(Record& record, float eased);

    const FrameTime& time_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> free_;
    std::vector<Slot> running_;
};

} // namespace platform::engine
