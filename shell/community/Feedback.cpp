/*
 * Sends the typed text and clears the input when a reply comes. The reply's content is not looked
 * at, so a refusal is thanked like a success.
 */
#include "shell/community/Feedback.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/community/CommunityContext.hpp"

namespace shell::community {

void Feedback::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Feedback>("Feedback")
        .Part("window/feedbackText", &Feedback::feedbackText)
        .Method("ShowFeedBack", &Feedback::ShowFeedBack)
        .Method("SendFeedback", &Feedback::SendFeedback);
}

void Feedback::ShowFeedBack(bool active) {
    OpenWhen(active);
}

void Feedback::SendFeedback() {
    platform::ui::InputField* input = feedbackText.Get();
    auto* server = Server();
    // The null test has to precede the reading of the text. With no server the text stays in the
    // input, ready to be sent again.
    if (input == nullptr || input->text().empty() || server == nullptr) {
        return;
    }
    // The handle lets a late reply find out that the popup is gone.
    server->SendFeedback(input->text(), [self = platform::engine::Handle<Feedback>(*this)](const Kestrum::NodeRef&) {
        Feedback* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (auto* field = live->feedbackText.Get()) {
            field->SetText("");
        }
        Toast(std::string(SentText));
    });
}

} // namespace shell::community
