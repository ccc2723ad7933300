#pragma once

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "shell/layout/ScreenLayout.hpp"

#include <optional>
#include <vector>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::layout {

namespace detail {
template <class>
struct MemberOwner;
template <class Owner, class Value>
struct MemberOwner<Value Owner::*> {
    using type = Owner;
};
} // namespace detail

// The base of the screens' layout components: it picks one of three layouts by the screen's
// aspect ratio (LayoutFor) and lets a derived screen scale and move its panels for it. It
// applies the layout when it wakes and again whenever the window's aspect moves it into
// another class (a resize, checked when it is enabled and every frame), so a phone turned or
// a window dragged wider shows the right layout.
//
// The layout steps below remember what the scene set for each value they change the first
// time they change it; applying a layout first puts every remembered value back, so a layout
// starts from the scene as designed and "unchanged" in a layout means the scene's value,
// whatever layout came before. A target that is not set is skipped. Positions are anchored
// positions in canvas units. Main thread only.
class Responsive : public platform::engine::Component {
public:
    Responsive() = default;
    // A copy (Instantiate) keeps the settings, not what the original changed.
    Responsive(const Responsive& other) : Component(other) {}
    Responsive& operator=(const Responsive&) = delete;

    // The scene-file type "Responsive", whose layouts do nothing.
    static void Register(platform::ui::ComponentRegistry& registry);

    // Puts back what the layouts changed, then runs the layout operation of the screen's
    // current aspect.
    virtual void Init();
    virtual void Screen169() {}
    virtual void Screen189() {}
    virtual void Screen219() {}

    // The layout applied last; none before the component woke.
    [[nodiscard]] std::optional<ScreenLayout> appliedLayout() const { return applied_; }

    // The setter scene files use for a target setting: Member is a Handle<GameObject> of the
    // derived type (`.Ref("content", &LobbyResponsive::SetTarget<&LobbyResponsive::content>)`).
    template <auto Member>
    void SetTarget(platform::engine::GameObject* object) {
        using Owner = typename detail::MemberOwner<decltype(Member)>::type;
        static_cast<Owner&>(*this).*Member = object != nullptr
                                                 ? platform::engine::Handle<platform::engine::GameObject>(*object)
                                                 : platform::engine::Handle<platform::engine::GameObject>();
    }

protected:
    using Target = platform::engine::Handle<platform::engine::GameObject>;

    void Awake() override { Init(); }
    void OnEnable() override { FollowScreen(); }
    void Update() override { FollowScreen(); }

    // A two-component scale: x and y, and a depth scale of 0.
    void SetScale(const Target& target, float x, float y) { SetScale(target, platform::engine::Vec3{x, y, 0.0F}); }
    void SetScale(const Target& target, platform::engine::Vec3 scale);
    void SetUniformScale(const Target& target, float scale) { SetScale(target, {scale, scale, scale}); }
    void SetAnchoredPosition(const Target& target, platform::engine::Vec2 position);

    // Points copied targets at the copied tree (a derived type's OnCloned).
    template <class... Targets>
    static void Remap(const platform::engine::CloneMap& copies, Targets&... targets) {
        ((targets = copies.Remap(targets)), ...);
    }

private:
    // What the scene set for the values the layouts changed.
    struct SceneValues {
        Target object;
        std::optional<platform::engine::Vec3> scale;
        std::optional<platform::engine::Vec2> anchoredPosition;
    };

    void FollowScreen();
    SceneValues& Remembered(platform::engine::GameObject& object);
    void RestoreScene();

    std::vector<SceneValues> sceneValues_;
    std::optional<ScreenLayout> applied_;
};

} // namespace shell::layout
