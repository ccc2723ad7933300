/*
 * Turns a JSON array into animation clips, checking everything on the way in so that playback can
 * rely on it. ReadClips goes through the list, ReadClip takes one clip key by key, ReadCurve one
 * curve and ReadKey one keyframe. A fault is reported to the load context with the place it was
 * found, and false travels back up. Keys in time order and unique clip names are guaranteed here,
 * and the curve sampling and lookup by name depend on them.
 */
#include "platform/ui/AnimationReader.hpp"

#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/ColorText.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/LoadContext.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace platform::ui {
namespace {

using json = nlohmann::ordered_json;

// Also caps the curves of a single clip.
constexpr std::size_t MaxClips = 1000;
constexpr std::size_t MaxKeys = 10000;
// Bounds the search for numbered frames under "sprite"; a list given as "frames" is not held to it
// here.
constexpr int MaxFrames = 1000;

constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 7> Properties{{
    {"localPosition", AnimatedProperty::LocalPosition},
    {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    {"localScale", AnimatedProperty::LocalScale},
    {"localRotation", AnimatedProperty::LocalRotation},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
}};

// How many numbers follow the time in a key. Rotation, alpha and active fall to the default of 1.
std::size_t ValueCount(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::AnchoredPosition:
    case AnimatedProperty::LocalScale:
        return 2;
    case AnimatedProperty::Color:
        return 4;
    default:
        return 1;
    }
}

bool Finite(const json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    // The bound lies well under the largest float (about 3.4e38), so the narrowing below can't
    // produce infinity.
    if (!std::isfinite(number) || std::abs(number) > 1e30) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Reads [time, value...]. A localPosition key is [0.5, 10, 20], an active key [0.5, true], and a
// color key either [0.5, text] or the time and four numbers. Entries of out.value that the
// property doesn't use keep their 0.
bool ReadKey(const json& key, AnimatedProperty property, Keyframe& out) {
    if (!key.is_array() || key.size() < 2 || !Finite(key[0], out.time) || out.time < 0.0f) {
        return false;
    }
    if (property == AnimatedProperty::Active) {
        if (key.size() != 2 || !key[1].is_boolean()) {
            return false;
        }
        out.value[0] = key[1].get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (property == AnimatedProperty::Color && key.size() == 2 && key[1].is_string()) {
        const auto color = ParseColorText(key[1].get_ref<const std::string&>());
        if (!color) {
            return false;
        }
        out.value = {color->r, color->g, color->b, color->a};
        return true;
    }
    // The extra one is the time, so missing and surplus numbers are both refused.
    if (key.size() != ValueCount(property) + 1) {
        return false;
    }
    for (std::size_t i = 0; i < ValueCount(property); ++i) {
        if (!Finite(key[i + 1], out.value[i])) {
            return false;
        }
    }
    return true;
}

bool ReadCurve(const json& spec, const std::string& where, LoadContext& context, AnimationCurve& out) {
    if (!spec.is_object() || !spec.contains("property") || !spec["property"].is_string() || !spec.contains("keys") ||
        !spec["keys"].is_array() || spec["keys"].empty() || spec["keys"].size() > MaxKeys) {
        context.Fail(where, "expected {\"path\": text, \"property\": name, \"keys\": [[time, value...], ...]}");
        return false;
    }
    const std::string& property = spec["property"].get_ref<const std::string&>();
    bool known = false;
    // The property must be settled before the keys are read, because it decides the shape each key
    // must have.
    for (const auto& [name, value] : Properties) {
        if (name == property) {
            out.property = value;
            known = true;
        }
    }
    if (!known) {
        context.Fail(where, "expected a property: localPosition, anchoredPosition, localScale, localRotation, color, "
                            "alpha or active");
        return false;
    }
    // Without a path the curve drives the player's own object.
    if (spec.contains("path")) {
        if (!spec["path"].is_string()) {
            context.Fail(where + ".path", "expected a text");
            return false;
        }
        out.path = spec["path"].get<std::string>();
    }
    for (std::size_t i = 0; i < spec["keys"].size(); ++i) {
        Keyframe key;
        if (!ReadKey(spec["keys"][i], out.property, key)) {
            context.Fail(where + ".keys[" + std::to_string(i) + "]",
                         "expected [time, " + std::to_string(ValueCount(out.property)) + " value(s)] with time 0 or more");
            return false;
        }
        // Evaluate searches the keys by halves, so they must be in order. Equal times pass and
        // make a jump: with values 0 and 5 both at time 1 in mid-curve, sampling at 1 already
        // gives 5.
        if (!out.keys.empty() && key.time < out.keys.back().time) {
            context.Fail(where + ".keys[" + std::to_string(i) + "]", "expected keys in order of time");
            return false;
        }
        out.keys.push_back(key);
    }
    return true;
}

bool ReadClip(const json& spec, const std::string& where, LoadContext& context, AnimationClip& out) {
    if (!spec.is_object()) {
        context.Fail(where, "expected a clip {\"name\": ..., \"frames\" or \"sprite\", \"curves\", ...}");
        return false;
    }
    bool ok = true;
    // Faults in one key don't stop the others from being read, so a single load can report
    // several. Read stands before "&& ok" for that reason: the other way round, an earlier fault
    // would skip it.
    for (const auto& [key, value] : spec.items()) {
        FieldReader reader(value, where + "." + key, context);
        if (key == "name") {
            ok = reader.Read(out.name) && ok;
        } else if (key == "frames") {
            ok = reader.Read(out.frames) && ok;
            for (const std::string& frame : out.frames) {
                if (!context.sprites().Contains(frame)) {
                    // Only the first 64 bytes of the name are quoted, which keeps a huge text out
                    // of the error.
                    context.Fail(where + ".frames", "expected known sprites, got \"" + frame.substr(0, 64) + "\"");
                    ok = false;
                }
            }
        } else if (key == "sprite") {
            std::string base;
            if (reader.Read(base)) {
                // Counts up from 0 and stops at the first number missing: with walk_0, walk_1 and
                // walk_3 in the catalogue, "walk" gives two frames.
                for (int i = 0; i < MaxFrames && context.sprites().Contains(base + "_" + std::to_string(i)); ++i) {
                    out.frames.push_back(base + "_" + std::to_string(i));
                }
                if (out.frames.empty()) {
                    context.Fail(where + ".sprite", "expected frames \"" + base.substr(0, 64) + "_0\", ... in the sprites");
                    ok = false;
                }
            } else {
                ok = false;
            }
        } else if (key == "fps") {
            ok = reader.Read(out.fps) && ok;
            if (out.fps < 0.0f) {
                ok = reader.Fail("a frame rate of 0 or more");
            }
        } else if (key == "loop") {
            ok = reader.Read(out.loop) && ok;
        } else if (key == "speed") {
            ok = reader.Read(out.speed) && ok;
        } else if (key == "curves") {
            if (!value.is_array() || value.size() > MaxClips) {
                ok = reader.Fail("an array of curves");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                AnimationCurve curve;
                if (!ReadCurve(value[i], where + ".curves[" + std::to_string(i) + "]", context, curve)) {
                    ok = false;
                    // One bad curve ends the reading of this list; the clip's remaining keys are
                    // still read.
                    break;
                }
                out.curves.push_back(std::move(curve));
            }
        } else if (key != "onEnd") {
            context.Fail(where + "." + key, "unknown key (expected name, frames, sprite, fps, loop, speed, curves or onEnd)");
            ok = false;
        }
    }
    // Checked after the loop, since keys may come in any order and the name may be absent
    // altogether.
    if (out.name.empty()) {
        context.Fail(where, "expected a \"name\"");
        ok = false;
    }
    return ok;
}

} // namespace

// A value that isn't a fitting array leaves out untouched. After a later fault, out holds the
// clips read before it, so the caller must go by the result.
bool ReadClips(FieldReader& reader, std::vector<AnimationClip>& out) {
    const json& list = reader.json();
    if (!list.is_array() || list.size() > MaxClips) {
        return reader.Fail("an array of at most 1000 clips");
    }
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        AnimationClip clip;
        if (!ReadClip(list[i], reader.where() + "[" + std::to_string(i) + "]", reader.context(), clip)) {
            return false;
        }
        // IndexOf returns the first match, so a second clip of the same name could never be
        // played.
        for (const AnimationClip& earlier : out) {
            if (earlier.name == clip.name) {
                reader.context().Fail(reader.where() + "[" + std::to_string(i) + "]", "clip \"" + clip.name + "\" named twice");
                return false;
            }
        }
        out.push_back(std::move(clip));
    }
    return true;
}

} // namespace platform::ui
