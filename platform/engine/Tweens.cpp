/*
 * Moves transforms, colours and caller-supplied values from a start to an end over time. Starting
 * a tween takes a record from the pool records_, reusing indices in free_, and appends its index
 * and generation to running_. Step walks running_: Advance adds the time and writes the eased
 * value, and Finish writes the last value, frees the record and calls OnComplete. Callbacks may
 * start tweens, which can move both vectors, so references into them must not be used after a
 * callback. Step does not check for destroyed targets; KillDestroyedTargets has to drop those
 * tweens first.
 */
#include "platform/engine/Tweens.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace platform::engine {
namespace {

// A refused target gives the caller an empty Tween: its setters do nothing and its OnComplete
// never runs.
bool Tweenable(const GameObject& object) {
    const Scene* scene = object.scene();
    return !object.IsDestroyed() && scene != nullptr && scene->isLoaded();
}

float Lerp(float from, float to, float eased) {
    // The exact ends avoid the rounding of from + (to - from). Other values are not clamped, so an
    // ease that overshoots goes past the end.
    if (eased == 1.0f) {
        return to;
    }
    return eased == 0.0f ? from : from + (to - from) * eased;
}

// The same direction as degrees, in (-180, 180].
float ShortestTurn(float degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, which one correction brings
    // into range: 270 becomes -90 and -180 becomes 180.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

} // namespace

double Tweens::SaneSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

Tween Tweens::LocalMove(GameObject& target, Vec2 to, float seconds) {
    return StartObject(Property::LocalMove, target, {to.x, to.y, 0, 0}, seconds);
}
Tween Tweens::LocalMoveX(GameObject& target, float to, float seconds) {
    return StartObject(Property::LocalMoveX, target, {to, 0, 0, 0}, seconds);
}
Tween Tweens::LocalMoveY(GameObject& target, float to, float seconds) {
    return StartObject(Property::LocalMoveY, target, {to, 0, 0, 0}, seconds);
}
Tween Tweens::AnchorMove(GameObject& target, Vec2 to, float seconds) {
    return StartObject(Property::AnchorMove, target, {to.x, to.y, 0, 0}, seconds);
}
Tween Tweens::AnchorMoveX(GameObject& target, float to, float seconds) {
    return StartObject(Property::AnchorMoveX, target, {to, 0, 0, 0}, seconds);
}
Tween Tweens::AnchorMoveY(GameObject& target, float to, float seconds) {
    return StartObject(Property::AnchorMoveY, target, {to, 0, 0, 0}, seconds);
}
Tween Tweens::Scale(GameObject& target, Vec2 to, float seconds) {
    return StartObject(Property::Scale, target, {to.x, to.y, 0, 0}, seconds);
}
Tween Tweens::Size(GameObject& target, Vec2 to, float seconds) {
    return StartObject(Property::Size, target, {to.x, to.y, 0, 0}, seconds);
}
Tween Tweens::Rotate(GameObject& target, float degrees, float seconds) {
    return StartObject(Property::Rotate, target, {degrees, 0, 0, 0}, seconds);
}

Tween Tweens::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    if (!apply || owner.IsDestroyed() || !Tweenable(owner.gameObject())) {
        return {};
    }
    Tween tween = Start(Property::Value, {to, 0, 0, 0}, seconds);
    Record& record = records_[tween.index_];
    record.component = &owner;
    record.apply = std::move(apply);
    record.from = {from, 0, 0, 0};
    return tween;
}

int Tweens::Kill(const GameObject& target, bool complete) {
    return KillWhere([&](const Record& record) { return record.object == &target; }, complete);
}

int Tweens::Kill(const Component& target, bool complete) {
    return KillWhere([&](const Record& record) { return record.component == &target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return KillWhere([&](const Record& record) { return record.id == id; }, complete);
}

void Tweens::KillAll() {
    KillWhere([](const Record&) { return true; }, false);
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& record) { return record.active; }));
}

