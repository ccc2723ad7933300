#pragma once

#include <string_view>

namespace table::views {

// One of the table's two toast bars, as the toast queue shows it: the table's toast component
// implements it. The text is shown as written (no tags). Main thread only.
class ToastSlot {
public:
    virtual ~ToastSlot() = default;
    virtual void Show(std::string_view text) = 0;
};

} // namespace table::views
