/*
 * Collects the errors of one file load and runs the work that has to wait for the whole object
 * tree. ReadCalls works in two stages: it checks the shape of each wired call at once, then defers
 * finding the target, its method and the argument's type. RunDeferred carries out that second
 * stage, so the objects must exist and SetRoots must have been called by then for paths that start
 * with a slash. Problems in either stage go through Fail, and a call that cannot be resolved is
 * never handed on.
 */
#include "platform/ui/LoadContext.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/ObjectPath.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace platform::ui {
namespace {

using json = nlohmann::ordered_json;

// Past this many the rest say nothing new.
constexpr std::size_t MaxErrors = 20;
constexpr std::size_t MaxCalls = 1000;

// The JSON type picks the kind of the argument. Null, arrays and objects are refused, and ok tells
// a refusal from a real value, since the returned Argument alone cannot.
Argument ArgumentOf(const json& value, bool& ok) {
    ok = true;
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bound lies well inside the range of a float, so the narrowing below cannot overflow
        // to infinity.
        if (std::isfinite(number) && std::abs(number) < 1e30) {
            return static_cast<float>(number);
        }
    } else if (value.is_string() && value.get_ref<const std::string&>().size() <= 64 * 1024) {
        return value.get<std::string>();
    }
    ok = false;
    return {};
}

} // namespace

LoadContext::LoadContext(std::string file, const engine::SpriteCatalog& sprites, AudioOutput& audio,
                         const ComponentRegistry& registry, SceneFiles& files)
    : file_(std::move(file)), sprites_(sprites), audio_(audio), registry_(registry), files_(files) {}

void LoadContext::Fail(std::string_view where, std::string_view message) {
    // Messages past the limit are dropped, but failed() stays true because the earlier ones are
    // kept.
    if (errors_.size() < MaxErrors) {
        errors_.push_back(file_ + ": " + std::string(where) + ": " + std::string(message));
    }
}

void LoadContext::RunDeferred() {
    // Deferred work may defer more; run until none is left.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // The work is moved out before it runs because it may call Defer, which can reallocate the
        // queue and would destroy a function still running inside it. The loop goes by index for
        // the same reason.
        auto work = std::move(deferred_[i]);
        work();
    }
    deferred_.clear();
}

engine::GameObject* LoadContext::Find(engine::GameObject& from, std::string_view objectPath) const {
    return path::Find(from, objectPath, roots_);
}

void LoadContext::ReadCalls(const json& calls, std::string where, engine::GameObject& owner, ArgumentKind eventKind,
                            std::function<void(PersistentCall)> add) {
    // A list that is too long is refused as a whole, not cut short.
    if (!calls.is_array() || calls.size() > MaxCalls) {
        Fail(where, std::string("expected an array of calls {\"target\", \"method\", \"arg\"}, got ") +
                        FieldReader::KindOf(calls));
        return;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const json& call = calls[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!call.is_object() || !call.contains("target") || !call["target"].is_string() || !call.contains("method") ||
            !call["method"].is_string()) {
            Fail(at, "expected {\"target\": path, \"method\": name, \"arg\": value}");
            continue;
        }
        for (const auto& [key, value] : call.items()) {
            if (key != "target" && key != "method" && key != "arg" && key != "component") {
                // An unknown key fails the load, yet the call is still read so that its other
                // errors show up in the same run.
                Fail(at, "unknown key \"" + key.substr(0, 64) + "\"");
            }
        }
        const std::string target = call["target"].get<std::string>();
        const std::string method = call["method"].get<std::string>();
        std::string component;
        if (call.contains("component")) {
            if (!call["component"].is_string()) {
                Fail(at, "expected the component's type name as a text");
                continue;
            }
            component = call["component"].get<std::string>();
        }
        // A written null counts as an argument and is refused below; only leaving the key out
        // means no argument.
        bool hasArgument = call.contains("arg");
        bool argumentOk = true;
        const Argument argument = hasArgument ? ArgumentOf(call["arg"], argumentOk) : Argument{};
        if (!argumentOk) {
            Fail(at, "expected the argument to be a bool, a number or a text");
            continue;
        }
        // Everything is captured by value because the JSON and the locals may be gone when this
        // runs. The owner is held by handle since it may be destroyed first, and then the call is
        // dropped without an error. The context itself must outlive the queue.
        Defer([this, handle = engine::Handle<engine::GameObject>(owner), target, method, component, hasArgument, argument,
               eventKind, add, at] {
            engine::GameObject* from = handle.Get();
            if (from == nullptr) {
                return;
            }
            engine::GameObject* object = Find(*from, target);
            if (object == nullptr) {
                Fail(at, "expected an object at \"" + target + "\", found none");
                return;
            }
            const auto found = registry_.FindMethod(*object, method, component);
            if (found.method == nullptr) {
                Fail(at, "expected a component with the operation \"" + method + "\" on \"" + target + "\"");
                return;
            }
            PersistentCall resolved{engine::Handle<engine::Component>(*found.component), method, {}, false,
                                    found.method->invoke};
            if (found.method->kind == ArgumentKind::None) {
                if (hasArgument) {
                    Fail(at, "\"" + method + "\" takes no argument");
                    return;
                }
            } else if (!hasArgument) {
                // Without a written argument the method receives the event's own value when it
                // fires. The kinds must be equal here; only written arguments go through
                // ConvertArgument.
                if (eventKind != found.method->kind) {
                    Fail(at, "\"" + method + "\" needs " + KindName(found.method->kind) + " argument");
                    return;
                }
                resolved.passEventValue = true;
            } else if (!ConvertArgument(argument, found.method->kind, resolved.argument)) {
                Fail(at, "\"" + method + "\" needs " + KindName(found.method->kind) + ", got " +
                             KindName(KindOf(argument)));
                return;
            }
            add(std::move(resolved));
        });
    }
}

} // namespace platform::ui
