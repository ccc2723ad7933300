/*
 * Pushes the screen box around the rect as the clip, while ContainsLocal tests the rect itself in
 * local space.
 */
#include "platform/ui/RectMask.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/GameObject.hpp"

namespace platform::ui {

void RectMask::Draw(engine::DrawContext& context) { context.PushClip(MappedBounds(context.toScreen(), transform().rect())); }

bool RectMask::ContainsLocal(Vec2 local) const { return transform().rect().Contains(local); }

} // namespace platform::ui
