#include "shell/widgets/HideMe.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/ComponentRegistry.hpp"

namespace shell::widgets {

void HideMe::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<HideMe>("HideMe").Field("waitFor", &HideMe::waitFor).Method("HideMeNow", &HideMe::HideMeNow);
}

void HideMe::HideMeNow() {
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

// The timer ends with this component, so it never calls a destroyed one.
void HideMe::OnEnable() {
    Invoke("HideMeNow", waitFor, [this] { HideMeNow(); });
}

} // namespace shell::widgets
