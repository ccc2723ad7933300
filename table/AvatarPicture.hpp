#pragma once

#include <string_view>

namespace platform::ui {
class Image;
}

namespace table {

// Shows a player's avatar as the shell's picture loader does for the built-in pictures: an
// empty text or a whole number n shows "img_avatar_" followed by (n mod 8) + 6, the sign of n
// kept, or "img_avatar_6" when the catalogue has no such sprite. Any other text (a picture's
// address) leaves the image as it is; downloaded pictures are the picture loader's.
void ShowAvatar(platform::ui::Image& image, std::string_view avatar);

} // namespace table
