#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "table/views/ToastSlot.hpp"

#include <string_view>

namespace RozIz::client {

// One slot of the table's toasts: a bar and its label. The toast queue shows and hides the
// slot; the text is shown as written (a nickname in it reads no tags). Main thread only.
class Toast final : public platform::ui::Controller, public table::views::ToastSlot {
public:
    platform::engine::Handle<platform::ui::Image> image;
    platform::engine::Handle<platform::ui::Text> txt;

    void Show(std::string_view text) override;

protected:
    void OnAwake() override;
};

} // namespace RozIz::client
