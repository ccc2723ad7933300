#pragma once

#include "platform/ui/Geometry.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

class LoadContext;
struct FloatRange;

// One field's value in a scene file, read into the types widgets use; a value of the wrong
// shape fails with "<where>: expected <what>, got <kind>" in the load's errors. Numbers must be
// finite and in range. Colours are "#rrggbb[aa]", a name, or [r, g, b(, a)] of 0..1; vectors
// are [x, y] (or [x, y, z]). Main thread only.
class FieldReader {
public:
    FieldReader(const nlohmann::ordered_json& value, std::string where, LoadContext& context)
        : value_(value), where_(std::move(where)), context_(context) {}

    [[nodiscard]] const nlohmann::ordered_json& json() const { return value_; }
    [[nodiscard]] const std::string& where() const { return where_; }
    [[nodiscard]] LoadContext& context() { return context_; }

    bool Read(bool& out);
    bool Read(int& out);
    bool Read(float& out);
    bool Read(std::string& out);
    bool Read(Color& out);
    bool Read(Vec2& out);
    bool Read(Vec3& out);
    bool Read(FloatRange& out);
    bool Read(std::vector<std::string>& out);
    // One of names (exactly as written), as its value.
    bool ReadEnum(int& out, std::span<const std::pair<std::string_view, int>> names);
    // A sprite name the catalogue knows ("" for none).
    bool ReadSprite(std::string& out);
    // A clip name the audio output knows ("" for none).
    bool ReadClip(std::string& out);

    // Records the error; returns false.
    bool Fail(std::string_view expected);

    // "a number", "an array", ... of a value.
    [[nodiscard]] static const char* KindOf(const nlohmann::ordered_json& value);

private:
    const nlohmann::ordered_json& value_;
    std::string where_;
    LoadContext& context_;
};

} // namespace platform::ui