void Tweens::Step() {
    const std::uint64_t frame = time_.frameCount();
    const double seconds = time_.preciseDeltaTime();
    // Tweens started by an OnComplete land past count, and were made this frame anyway.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback that starts a tween may reallocate running_. Starting and
        // killing remove no entries, so i stays valid.
        const Slot slot = running_[i];
        Record& record = records_[slot.index];
        // A freed record may already serve a newer tween, which has its own entry; the generation
        // tells the two apart. Tweens made this frame wait for the next one.
        if (!record.active || record.generation != slot.generation || record.frame >= frame) {
            continue;
        }
        if (Advance(record, seconds)) {
            Finish(slot.index, true);
        }
    }
    std::erase_if(running_, [this](const Slot& slot) {
        const Record& record = records_[slot.index];
        return !record.active || record.generation != slot.generation;
    });
}

// Looks at the targets through the stored pointers, so it must run while destroyed objects are
// still in memory. The tweens just stop: no value is written and OnComplete is not called.
void Tweens::KillDestroyedTargets() {
    for (const Slot& slot : running_) {
        Record& record = records_[slot.index];
        if (record.active && record.generation == slot.generation &&
            ((record.object != nullptr && record.object->IsDestroyed()) ||
             (record.component != nullptr && record.component->IsDestroyed()))) {
            Free(record, slot.index);
        }
    }
}

Tween Tweens::StartObject(Property property, GameObject& target, Values to, float seconds) {
    if (!Tweenable(target)) {
        return {};
    }
    Tween tween = Start(property, to, seconds);
    records_[tween.index_].object = &target;
    return tween;
}

Tween Tweens::StartColor(Property property, Component& target, Colored& colored, Values to, float seconds) {
    if (target.IsDestroyed() || !Tweenable(target.gameObject())) {
        return {};
    }
    Tween tween = Start(property, to, seconds);
    Record& record = records_[tween.index_];
    record.component = &target;
    record.colored = &colored;
    return tween;
}

Tween Tweens::Start(Property property, Values to, float seconds) {
    std::uint32_t index = 0;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    // A reused record still holds its last tween's data, except for apply, onComplete and id,
    // which Free cleared. The rest has to be reset here, but not the generation: it carries over
    // so that old handles stay dead.
    Record& record = records_[index];
    record.active = true;
    record.started = false;
    record.relative = false;
    record.property = property;
    record.ease = Ease::OutQuad;
    record.loopType = LoopType::Restart;
    record.object = nullptr;
    record.component = nullptr;
    record.colored = nullptr;
    record.from = {};
    record.to = to;
    record.duration = SaneSeconds(seconds);
    record.delayLeft = 0.0;
    record.passTime = 0.0;
    record.loops = 1;
    record.pass = 0;
    record.frame = time_.frameCount();
    running_.push_back({index, record.generation});
    return {this, index, record.generation};
}

Tweens::Record* Tweens::Live(const Tween& tween) {
    if (tween.owner_ != this || tween.index_ >= records_.size()) {
        return nullptr;
    }
    Record& record = records_[tween.index_];
    return record.active && record.generation == tween.generation_ ? &record : nullptr;
}

const Tweens::Record* Tweens::Live(const Tween& tween) const { return const_cast<Tweens*>(this)->Live(tween); }

template <class Match>
int Tweens::KillWhere(Match&& match, bool complete) {
    int killed = 0;
    // Completing calls OnComplete, which may start tweens: go by index.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        const Slot slot = running_[i];
        const Record& record = records_[slot.index];
        if (record.active && record.generation == slot.generation && match(record)) {
            Finish(slot.index, complete);
            ++killed;
        }
    }
    return killed;
}

