// UIController: its life, the alerts, the toast, loading and progress, links and sounds.
#include "shell/popups/UIController.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/LinkOpener.hpp"
#include "platform/ui/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/widgets/LoadingIcon.hpp"

#include <utility>

namespace shell::popups {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using Upward = messaging::upward::Instance<messaging::upward::UIController>;

// Drives the feedback windows that lie over every screen: alerts, toast, loading, progress and
// outgoing links. OnAwake claims the single instance and turns panel handles into PopupWindow
// objects, so it has to run before a popup opens. An alert's path is a loop: ShowSequenceMsg fills
// listMsg, Alert shows the front entry, HideAlert removes it and a timer brings the next. The
// toast is a chain of two tweens, with toastShowing_ held from the start of the first to the end
// of the second. The links given to GoToLink, ShowFanPage and OpenUrl all pass through OpenLink.
PopupWindow WindowOf(const Handle<GameObject>& panel) {
    GameObject* live = panel.Get();
    // A handle with nothing behind it gives a default-constructed window, so every window member
    // is assigned whether or not the prefab has the panel.
    return live != nullptr ? PopupWindow(*live) : PopupWindow();
}

} // namespace

// Built on each call from the currency word, and shared by the confirm dialog and the out-of-money
// popup so that both say the same.
std::string UIController::OutOfMoneyText() {
    return "Bạn đã hết " + RozIz::client::CPlayer::MONEY + ", nạp thêm để tiếp tục săn cá nhé";
}

void UIController::OnAwake() {
    // A copy that loses the claim leaves here, before it can register itself with the messaging
    // layer in place of the first instance.
    if (!instance.ClaimPersistent(*this)) {
        return;
    }
    Upward::Register(Shared<messaging::upward::UIController>());
    // The audio source is optional: without one the handle stays empty and BtnClick plays nothing.
    if (auto* source = gameObject().Get<platform::ui::AudioSource>()) {
        audioSource = Handle<platform::ui::AudioSource>(*source);
    }
    // The windows are built from the panel handles as they are now. The handles must be filled
    // before this point, and a panel assigned later would not reach its window.
    alert_ = WindowOf(alertPanel);
    alertLink_ = WindowOf(alertPanelLink);
    confirm_ = WindowOf(confirmPanel);
    settings_ = WindowOf(settingPanel);
    outOfMoney_ = WindowOf(outOfMoneyPanel);
    popups_.AddBelow(gameObject());
}

void UIController::Start() {
    if (auto* close = btnCloseAlert.Get()) {
        // The listener holds a handle instead of a bare pointer, so a click that comes after this
        // object is gone finds null and does nothing.
        close->onClick.AddListener([self = Handle<UIController>(*this)] {
            if (UIController* live = self.Get()) {
                live->HideAlert();
            }
        });
    }
}

void UIController::Update() { StepIdleTimer(); }

void UIController::OnDestroy() { Upward::Unregister(this); }

void UIController::ShowPopup(std::string_view name) { popups_.Show(name, true); }

void UIController::HidePopup(std::string_view name) { popups_.Show(name, false); }

// The text goes in before the window opens, so the previous message is not shown first. Setting
// alertShown_ allows exactly one later HideAlert to advance the queue.
void UIController::Alert(const std::string& text, bool center) {
    if (auto* label = alertText.Get()) {
        label->SetText(text);
        label->SetAlignment(center ? platform::ui::TextAnchor::MiddleCenter : platform::ui::TextAnchor::MiddleLeft);
    }
    alert_.Open();
    alertShown_ = true;
}

// This window has its own panel and text. It touches neither listMsg nor alertShown_, so it can
// open without disturbing a running sequence of alerts.
void UIController::AlertWithLink(const std::string& text, const std::string& url) {
    if (auto* label = alertLinkText.Get()) {
        label->SetText(text);
    }
    linkAlert = url;
    alertLink_.Open();
}

void UIController::GoToLink() {
    // With no address stored there is nothing to open, and the window is left as it is;
    // HideAlertWithLink still closes it.
    if (linkAlert.empty()) {
        return;
    }
    OpenLink(linkAlert);
    alertLink_.Close();
}

void UIController::HideAlertWithLink() { alertLink_.Close(); }

void UIController::ShowSequenceMsg(std::vector<std::string> messages) {
    // The old queue is dropped even when the new list is empty. In that case no alert opens, and
    // one already on screen stays until it is closed.
    listMsg = std::move(messages);
    if (!listMsg.empty()) {
        Alert(listMsg.front(), true);
    }
}

void UIController::HideAlert() {
    alert_.Close();
    // A second tap while the window animates its close dismisses nothing new: the queue
    // moves on once per alert shown, so no message goes by unseen.
    if (!std::exchange(alertShown_, false) || listMsg.empty()) {
        return;
    }
    // The shown entry leaves the queue at its dismissal, not when the next one appears. With {A,
    // B}, closing A leaves {B}, B shows 0.5 s later, and closing B empties the queue and starts no
    // timer.
    listMsg.erase(listMsg.begin());
    if (!listMsg.empty()) {
        Invoke("ShowNextMessage", SequenceGapSeconds, [this] { ShowNextMessage(); });
    }
}

