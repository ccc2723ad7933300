/*
 * Adds custom loaders to a component type, each a lambda that captures a pointer to the member it
 * fills and runs with a field reader for one component. Sprite and clip names are checked against
 * the load context and stored at once. Object paths can't be resolved until the tree exists, so
 * RefArray and RefList check only the count and hand the paths to detail::ResolveLater, which
 * fills the handles in a deferred step. A list loader that returns false has not touched its
 * member.
 */
#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/AudioOutput.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/ComponentType.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/LoadContext.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

// Scene-file fields the table's components declare beyond the toolkit's own: lists of objects
// by path (the seats, the help rows), lists of sprite names (the per-room guns) and clip names
// held in plain members (the sound manager's fifteen effects). Each fails the load with the
// entry's place and what was expected, like the toolkit's fields.
namespace table::scene {

// Upper bound for the lists whose length the scene file decides; RefArray doesn't use it, because
// N fixes its length.
inline constexpr std::size_t MaxListEntries = 1000;

namespace detail {

// Resolves paths[i] into slot(i) once the tree exists; U = GameObject takes the object itself.
template <class T, class U, class Slot>
void ResolveLater(platform::ui::FieldReader& reader, T& component, std::vector<std::string> paths, Slot slot) {
    platform::ui::LoadContext& context = reader.context();
    // The deferred work runs after this call has returned, so the closure owns the paths and the
    // place text and reaches the component through a handle. The context is captured by reference
    // and has to live until that work has run.
    context.Defer([&context, owner = platform::engine::Handle<T>(component), paths = std::move(paths),
                   where = reader.where(), slot] {
        T* live = owner.Get();
        // The component may be gone by the time the deferred step runs, and then there is no slot
        // left to fill.
        if (live == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // The index counts from 0, so the second path of a field is reported with "[1]" after
            // the field's place.
            const std::string at = where + "[" + std::to_string(i) + "]";
            platform::engine::GameObject* found = context.Find(live->gameObject(), paths[i]);
            if (found == nullptr) {
                // The message quotes at most 256 bytes of the path, so an overlong entry can't
                // flood it. The loop then goes on, so later entries are still resolved and can
                // report their own failures.
                context.Fail(at, "expected an object at \"" + paths[i].substr(0, 256) + "\", found none");
                continue;
            }
            // The object itself is not one of its components, so it is stored directly; the
            // compile-time test keeps Get from being instantiated for GameObject.
            if constexpr (std::is_same_v<U, platform::engine::GameObject>) {
                slot(*live, i) = platform::engine::Handle<U>(*found);
            } else if (U* part = found->Get<U>()) {
                slot(*live, i) = platform::engine::Handle<U>(*part);
            } else {
                context.Fail(
                    at, "expected " + context.registry().Label(typeid(U)) + " on \"" + paths[i].substr(0, 256) + "\"");
            }
        }
    });
}

} // namespace detail

// Exactly N paths, in order.
template <class T, class U, std::size_t N>
platform::ui::ComponentType<T>& RefArray(platform::ui::ComponentType<T>& type, std::string name,
                                         std::array<platform::engine::Handle<U>, N> T::*member) {
    return type.Custom(std::move(name), [member](T& component, platform::ui::FieldReader& reader) {
        std::vector<std::string> paths;
        if (!reader.Read(paths)) {
            return false;
        }
        // Too few paths fail as well as too many: with N = 4, both three and five are refused.
        // Past this check each index the deferred step uses lies inside the array.
        if (paths.size() != N) {
            return reader.Fail("an array of " + std::to_string(N) + " paths");
        }
        detail::ResolveLater<T, U>(
            reader, component,
            std::move(paths), [member](T & live, std::size_t i) -> auto& { return (live.*member)[i]; });
        return true;
    });
}

// Any number of paths (up to MaxListEntries), in order.
template <class T, class U>
platform::ui::ComponentType<T>& RefList(platform::ui::ComponentType<T>& type, std::string name,
                                        std::vector<platform::engine::Handle<U>> T::*member) {
    return type.Custom(std::move(name), [member](T& component, platform::ui::FieldReader& reader) {
        std::vector<std::string> paths;
        if (!reader.Read(paths)) {
            return false;
        }
        if (paths.size() > MaxListEntries) {
            return reader.Fail("an array of at most " + std::to_string(MaxListEntries) + " paths");
        }
        (component.*member).assign(paths.size(), {});
        // The list was just sized with empty handles, one for each path, so slot(i) stays in range
        // as long as nothing shortens the list before the deferred step. An entry that can't be
        // resolved keeps its empty handle, and the others keep their index.
        detail::ResolveLater<T, U>(
            reader, component,
            std::move(paths), [member](T & live, std::size_t i) -> auto& { return (live.*member)[i]; });
        return true;
    });
}

// Sprite names the catalogue knows, in order.
template <class T>
platform::ui::ComponentType<T>& SpriteList(platform::ui::ComponentType<T>& type, std::string name,
                                           std::vector<std::string> T::*member) {
    return type.Custom(std::move(name), [member](T& component, platform::ui::FieldReader& reader) {
        std::vector<std::string> names;
        if (!reader.Read(names)) {
            return false;
        }
        if (names.size() > MaxListEntries) {
            return reader.Fail("an array of at most " + std::to_string(MaxListEntries) + " sprite names");
        }
        // One unknown name refuses the whole list before the member is assigned, so the component
        // keeps its earlier value. An empty list passes.
        for (const std::string& sprite : names) {
            if (!reader.context().sprites().Contains(sprite)) {
                return reader.Fail("known sprites, not \"" + sprite.substr(0, 64) + "\"");
            }
        }
        component.*member = std::move(names);
        return true;
    });
}

// One clip name the audio output knows ("" for none).
template <class T>
platform::ui::ComponentType<T>& ClipField(platform::ui::ComponentType<T>& type, std::string name,
                                          std::string T::*member) {
    return type.Custom(std::move(name), [member](T& component, platform::ui::FieldReader& reader) {
        return reader.ReadClip(component.*member);
    });
}

// Clip names the audio output knows, in order.
template <class T>
platform::ui::ComponentType<T>& ClipList(platform::ui::ComponentType<T>& type, std::string name,
                                         std::vector<std::string> T::*member) {
    return type.Custom(std::move(name), [member](T& component, platform::ui::FieldReader& reader) {
        std::vector<std::string> names;
        if (!reader.Read(names)) {
            return false;
        }
        if (names.size() > MaxListEntries) {
            return reader.Fail("an array of at most " + std::to_string(MaxListEntries) + " clip names");
        }
        // Each entry has to pass HasClip; no exception is made here for an empty name. As with
        // sprites, the member is assigned only after the last check.
        for (const std::string& clip : names) {
            if (!reader.context().audio().HasClip(clip)) {
                return reader.Fail("known audio clips, not \"" + clip.substr(0, 64) + "\"");
            }
        }
        component.*member = std::move(names);
        return true;
    });
}

} // namespace table::scene