bool Tweens::Advance(Record& record, double seconds) {
    if (record.delayLeft > 0.0) {
        // With 0.010 left and a frame of 0.016, delayLeft becomes -0.006 and the tween moves by
        // 0.006 in this same frame.
        record.delayLeft -= seconds;
        if (record.delayLeft > FrameTime::DeadlineSlack) {
            return false;
        }
        // What is left of this frame after the delay moves the tween.
        seconds = -record.delayLeft;
        record.delayLeft = 0.0;
    }
    if (!record.started) {
        StartUp(record);
    }
    record.passTime += seconds;
    // One long frame may cross several passes. With a duration of 0.5, 4 loops and passTime at
    // 1.2, the loop stops in pass 2 with 0.2 left, so t is 0.4. With 2 loops it returns true in
    // pass 1 and Finish writes the last value. A count of -1 never returns true.
    while (record.passTime + FrameTime::DeadlineSlack >= record.duration) {
        if (record.loops > 0 && record.pass + 1 >= record.loops) {
            return true;
        }
        ++record.pass;
        if (record.duration <= 0.0) {
            // Passes of no length: one per frame.
            record.passTime = 0.0;
            // There is no duration to subtract, so without this an endless tween would never leave
            // the loop.
            break;
        }
        record.passTime -= record.duration;
    }
    const double t = record.duration > 0.0 ? record.passTime / record.duration : 1.0;
    // Evaluating the ease at 1 - t makes an odd pass retrace the same curve in reverse, rather
    // than ease anew from the end.
    const bool backwards = record.loopType == LoopType::Yoyo && record.pass % 2 == 1;
    // This must stay the last use of record: apply may start tweens and move the pool, which
    // leaves the reference dangling.
    WriteFraction(record, Evaluate(record.ease, static_cast<float>(backwards ? 1.0 - t : t)));
    return false;
}

void Tweens::StartUp(Record& record) {
    record.started = true;
    if (record.property != Property::Value) {
        record.from = Read(record);
    }
    if (record.relative) {
        // Added once, before the first pass, so later passes repeat the same range and the offset
        // does not build up.
        for (std::size_t i = 0; i < record.to.size(); ++i) {
            record.to[i] += record.from[i];
        }
    } else if (record.property == Property::Rotate) {
        // From 350 to 10 the difference is -340, the shortest turn 20 and the new end 370, so the
        // object turns 20 degrees forward. A relative tween skips this, so an offset of 720 makes
        // two full turns.
        record.to[0] = record.from[0] + ShortestTurn(record.to[0] - record.from[0]);
    }
}

void Tweens::Finish(std::uint32_t index, bool complete) {
    Record& record = records_[index];
    if (!complete) {
        Free(record, index);
        return;
    }
    // A tween completed during its delay has no start value yet, and its end may still be an
    // offset or an unadjusted angle.
    if (!record.started) {
        StartUp(record);
    }
    // The last pass of a yo-yo with an even count ends where it started.
    const bool endsBackwards = record.loopType == LoopType::Yoyo && record.loops > 0 && record.loops % 2 == 0;
    // Written without the ease, so the result is exactly the start or the end value. An endless
    // yo-yo that is killed with complete lands on its end value.
    WriteFraction(record, endsBackwards ? 0.0f : 1.0f);
    auto call = std::move(records_[index].onComplete);
    // Freed before the call, so inside OnComplete the tween is already inactive and a new one may
    // take over its record.
    Free(records_[index], index);
    if (call) {
        call();
    }
}

void Tweens::Free(Record& record, std::uint32_t index) {
    record.active = false;
    // Cuts off the handles and the running_ entry that carry the old number. The entry itself
    // stays until Step erases it.
    ++record.generation;
    record.apply = nullptr;
    record.onComplete = nullptr;
    record.id.clear();
    free_.push_back(index);
}

