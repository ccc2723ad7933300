/*
 * Waking switches rich text off before Show hands its text over; both skip an empty label handle.
 */
#include "table/Toast.hpp"

namespace RozIz::client {

void Toast::OnAwake() {
    if (auto* label = txt.Get()) {
        label->SetSupportRichText(false);
    }
}

void Toast::Show(std::string_view text) {
    if (auto* label = txt.Get()) {
        label->SetText(text);
    }
}

} // namespace RozIz::client
