/*
 * Turns typed declarations about a component class T into type-erased functions stored in a
 * ComponentTypeInfo. Each declaring call wraps a member or setter in a lambda that takes a plain
 * Component, casts it back to T and applies what the FieldReader or the Argument supplies. Field
 * readers return false when their value could not be read, and references are settled later
 * through the LoadContext. The casts are unchecked, so an info's functions must only be given
 * components of its own T.
 */
#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Argument.hpp"
#include "platform/ui/ComponentTypeInfo.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/LoadContext.hpp"
#include "platform/ui/UiEvent.hpp"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform::ui {

// A declaration is enough for the base class check in Part, which needs only T to be complete.
class Controller;

namespace detail {

// "a Button", "an object": what a reference of that type is called in errors.
[[nodiscard]] std::string LabelOf(const LoadContext& context, std::type_index type);

// Const and references are stripped first, so const std::string&, std::string and std::string_view
// all count as String.
template <class P>
constexpr ArgumentKind KindOfParameter() {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<Plain, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_same_v<Plain, int>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<Plain, float>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        return ArgumentKind::String;
    } else {
        // The condition depends on P, so it stops compilation only when this branch is chosen for
        // an unsupported type, not whenever the header is read.
        static_assert(sizeof(P) == 0, "wired methods take nothing, a bool, an int, a float or a text");
    }
}

// Unlike a method's parameter, an event value of another type is allowed: it yields None instead
// of a compile error.
template <class A>
constexpr ArgumentKind KindOfEventValue() {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, int> || std::is_same_v<Plain, float> ||
                  std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        return KindOfParameter<A>();
    } else {
        return ArgumentKind::None;
    }
}

// Only an event with exactly one value has something to pass on; with none, or with two or more,
// the kind is None.
template <class... A>
constexpr ArgumentKind KindOfEvent() {
    if constexpr (sizeof...(A) == 1) {
        return KindOfEventValue<A...>();
    } else {
        return ArgumentKind::None;
    }
}

// The argument must hold the type that KindOfParameter names for P, otherwise std::get throws.
// Texts come back as a view or reference into the argument, so they last no longer than it does.
template <class P>
decltype(auto) ArgumentAs(const Argument& argument) {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<Plain, std::string_view>) {
        return std::string_view(std::get<std::string>(argument));
    } else {
        return std::get<Plain>(argument);
    }
}

// The type of the local that a value is read into before a setter gets it. A string_view owns no
// characters, so a std::string stands in for it; const std::string& becomes std::string as well.
template <class V>
using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<V>, std::string_view>, std::string,
                                  std::remove_cvref_t<V>>;

} // namespace detail

// Declares what scene files may say about a component type T: fields (values set at load),
// references to other objects by path (resolved once the tree exists), events with wired
// calls, operations calls may be wired to, and (for controllers) the parts it finds by path.
template <class T>
class ComponentType {
public:
    // Only a reference is held, so the declarations must be made while the info is still in its
    // registry.
    explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

