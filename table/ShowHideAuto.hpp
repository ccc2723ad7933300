#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace RozIz::client {

// Draws its object's sprite only while the camera sees it (the renderer's visibility is worked
// out while it is disabled too). Main thread only.
class ShowHideAuto final : public platform::engine::Component, public platform::ui::VisibilityHandler {
public:
    platform::engine::Handle<platform::ui::SpriteRenderer> sr;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Awake() override;
};

} // namespace RozIz::client
