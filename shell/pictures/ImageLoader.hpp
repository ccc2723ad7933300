#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Image.hpp"

#include <string>
#include <string_view>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::pictures {

// Puts players' avatars, title badges and pictures from addresses into images. Built-in
// pictures are the sprite catalogue's avatars "img_avatar_<n>" (the art's avatar folder,
// img_avatar_6 to img_avatar_13) and title badges "dh_<id>" (dh_0 to dh_9); pictures from
// addresses come through TextureCache and become catalogue sprites named "download/<hash>",
// made once per cache file and kept for the run.
//
// One loader lives across scene changes: the first to wake takes `instance`; a later copy
// destroys itself. It takes the platform services from the engine's ScreenContext. Main
// thread only.
class ImageLoader final : public platform::engine::Component {
public:
    static inline platform::engine::InstanceSlot<ImageLoader> instance;

    static constexpr std::string_view AvatarPrefix = "img_avatar_";
    static constexpr std::string_view DefaultAvatar = "img_avatar_6";
    static constexpr std::string_view TitlePrefix = "dh_";
    static constexpr std::string_view DefaultTitle = "dh_0";
    static constexpr std::string_view SpritePrefix = "download/";
    // The debug line of a picture asked for while the device has no network.
    static constexpr std::string_view NoConnection = "No Connection Internet";

    // The scene-file type "ImageLoader" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    // An avatar by what the server says: empty shows avatar 0; an address on facebook.com
    // (IsFacebookAddress) starts LoadImageFromUrl on this loader; a whole number n (int
    // range, white space and sign allowed) shows avatar n; anything else leaves img as it is.
    void LoadAvatarFromUrl(platform::ui::Image& img, std::string_view url);
    // "img_avatar_" + (n mod 8 + 6), the remainder taking the sign of n; img_avatar_6 when the
    // catalogue has no such sprite. 0..7 give img_avatar_6..img_avatar_13.
    void LoadDefaultAvatar(platform::ui::Image& img, int avatar);
    // "dh_" + titleId, or dh_0 when the catalogue has no such sprite.
    void LoadDHImage(platform::ui::Image& img, int titleId);

    // The picture routine, for the caller to start on a component of its own (it ends with
    // that component). Offline, it logs NoConnection and leaves img as it is, cached file or
    // not; else it runs TextureCache::GetTexture and puts the picture into img when one comes
    // and img still exists. Without a ScreenContext it logs and does nothing.
    [[nodiscard]] static platform::engine::Routine LoadImageFromUrl(platform::ui::Image& img, std::string url);

protected:
    void Awake() override { instance.ClaimPersistent(*this); }

private:
    static platform::engine::Routine ShowPicture(platform::engine::Handle<platform::ui::Image> img, std::string url);
};

} // namespace shell::pictures
