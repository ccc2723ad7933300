#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/EventHandlers.hpp"

#include <cstdint>

namespace platform::ui {
class ComponentRegistry;
class Image;
} // namespace platform::ui

namespace shell::community {

// One cell of the profile's avatar page: a built-in avatar and its number. A tap chooses it
// in the profile above it (Profile::ChooseAvatar), only while the lobby's controller exists
// (at a table or in a slot screen taps do nothing). Main thread only.
class UpdateAvatar final : public platform::ui::Controller, public platform::ui::PointerClickHandler {
public:
    // The scene-file type "UpdateAvatar": part "avatar".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::int32_t avatarId = 0;

    // The number and its picture (ImageLoader::LoadAvatarFromUrl of its decimal text).
    void SetInfo(std::int32_t id);

    void OnPointerClick(const platform::ui::PointerEventData& data) override;

private:
    platform::engine::Handle<platform::ui::Image> avatar;
};

} // namespace shell::community