    // A value read into a member, or handed to a setter.
    template <class C, class V>
        requires(!std::is_function_v<V>)
    ComponentType& Field(std::string name, V C::*member) {
        // C may be a base of T, which lets a type declare inherited members. Member functions also
        // match V C::*, so the constraint above keeps setters out of this overload.
        static_assert(std::is_base_of_v<C, T>);
        // Fields are keyed by name, so declaring the same name again replaces the earlier reader.
        info_.fields[std::move(name)] = [member](engine::Component& component, FieldReader& reader) {
            return reader.Read(static_cast<T&>(component).*member);
        };
        return *this;
    }
    template <class C, class V>
    ComponentType& Field(std::string name, void (C::*setter)(V)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields[std::move(name)] = [setter](engine::Component& component, FieldReader& reader) {
            // Read into a local first, so a failed read never reaches the setter. The local dies
            // after the call: a setter taking a string_view must copy what it wants to keep.
            detail::Stored<V> value{};
            if (!reader.Read(value)) {
                return false;
            }
            (static_cast<T&>(component).*setter)(value);
            return true;
        };
        return *this;
    }
    // One of a set of names.
    template <class C, class E>
    ComponentType& Enum(std::string name, void (C::*setter)(E), const std::vector<std::pair<std::string_view, E>>& names) {
        // Both Enum overloads differ only in how the value is stored, so each hands EnumWith a
        // small function for that step.
        return EnumWith(std::move(name), names, [setter](T& t, E value) { (t.*setter)(value); });
    }
    template <class C, class E>
        requires std::is_enum_v<E>
    ComponentType& Enum(std::string name, E C::*member, const std::vector<std::pair<std::string_view, E>>& names) {
        return EnumWith(std::move(name), names, [member](T& t, E value) { t.*member = value; });
    }
    // A sprite name the catalogue must know, or an audio clip the output must know.
    template <class C>
    ComponentType& Sprite(std::string name, void (C::*setter)(std::string_view)) {
        info_.fields[std::move(name)] = [setter](engine::Component& component, FieldReader& reader) {
            std::string value;
            // ReadSprite does the checking against known names, so the setter runs only with a
            // name that passed.
            if (!reader.ReadSprite(value)) {
                return false;
            }
            (static_cast<T&>(component).*setter)(value);
            return true;
        };
        return *this;
    }
    template <class C>
    ComponentType& Clip(std::string name, void (C::*setter)(std::string_view)) {
        info_.fields[std::move(name)] = [setter](engine::Component& component, FieldReader& reader) {
            std::string value;
            if (!reader.ReadClip(value)) {
                return false;
            }
            (static_cast<T&>(component).*setter)(value);
            return true;
        };
        return *this;
    }
    // A path to an object (U = GameObject) or to a U on an object.
    template <class C, class U>
    ComponentType& Ref(std::string name, void (C::*setter)(U*)) {
        info_.fields[std::move(name)] = [setter](engine::Component& component, FieldReader& reader) {
            std::string path;
            if (!reader.Read(path)) {
                return false;
            }
            LoadContext& context = reader.context();
            // Objects later in the scene may not exist yet, so the lookup waits. The path and the
            // error position are copied because the reader may be gone by then, the owner is held
            // by handle because it may be destroyed first, and the context is captured by
            // reference, so it must outlive its deferred work.
            context.Defer([&context, owner = engine::Handle<T>(static_cast<T&>(component)), path,
                           where = reader.where(), setter] {
                T* live = owner.Get();
                if (live == nullptr) {
                    return;
                }
                // The path is resolved from the object that owns the component.
                engine::GameObject* found = context.Find(live->gameObject(), path);
                if (found == nullptr) {
                    context.Fail(where, "expected an object at \"" + path + "\", found none");
                    return;
                }
                // A GameObject is handed over as found; any other U is a component and has to be
                // fetched from the object.
                if constexpr (std::is_same_v<U, engine::GameObject>) {
                    (live->*setter)(found);
                } else {
                    U* part = found->Get<U>();
                    if (part == nullptr) {
                        context.Fail(where, "expected " + detail::LabelOf(context, typeid(U)) + " on \"" + path + "\"");
                        return;
                    }
                    (live->*setter)(part);
                }
            });
            // True means only that the path was read as text. A target that turns out to be
            // missing is reported later through Fail.
            return true;
        };
        return *this;
    }
    // A list of wired calls added to an event member.
    template <class C, class... A>
    ComponentType& Event(std::string name, UiEvent<A...> C::*member) {
        info_.fields[std::move(name)] = [member](engine::Component& component, FieldReader& reader) {
            // The event's kind goes along so that the calls can be read with knowledge of the
            // value the event carries. Each finished call comes back through the lambda, which
            // drops it when the component no longer exists.
            reader.context().ReadCalls(reader.json(), reader.where(), component.gameObject(), detail::KindOfEvent<A...>(),
                                       [owner = engine::Handle<T>(static_cast<T&>(component)), member](PersistentCall call) {
                                           if (T* live = owner.Get()) {
                                               (static_cast<C&>(*live).*member).AddPersistentCall(std::move(call));
                                           }
                                       });
            // Returned whatever ReadCalls met, so the result says nothing about faulty calls.
            return true;
        };
        return *this;
    }
    // A field read by hand (lists of options, animation states).
    ComponentType& Custom(std::string name, std::function<bool(T&, FieldReader&)> read) {
        // The function is moved into the stored reader, so whatever it captures must stay valid as
        // long as the type is registered.
        info_.fields[std::move(name)] = [read = std::move(read)](engine::Component& component, FieldReader& reader) {
            return read(static_cast<T&>(component), reader);
        };
        return *this;
    }
    // An operation wired calls may name.
    template <class C, class... P>
    ComponentType& Method(std::string name, void (C::*method)(P...)) {
        static_assert(sizeof...(P) <= 1, "wired methods take at most one argument");
        MethodInfo info;
        // For a method taking a float, the kind becomes Float and invoke fetches the float from
        // the argument: 0.5 arrives as method(0.5f). The kind and the std::get come from the same
        // P, so they must be changed together.
        if constexpr (sizeof...(P) == 1) {
            info.kind = detail::KindOfParameter<P...>();
            info.invoke = [method](engine::Component& component, const Argument& argument) {
                (static_cast<T&>(component).*method)(detail::ArgumentAs<P...>(argument));
            };
        } else {
            // Without a parameter the kind keeps its default and the argument is ignored.
            info.invoke = [method](engine::Component& component, const Argument&) { (static_cast<T&>(component).*method)(); };
        }
        info_.methods[std::move(name)] = std::move(info);
        return *this;
    }
    // A part of a controller: the object (U = GameObject) or a U on the object at path.
    template <class U>
    ComponentType& Part(std::string path, engine::Handle<U> T::*member) {
        static_assert(std::is_base_of_v<Controller, T>, "parts are bound by Controller when it wakes");
        PartInfo part;
        part.path = std::move(path);
        part.type = typeid(U);
        // Kept apart from bind so that BindParts can test the object and word an error before
        // anything is written to the controller.
        part.fits = [](const engine::GameObject& object) {
            if constexpr (std::is_same_v<U, engine::GameObject>) {
                return true;
            } else {
                return object.Get<U>() != nullptr;
            }
        };
        part.bind = [member](engine::Component& component, engine::GameObject* object) {
            // Starts empty and is assigned in every case, so a null object clears the member
            // instead of leaving it as it was.
            engine::Handle<U> handle;
            if constexpr (std::is_same_v<U, engine::GameObject>) {
                if (object != nullptr) {
                    handle = engine::Handle<U>(*object);
                }
            } else {
                if (U* found = object != nullptr ? object->Get<U>() : nullptr) {
                    handle = engine::Handle<U>(*found);
                }
            }
            static_cast<T&>(component).*member = handle;
        };
        // Parts form a list, not a map: two members may name the same path, and each gets its own
        // handle.
        info_.parts.push_back(std::move(part));
        return *this;
    }
    ComponentType& Modifier() {
        info_.modifier = true;
        return *this;
    }

private:
    template <class E, class Apply>
    ComponentType& EnumWith(std::string name, const std::vector<std::pair<std::string_view, E>>& names, Apply apply) {
        // Values are held as int so that ReadEnum can work on one table type for every enum. The
        // names stay views, so their characters must live as long as the registration, as string
        // literals do.
        std::vector<std::pair<std::string_view, int>> table;
        for (const auto& [text, value] : names) {
            table.emplace_back(text, static_cast<int>(value));
        }
        // The table is captured by copy, since the caller's list may be a temporary that ends with
        // the declaration.
        info_.fields[std::move(name)] = [table, apply](engine::Component& component, FieldReader& reader) {
            int value = 0;
            if (!reader.ReadEnum(value, table)) {
                return false;
            }
            // Reached only when ReadEnum accepted the text, so the int being cast back is one the
            // table was built from.
            apply(static_cast<T&>(component), static_cast<E>(value));
            return true;
        };
        return *this;
    }

    ComponentTypeInfo& info_;
};

} // namespace platform::ui
