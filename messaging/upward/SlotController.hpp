#pragma once

namespace messaging::upward {

// The first slot screen, registered in Instance<SlotController> while the scene "Slot" lives;
// the settings popup's music switch calls it. Main thread only.
class SlotController {
public:
    virtual ~SlotController() = default;

    // Stops the background music when music is off, else plays it from the start.
    virtual void ChangeBgSound() = 0;
};

} // namespace messaging::upward
