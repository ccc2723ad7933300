#pragma once

#include <string_view>

namespace shell::pictures {

// Whether an avatar address is a picture of the social network's: a well-formed http or https
// address whose host is facebook.com or a name under it. The host is compared, not the text,
// so "https://evil.example/facebook.png" or "https://facebook.com@evil.example/" is not one.
[[nodiscard]] bool IsFacebookAddress(std::string_view url);

} // namespace shell::pictures
