#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <string_view>

namespace platform::ui {
class ComponentRegistry;
class InputField;
} // namespace platform::ui

namespace shell::community {

// The feedback popup: a free text sent to the server ("feedback"). An empty text sends nothing;
// any reply empties the input and thanks the player with a toast. Main thread only.
class Feedback final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<Feedback> instance;

    static constexpr std::string_view SentText = "Phản hồi của bạn đã được gửi";

    // The scene-file type "Feedback": part "window/feedbackText"; operations "ShowFeedBack"
    // (bool) and "SendFeedback".
    static void Register(platform::ui::ComponentRegistry& registry);

    void Show(bool active) override { ShowFeedBack(active); }
    void ShowFeedBack(bool active);
    void SendFeedback();

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    platform::engine::Handle<platform::ui::InputField> feedbackText;
};

} // namespace shell::community
