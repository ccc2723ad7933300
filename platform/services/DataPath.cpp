/*
 * Decides which folder and file names may form a data path.
 */
#include "platform/services/DataPath.hpp"

namespace platform::services {

bool IsPlainName(std::string_view name) {
    static constexpr std::size_t MaxNameBytes = 255;
    // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before
    // it.
    return !name.empty() && name.size() <= MaxNameBytes && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsValid(const DataPath& path) {
    return (path.folder.empty() || IsPlainName(path.folder)) && IsPlainName(path.name);
}

} // namespace platform::services
