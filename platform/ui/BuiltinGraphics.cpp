// Scene-file fields of the canvas and of what draws.
#include "platform/ui/BuiltinComponents.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/HitArea.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"

namespace platform::ui::detail {
namespace {

// Adds the fields that Image and Text share. It is a template because each ComponentType<T> is a
// type of its own, while the setters belong to Graphic, so T has to derive from Graphic.
template <class T>
void GraphicFields(ComponentType<T>& type) {
    type.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget);
}

void RegisterImage(ComponentRegistry& registry) {
    // Kept in a variable because GraphicFields takes a non-const reference, which a temporary
    // can't bind to.
    auto type = registry.Register<Image>("Image");
    GraphicFields(type);
    // The cast picks the SetSprite that takes a name; a bare &Image::SetSprite is ambiguous when
    // there are overloads. SetSprite and SetFillAmount are registered twice, as fields that give
    // the starting value and as methods that calls wired in the scene can run. The quoted names
    // are what scene files spell, so renaming one breaks the files that use it.
    type.Sprite("sprite", static_cast<void (Image::*)(std::string_view)>(&Image::SetSprite))
        .Enum("imageType", &Image::SetType, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}})
        .Enum("fillMethod", &Image::SetFillMethod,
              {{"Horizontal", Image::FillMethod::Horizontal},
               {"Vertical", Image::FillMethod::Vertical},
               {"Radial360", Image::FillMethod::Radial360}})
        .Field("fillOrigin", &Image::SetFillOrigin)
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillClockwise", &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::SetPreserveAspect)
        .Custom("nativeSize",
                [](Image& image, FieldReader& reader) {
                    // nativeSize is a request and not a stored setting: true asks for one
                    // SetNativeSize, while false does nothing and leaves the size as the file
                    // gives it.
                    bool native = false;
                    if (!reader.Read(native)) {
                        return false;
                    }
                    if (native) {
                        // After every field: the sprite may come later in the file.
                        reader.context().Defer([handle = engine::Handle<Image>(image)] {
                            // The call runs later, when the image may already be gone. The handle
                            // then gives null and the call does nothing, where a captured
                            // reference would dangle.
                            if (Image* live = handle.Get()) {
                                live->SetNativeSize();
                            }
                        });
                    }
                    return true;
                })
        .Method("SetSprite", static_cast<void (Image::*)(std::string_view)>(&Image::SetSprite))
        .Method("SetFillAmount", &Image::SetFillAmount);
}

// Registers Text with the Graphic fields and its own. The nine alignment names are spelled out
// here and once more in the Alignments table of the layout groups, so a change to them has to be
// made in both places.
void RegisterText(ComponentRegistry& registry) {
    auto type = registry.Register<Text>("Text");
    GraphicFields(type);
    type.Field("text", &Text::SetText)
        .Field("fontSize", &Text::SetFontSize)
        .Enum("fontStyle", &Text::SetFontStyle, {{"Normal", Text::FontStyle::Normal}, {"Bold", Text::FontStyle::Bold}})
        .Enum("alignment", &Text::SetAlignment,
              {{"UpperLeft", TextAnchor::UpperLeft},
               {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft},
               {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}})
        .Enum("horizontalOverflow", &Text::SetHorizontalOverflow,
              {{"Wrap", Text::HorizontalOverflow::Wrap}, {"Overflow", Text::HorizontalOverflow::Overflow}})
        .Enum("verticalOverflow", &Text::SetVerticalOverflow,
              {{"Truncate", Text::VerticalOverflow::Truncate}, {"Overflow", Text::VerticalOverflow::Overflow}})
        .Field("lineSpacing", &Text::SetLineSpacing)
        .Field("supportRichText", &Text::SetSupportRichText)
        .Method("SetText", &Text::SetText);
}

} // namespace

// Registers the canvas, what draws on it, the components that act on other graphics, and the
// sprite and hit shapes. The match names are lower case, width and height, while the other enum
// names here start with a capital.
void RegisterGraphics(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas")
        .Enum("match", &Canvas::SetMatch, {{"width", ScreenMatch::Width}, {"height", ScreenMatch::Height}})
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("sortingOrder", &Canvas::SetSortingOrder);
    RegisterImage(registry);
    RegisterText(registry);
    registry.Register<Outline>("Outline")
        .Field("effectColor", &Outline::SetEffectColor)
        .Field("effectDistance", &Outline::SetEffectDistance);
    // RectMask has no fields: naming it in the scene is all there is to say. It and CanvasGroup
    // are the two registered here as modifiers.
    registry.Register<RectMask>("RectMask").Modifier();
    // Wired calls can change alpha and interactable while the scene runs; blocksRaycasts is
    // offered as a field only.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Modifier()
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
    // SpriteRenderer registers its own color and doesn't go through GraphicFields, so it has no
    // raycastTarget field. The cast again picks the SetSprite that takes a name.
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Sprite("sprite", static_cast<void (SpriteRenderer::*)(std::string_view)>(&SpriteRenderer::SetSprite))
        .Field("color", &SpriteRenderer::SetColor)
        .Field("flipX", &SpriteRenderer::SetFlipX)
        .Field("flipY", &SpriteRenderer::SetFlipY);
    // Size and radius are separate fields, and either is accepted with either shape; nothing here
    // ties them together.
    registry.Register<HitArea>("HitArea")
        .Enum("shape", &HitArea::SetShape, {{"Rectangle", HitArea::Shape::Rectangle}, {"Circle", HitArea::Shape::Circle}})
        .Field("size", &HitArea::SetSize)
        .Field("radius", &HitArea::SetRadius)
        .Field("offset", &HitArea::SetOffset);
}

} // namespace platform::ui::detail
