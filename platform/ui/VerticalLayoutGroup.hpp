#pragma once

#include "platform/ui/LinearLayoutGroup.hpp"

namespace platform::ui {

// Children top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace platform::ui