// The queue may have been replaced or emptied during the gap.
void UIController::ShowNextMessage() {
    if (!listMsg.empty()) {
        Alert(listMsg.front(), true);
    }
}

void UIController::ShowToast(const std::string& txt, float seconds) {
    // The text is set before the check for a running toast, so a call made during one still
    // changes the words. Its seconds are ignored then, as the running tween already carries the
    // first call's value.
    if (auto* label = toastText.Get()) {
        label->SetText(txt);
    }
    GameObject* panel = toastPanel.Get();
    if (panel == nullptr || toastShowing_) {
        return;
    }
    // It starts just above the top edge of the screen (its parent's rect, the canvas) and
    // comes down by its own height.
    auto& rect = panel->transform();
    const float height = rect.rect().height;
    const GameObject* parent = panel->parent();
    // With a centred anchor and pivot, a toast 100 high under a parent 1080 high starts at 50 +
    // 540 = 590. It slides to 490, where its top edge meets the parent's top edge at 540. Without
    // a parent, only half its own height counts.
    const float firstY = height / 2.0f + (parent != nullptr ? parent->transform().rect().height / 2.0f : 0.0f);
    rect.SetAnchoredPosition({0.0f, firstY});
    // Set before the tween starts and cleared only when the slide out ends, so two slides never
    // pull at the same panel.
    toastShowing_ = true;
    engine()
        .tweens()
        .AnchorMoveY(*panel, firstY - height, ToastSlideSeconds)
        .OnComplete([self = Handle<UIController>(*this), firstY, seconds] {
            // The hold time and start position travel in the closure, so the slide out returns to
            // the very height the slide in began from.
            if (UIController* live = self.Get()) {
                live->SlideToastOut(firstY, seconds);
            }
        });
}

void UIController::SlideToastOut(float firstY, float holdSeconds) {
    GameObject* panel = toastPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // The delay is the time the toast stays readable; the slide back up begins only after it.
    engine()
        .tweens()
        .AnchorMoveY(*panel, firstY, ToastSlideSeconds)
        .SetDelay(holdSeconds)
        .OnComplete([self = Handle<UIController>(*this)] {
            if (UIController* live = self.Get()) {
                live->toastShowing_ = false;
            }
        });
}

void UIController::JackpotSlot(const std::string& text) {
    // The text is captured by value because the caller's string may be gone when the timer fires.
    // If another toast is showing by then, ShowToast only swaps the words and keeps that toast's
    // duration.
    Invoke("JackpotSlot", JackpotDelaySeconds, [this, text] { ShowToast(text, JackpotToastSeconds); });
}

void UIController::ShowLoading() {
    // The panel is activated first because the spinner sits on its child, which cannot be active
    // in the scene while its parent is off.
    if (auto* panel = loadingIcon.Get()) {
        panel->SetActive(true);
    }
    if (auto* spinner = loadingSpinner.Get()) {
        spinner->Show();
    }
}

void UIController::HideLoading() {
    // Only the spinner is told. The panel is not switched off here, since the spinner closes it
    // when its own time runs out.
    if (auto* spinner = loadingSpinner.Get()) {
        spinner->Hide();
    }
}

void UIController::ShowProgress(float value) {
    if (auto* panel = progressPanel.Get()) {
        panel->SetActive(true);
    }
    if (auto* slider = sliderProgress.Get()) {
        // The value goes to the slider as given, with no clamping here, so callers must use the
        // slider's own range.
        slider->SetValue(value);
    }
}

void UIController::HideProgress() {
    if (auto* panel = progressPanel.Get()) {
        panel->SetActive(false);
    }
}

void UIController::ShowFanPage() { OpenLink(fanpage); }

void UIController::OpenUrl(std::string_view url) { OpenLink(url); }

void UIController::OpenLink(std::string_view url) {
    // The context is looked up on each call. When the engine has none, the request is logged and
    // dropped.
    const auto* context = shell::context::ScreenContext::Of(engine());
    if (context == nullptr) {
        platform::log::Debug("popups: no link opener");
        return;
    }
    // The opener refuses (and logs) anything but a well-formed http or https address.
    context->services().links.Open(url);
}

void UIController::BtnClick() {
    auto* source = audioSource.Get();
    auto* gm = RozIz::client::GM::instance.Get();
    // The sound switch is read at each click, so a change in the settings takes effect on the next
    // one without this class being told.
    if (source != nullptr && gm != nullptr && gm->GetSoundEnable()) {
        source->PlayOneShot(btnClick);
    }
}

void UIController::HidePopupWhenQuit() {
    // The alert, the link alert and the confirm dialog are not touched here, so one that is open
    // stays open.
    settings_.HideAtOnce();
    outOfMoney_.HideAtOnce();
    popups_.HideAllAtOnce();
}

} // namespace shell::popups
