/*
 * Chooses a layout from the screen's pixel size and applies it through virtual methods that
 * derived screens override. Those methods change objects through the setters here, which store the
 * scene's value before the first change; Init restores the stored values before each layout. The
 * frame check calls Init again only when the layout class differs.
 */
#include "shell/layout/Responsive.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/ComponentRegistry.hpp"

#include <algorithm>

namespace shell::layout {
namespace {

ScreenLayout CurrentLayout(platform::engine::Engine& engine) {
    const auto& application = engine.application();
    return LayoutFor(application.screenWidth(), application.screenHeight());
}

} // namespace

void Responsive::Register(platform::ui::ComponentRegistry& registry) { registry.Register<Responsive>("Responsive"); }

void Responsive::Init() {
    RestoreScene();
    applied_ = CurrentLayout(engine());
    switch (*applied_) {
    case ScreenLayout::Screen169:
        Screen169();
        break;
    case ScreenLayout::Screen189:
        Screen189();
        break;
    case ScreenLayout::Screen219:
        Screen219();
        break;
    }
}

void Responsive::FollowScreen() {
    // Empty until Init has run, so this check cannot apply a layout ahead of the first Init. A
    // resize within one class, such as 1920 x 1080 to 1280 x 720, changes nothing.
    if (applied_ && *applied_ != CurrentLayout(engine())) {
        Init();
    }
}

void Responsive::SetScale(const Target& target, platform::engine::Vec3 scale) {
    if (platform::engine::GameObject* object = target.Get()) {
        SceneValues& values = Remembered(*object);
        // Only the first change stores the value; a later one would store a layout's own scale as
        // the scene's.
        if (!values.scale) {
            values.scale = object->transform().localScale();
        }
        object->transform().SetLocalScale(scale);
    }
}

void Responsive::SetAnchoredPosition(const Target& target, platform::engine::Vec2 position) {
    if (platform::engine::GameObject* object = target.Get()) {
        SceneValues& values = Remembered(*object);
        if (!values.anchoredPosition) {
            values.anchoredPosition = object->transform().anchoredPosition();
        }
        object->transform().SetAnchoredPosition(position);
    }
}

Responsive::SceneValues& Responsive::Remembered(platform::engine::GameObject& object) {
    const auto found = std::find_if(sceneValues_.begin(), sceneValues_.end(),
                                    [&object](const SceneValues& values) { return values.object.Get() == &object; });
    if (found != sceneValues_.end()) {
        return *found;
    }
    // The reference is good only until the next entry is added, since the vector may move its
    // elements; the setters use it at once.
    return sceneValues_.emplace_back(SceneValues{.object = Target(object), .scale = {}, .anchoredPosition = {}});
}

void Responsive::RestoreScene() {
    for (const SceneValues& values : sceneValues_) {
        platform::engine::GameObject* object = values.object.Get();
        // The object is gone; its entry stays in the list and is skipped.
        if (object == nullptr) {
            continue;
        }
        if (values.scale) {
            object->transform().SetLocalScale(*values.scale);
        }
        if (values.anchoredPosition) {
            object->transform().SetAnchoredPosition(*values.anchoredPosition);
        }
    }
}

} // namespace shell::layout
