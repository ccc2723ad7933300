#include "shell/lobby/SlideImage.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/popups/UIController.hpp"

#include <utility>

namespace shell::lobby {

void SlideImage::Register(platform::ui::ComponentRegistry& registry) { registry.Register<SlideImage>("SlideImage"); }

void SlideImage::SetInfo(std::string urlImage, std::string endUrl) {
    endUrl_ = std::move(endUrl);
    if (auto* image = gameObject().Get<platform::ui::Image>(); image != nullptr && !urlImage.empty()) {
        StartRoutine(shell::pictures::ImageLoader::LoadImageFromUrl(*image, std::move(urlImage)));
    }
}

void SlideImage::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    auto* popups = shell::popups::UIController::instance.Get();
    if (popups != nullptr && !endUrl_.empty()) {
        popups->OpenUrl(endUrl_);
    }
}

} // namespace shell::lobby
