#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform::engine {
class GameObject;
}

// Paths between objects as scene files and controllers write them: "a/b" below an object,
// "." the object itself, ".." its parent ("../x" a sibling), "/Root/a" from a root of the scene.
namespace platform::ui::path {

// Null when a step finds nothing or the path is malformed (an empty step).
[[nodiscard]] engine::GameObject* Find(engine::GameObject& from, std::string_view path,
                                       std::span<engine::GameObject* const> roots);

// "Root/a/b" of an object.
[[nodiscard]] std::string Of(const engine::GameObject& object);

} // namespace platform::ui::path
