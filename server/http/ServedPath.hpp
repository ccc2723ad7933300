#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::http {

// The names of a request path the file server may look up: "/" followed by 1 to 8 names of
// "A-Z a-z 0-9 . _ -", each not starting with ".", 255 bytes at most in all. So never "..",
// a hidden file, an empty name ("//x", "x/") or anything a shell or a log would read
// specially. Nothing for any other path.
[[nodiscard]] std::optional<std::vector<std::string>> ServedPath(std::string_view requestPath);

} // namespace server::http