Tweens::Values Tweens::Read(const Record& record) const {
    // Colour tweens leave object null, so they have to be handled before the check below.
    if (record.colored != nullptr) {
        const Color color = record.colored->color();
        return record.property == Property::Fade ? Values{color.a, 0, 0, 0}
                                                 : Values{color.r, color.g, color.b, color.a};
    }
    if (record.object == nullptr) {
        return record.from;
    }
    const Transform& transform = record.object->transform();
    const Vec3 position = transform.localPosition();
    const Vec2 anchored = transform.anchoredPosition();
    switch (record.property) {
    case Property::LocalMove:
        return {position.x, position.y, 0, 0};
    case Property::LocalMoveX:
        return {position.x, 0, 0, 0};
    case Property::LocalMoveY:
        return {position.y, 0, 0, 0};
    case Property::AnchorMove:
        return {anchored.x, anchored.y, 0, 0};
    case Property::AnchorMoveX:
        return {anchored.x, 0, 0, 0};
    case Property::AnchorMoveY:
        return {anchored.y, 0, 0, 0};
    case Property::Scale:
        return {transform.localScale().x, transform.localScale().y, 0, 0};
    case Property::Size:
        return {transform.sizeDelta().x, transform.sizeDelta().y, 0, 0};
    case Property::Rotate:
        return {transform.localRotation(), 0, 0, 0};
    case Property::Tint:
    case Property::Fade:
    case Property::Value:
        break;
    }
    return record.from;
}

void Tweens::WriteFraction(Record& record, float eased) {
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = Lerp(record.from[i], record.to[i], eased);
    }
    Write(record, values);
}

// The index is worked out from the address of record, so record must be an element of records_,
// not a copy.
void Tweens::Write(Record& record, const Values& values) {
    if (record.property == Property::Value) {
        // apply may kill its own tween or start others (moving the pool): run it from here.
        const auto index = static_cast<std::size_t>(&record - records_.data());
        const std::uint32_t generation = record.generation;
        auto apply = std::move(record.apply);
        apply(values[0]);
        // The function goes back only if the same tween is still alive. A record freed during the
        // call may by now belong to another tween with its own apply.
        if (Record& after = records_[index]; after.active && after.generation == generation) {
            after.apply = std::move(apply);
        }
        return;
    }
    if (record.colored != nullptr) {
        // Starting from the current colour lets a fade change alpha alone and leave red, green and
        // blue as others set them.
        Color color = record.colored->color();
        if (record.property == Property::Fade) {
            color.a = values[0];
        } else {
            color = {values[0], values[1], values[2], values[3]};
        }
        record.colored->SetColor(color);
        return;
    }
    Transform& transform = record.object->transform();
    // Current values are read first so that the single-axis cases replace one coordinate and Scale
    // keeps its z. An X and a Y tween can therefore run on one object at the same time.
    Vec3 position = transform.localPosition();
    Vec2 anchored = transform.anchoredPosition();
    Vec3 scale = transform.localScale();
    switch (record.property) {
    case Property::LocalMove:
        transform.SetLocalPosition(Vec2{values[0], values[1]});
        break;
    case Property::LocalMoveX:
        position.x = values[0];
        transform.SetLocalPosition(position);
        break;
    case Property::LocalMoveY:
        position.y = values[0];
        transform.SetLocalPosition(position);
        break;
    case Property::AnchorMove:
        transform.SetAnchoredPosition({values[0], values[1]});
        break;
    case Property::AnchorMoveX:
        anchored.x = values[0];
        transform.SetAnchoredPosition(anchored);
        break;
    case Property::AnchorMoveY:
        anchored.y = values[0];
        transform.SetAnchoredPosition(anchored);
        break;
    case Property::Scale:
        scale.x = values[0];
        scale.y = values[1];
        transform.SetLocalScale(scale);
        break;
    case Property::Size:
        transform.SetSizeDelta({values[0], values[1]});
        break;
    case Property::Rotate:
        transform.SetLocalRotation(values[0]);
        break;
    case Property::Tint:
    case Property::Fade:
    case Property::Value:
        break;
    }
}

} // namespace platform::engine
