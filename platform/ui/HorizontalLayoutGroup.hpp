#pragma once

#include "platform/ui/LinearLayoutGroup.hpp"

namespace platform::ui {

// Children left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

} // namespace platform::ui
