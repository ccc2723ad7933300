/*
 * Fills images with sprites, either by name from the engine's catalogue or from a picture fetched
 * by address. LoadAvatarFromUrl sorts the server's text into one of these ways; the built-in ones
 * finish within the call, while an address starts a routine that can span frames. That routine
 * holds the image by handle, waits for TextureCache and registers the result in the catalogue
 * under the address's hash.
 */
#include "shell/pictures/ImageLoader.hpp"

#include "messaging/json/NumberText.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/pictures/FacebookAddress.hpp"
#include "shell/pictures/TextureCache.hpp"

#include <limits>
#include <optional>
#include <utility>

namespace shell::pictures {
namespace {

using platform::services::Picture;

constexpr int BuiltinAvatars = 8;
constexpr int FirstAvatarNumber = 6;

// Parsed as 64 bits and then range-checked, so "3000000000" gives nothing instead of wrapping when
// narrowed to int.
std::optional<int> WholeNumber(std::string_view text) {
    const auto parsed = Kestrum::NumberText::ParseInt64(text);
    if (parsed.status != Kestrum::NumberText::ParseStatus::Ok || parsed.value < std::numeric_limits<int>::min() ||
        parsed.value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(parsed.value);
}

// Shows name, or fallback when the catalogue has no sprite of that name.
void ShowBuiltin(platform::ui::Image& img, const std::string& name, std::string_view fallback) {
    img.SetSprite(img.engine().sprites().Contains(name) ? std::string_view(name) : fallback);
}

// The catalogue's sprite of a cache file, made on its first picture.
std::string SpriteOf(platform::engine::Engine& engine, std::string_view url, const Picture& picture) {
    std::string name = std::string(ImageLoader::SpritePrefix) + std::to_string(TextureCache::GetStableHashCode(url));
    // A texture is created only for a name not yet in the catalogue; for a known one the newly
    // decoded pixels go unused.
    if (!engine.sprites().Contains(name)) {
        platform::engine::Sprite sprite;
        sprite.texture = engine.backend().CreateTexture(picture.width, picture.height, picture.rgba);
        sprite.size = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
        engine.sprites().Put(name, sprite);
    }
    return name;
}

} // namespace

void ImageLoader::Register(platform::ui::ComponentRegistry& registry) { registry.Register<ImageLoader>("ImageLoader"); }

void ImageLoader::LoadAvatarFromUrl(platform::ui::Image& img, std::string_view url) {
    if (url.empty()) {
        LoadDefaultAvatar(img, 0);
    } else if (IsFacebookAddress(url)) {
        // The routine gets its own copy of the text, since the view may be gone before it
        // finishes.
        StartRoutine(LoadImageFromUrl(img, std::string(url)));
    } else if (const auto avatar = WholeNumber(url)) {
        LoadDefaultAvatar(img, *avatar);
    }
}

void ImageLoader::LoadDefaultAvatar(platform::ui::Image& img, int avatar) {
    // Number 9 gives 9 % 8 + 6 = 7, so img_avatar_7; -3 gives -3 + 6 = 3, and img_avatar_3 falls
    // back to DefaultAvatar if the catalogue lacks it.
    ShowBuiltin(img, std::string(AvatarPrefix) + std::to_string(avatar % BuiltinAvatars + FirstAvatarNumber),
                DefaultAvatar);
}

void ImageLoader::LoadDHImage(platform::ui::Image& img, int titleId) {
    ShowBuiltin(img, std::string(TitlePrefix) + std::to_string(titleId), DefaultTitle);
}

platform::engine::Routine ImageLoader::LoadImageFromUrl(platform::ui::Image& img, std::string url) {
    // This is a plain function, not a coroutine: the reference becomes a handle during the call
    // itself, so the routine never relies on the caller's reference.
    return ShowPicture(platform::engine::Handle<platform::ui::Image>(img), std::move(url));
}

platform::engine::Routine ImageLoader::ShowPicture(platform::engine::Handle<platform::ui::Image> img, std::string url) {
    platform::ui::Image* image = img.Get();
    if (image == nullptr) {
        co_return;
    }
    platform::engine::Engine& engine = image->engine();
    const auto* context = shell::context::ScreenContext::Of(engine);
    if (context == nullptr) {
        platform::log::Debug("ImageLoader: no screen context, so no pictures from addresses");
        co_return;
    }
    platform::services::Services& services = context->services();
    if (!services.reachability.IsReachable()) {
        platform::log::Debug(NoConnection);
        co_return;
    }
    std::optional<Picture> picture;
    co_await TextureCache::GetTexture(services, url,
                                      [&picture](std::optional<Picture> delivered) { picture = std::move(delivered); });
    // Looked up again because the image may have been destroyed during the wait; the pointer taken
    // above must not be used past it.
    image = img.Get();
    if (picture && image != nullptr) {
        image->SetSprite(SpriteOf(engine, url, *picture));
    }
}

} // namespace shell::pictures
