/*
 * Reads scene-file values and turns a bad one into a failed load. ReadPrefab looks a name up
 * through the load context's files, while ReadEach gives each array element a reader of its own
 * and passes it to a callback, so the header's colour and sprite readers differ only in that
 * callback.
 */
#include "shell/community/SceneFields.hpp"

#include "platform/ui/LoadContext.hpp"
#include "platform/ui/SceneFiles.hpp"

#include <nlohmann/json.hpp>

namespace shell::community::fields {

bool ReadPrefab(platform::ui::FieldReader& reader, platform::engine::Handle<const platform::engine::GameObject>& out) {
    std::string name;
    if (!reader.Read(name)) {
        return false;
    }
    const auto prefab = reader.context().files().Prefab(name);
    if (prefab.prefab == nullptr) {
        // The name comes from the file, so the message takes at most its first 64 bytes.
        reader.context().Fail(reader.where(), "prefab \"" + name.substr(0, 64) + "\" did not load:\n" + prefab.error);
        return false;
    }
    out = platform::engine::Handle<const platform::engine::GameObject>(*prefab.prefab);
    return true;
}

bool ReadEach(platform::ui::FieldReader& reader, std::size_t count,
              const std::function<bool(platform::ui::FieldReader&, std::size_t)>& read) {
    const auto& value = reader.json();
    if (!value.is_array() || value.size() != count) {
        return reader.Fail("an array of " + std::to_string(count) + " values");
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The place gains the index: the third element of "colors" reports as "colors[2]".
        platform::ui::FieldReader element(value[i], reader.where() + "[" + std::to_string(i) + "]", reader.context());
        // The first failure stops the loop; elements read earlier keep what the callback stored.
        if (!read(element, i)) {
            return false;
        }
    }
    return true;
}

} // namespace shell::community::fields
