/*
 * Runs a one-line text box: input events change the edit buffer, and Refresh turns the buffer, the
 * mask and the pending composition into the string the label shows. Text set by code goes through
 * Assign and typed or pasted text through Insert; both use the same Rule and limit. Offsets come
 * in two kinds, into the buffer's text and into the shown text, and ShownOffset and TextOffset
 * convert between them. Draw clips to the label, scrolls it to keep the caret in view, then adds
 * the selection or the caret.
 */
#include "platform/ui/InputField.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

constexpr double BlinkRate = 0.85;

// Besides the control ranges and DEL this catches the Unicode line and paragraph separators, so
// neither they nor tabs and newlines get into the one-line text.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

bool IsAsciiAlphanumeric(char32_t codePoint) {
    return (codePoint >= U'0' && codePoint <= U'9') || (codePoint >= U'a' && codePoint <= U'z') ||
           (codePoint >= U'A' && codePoint <= U'Z');
}

void AddQuad(engine::DrawContext& context, const Affine2& map, const Rect& box, const Color& color) {
    const auto corners = TopDownCorners(box);
    context.list().AddQuad(
        {.corners = {map.Apply(corners[0]), map.Apply(corners[1]), map.Apply(corners[2]), map.Apply(corners[3])},
         .color = color});
}

} // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Assigning the text to itself applies the new limit to what is already there; listeners hear
    // of it only if that changed the text.
    Assign(buffer_.text(), true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Assign(buffer_.text(), true);
}

void InputField::SetAsteriskChar(char mask) {
    // A mask must be one printable ASCII byte, so each hidden character shows as one.
    asteriskChar_ = mask >= 0x21 && mask <= 0x7E ? mask : '*';
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text != nullptr ? engine::Handle<Text>(*text) : engine::Handle<Text>();
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder != nullptr ? engine::Handle<Graphic>(*placeholder) : engine::Handle<Graphic>();
    Refresh();
}

void InputField::OnPointerDown(const PointerEventData& data) {
    // Read before the base class handles the press, which can give this field the focus. The press
    // that takes the focus must leave everything selected, as OnSelect does; only a later press
    // places the caret.
    const bool wasFocused = isSelected();
    Selectable::OnPointerDown(data);
    Text* label = textComponent_.Get();
    Ui* ui = Ui::Of(engine());
    if (!wasFocused || label == nullptr || ui == nullptr || !IsInteractable()) {
        return;
    }
    const Vec2 local = ui->ScreenToLocal(label->gameObject(), data.position);
    // OffsetAt counts in the shown text, where a password has one byte per character, so its
    // result is converted before it reaches the buffer.
    buffer_.PlaceCaret(TextOffset(label->OffsetAt(local)), false);
    blinkStart_ = engine().time().time();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    buffer_.SelectAll();
    blinkStart_ = engine().time().time();
    Refresh();
    engine().backend().StartTextInput(ScreenArea());
}

// An uncommitted composition is dropped. The caret goes to the end, which also ends the selection,
// and the zero shift shows the text from its start again. The shift must be reset before Refresh,
// which hands it to the label; onEndEdit comes last, so its listeners find the field settled.
void InputField::OnDeselect() {
    Selectable::OnDeselect();
    engine().backend().StopTextInput();
    composition_.clear();
    buffer_.PlaceCaret(buffer_.text().size(), false);
    shift_ = 0.0f;
    Refresh();
    onEndEdit.Invoke(buffer_.text());
}

void InputField::OnDisable() {
    if (isSelected()) {
        engine().backend().StopTextInput();
    }
    Selectable::OnDisable();
}

// Falls back to the field's own object when there is no label, and gives an empty rect without a
// Ui. The label may be rotated on the screen, so all four corners are mapped and the box around
// them is taken.
Rect InputField::ScreenArea() const {
    const Text* label = textComponent_.Get();
    const engine::GameObject& shown = label != nullptr ? label->gameObject() : gameObject();
    const Ui* ui = Ui::Of(engine());
    if (ui == nullptr) {
        return {};
    }
    const Affine2 toScreen = ui->LocalToScreen(shown);
    const auto corners = TopDownCorners(shown.transform().rect());
    Vec2 low = toScreen.Apply(corners[0]);
    Vec2 high = low;
    for (const Vec2 corner : corners) {
        const Vec2 at = toScreen.Apply(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void InputField::OnKeyDown(const engine::InputEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    using engine::Key;
    // Blocks copy and cut for passwords; paste still works.
    const bool secret = contentType_ == ContentType::Password;
    Ui* ui = Ui::Of(engine());
    // Restarts the blink, so the caret is visible right after a key.
    blinkStart_ = engine().time().time();
    switch (event.key) {
    case Key::Backspace:
        Edited(buffer_.Backspace());
        break;
    case Key::Delete:
        Edited(buffer_.Delete());
        break;
    case Key::Left:
        buffer_.MoveLeft(event.shift);
        break;
    case Key::Right:
        buffer_.MoveRight(event.shift);
        break;
    case Key::Home:
        buffer_.MoveHome(event.shift);
        break;
    case Key::End:
        buffer_.MoveEnd(event.shift);
        break;
    case Key::A:
        if (event.ctrl) {
            buffer_.SelectAll();
        }
        break;
    case Key::C:
    case Key::X:
        if (event.ctrl && !secret && ui != nullptr && buffer_.hasSelection()) {
            ui->clipboard().SetText(buffer_.selected());
            if (event.key == Key::X) {
                Edited(buffer_.Backspace());
            }
        }
        break;
    case Key::V:
        if (event.ctrl && ui != nullptr) {
            Insert(ui->clipboard().Text());
        }
        break;
    case Key::Enter:
        onSubmit.Invoke(buffer_.text());
        // An onSubmit listener may already have moved the selection, so it is cleared only while
        // this field still holds it. Submit is therefore told before the end of editing.
        if (ui != nullptr && ui->events().selected() == &gameObject()) {
            ui->events().SetSelected(nullptr);
        }
        break;
    default:
        break;
    }
}

void InputField::OnTextInput(std::string_view text) {
    if (IsInteractable()) {
        Insert(text);
    }
}

void InputField::OnTextComposition(std::string_view text) {
    if (IsInteractable()) {
        composition_.assign(text);
        Refresh();
    }
}

// The events and both handles refer to other objects, so they are remapped through copies. A new
// field of that kind needs its own line here.
void InputField::OnCloned(const engine::CloneMap& copies) {
    Selectable::OnCloned(copies);
    onValueChanged.Remap(copies);
    onSubmit.Remap(copies);
    onEndEdit.Remap(copies);
    textComponent_ = copies.Remap(textComponent_);
    placeholder_ = copies.Remap(placeholder_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::Assign(std::string_view text, bool notify) {
    // text may be a view of the buffer's own text, which SetText clears.
    const std::string wanted(text);
    const std::string before = buffer_.text();
    buffer_.SetText("");
    // The text goes in through the same filter as typing: with IntegerNumber and a limit of 3,
    // "12a45" becomes "124". Comparing with the earlier text afterwards keeps onValueChanged
    // silent when the result is the same.
    buffer_.Insert(wanted, Rule(), static_cast<std::size_t>(characterLimit_));
    Refresh();
    if (notify && buffer_.text() != before) {
        onValueChanged.Invoke(buffer_.text());
    }
}

void InputField::Edited(bool changed) {
    Refresh();
    if (changed) {
        onValueChanged.Invoke(buffer_.text());
    }
}

void InputField::Insert(std::string_view text) {
    // Cleared before the insert, because the Refresh in Edited would otherwise show the
    // composition beside the text that replaces it.
    composition_.clear();
    Edited(buffer_.Insert(text, Rule(), static_cast<std::size_t>(characterLimit_)));
}

// Must run after each change to the text, mask, composition or label, since the label holds only
// the string built here. A password gets one mask byte per character, not per byte: "añb" is four
// bytes but shows three.
void InputField::Refresh() {
    const std::string& text = buffer_.text();
    const std::size_t caret = buffer_.caret();
    shown_.clear();
    if (contentType_ == ContentType::Password) {
        shown_.append(EditBuffer::CharacterCount(std::string_view(text).substr(0, caret)), asteriskChar_);
        shown_.append(composition_);
        shown_.append(EditBuffer::CharacterCount(std::string_view(text).substr(caret)), asteriskChar_);
    } else {
        shown_.append(text, 0, caret);
        shown_.append(composition_);
        shown_.append(text, caret, std::string::npos);
    }
    if (Text* label = textComponent_.Get()) {
        // With rich text on, typed tags could be taken as markup, and the shown offsets would no
        // longer match the label.
        label->SetSupportRichText(false);
        label->SetText(shown_);
        label->SetHorizontalShift(shift_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        // Tests the shown text, not the buffer, so the placeholder also hides while a first
        // character is being composed.
        placeholder->SetEnabled(shown_.empty());
    }
}

// With text "abcd", caret 2 and composition "xyz", offset 1 stays 1, offset 2 becomes 5 and offset
// 3 becomes 6. The caret is therefore drawn after the composition.
std::size_t InputField::ShownOffset(std::size_t offset) const {
    const std::string_view text = buffer_.text();
    const std::size_t caret = buffer_.caret();
    const auto shownLength = [this, text](std::size_t begin, std::size_t end) {
        const std::string_view part = text.substr(begin, end - begin);
        return contentType_ == ContentType::Password ? EditBuffer::CharacterCount(part) : part.size();
    };
    if (offset < caret) {
        return shownLength(0, offset);
    }
    // The composition sits at the caret, before what follows it.
    return shownLength(0, caret) + composition_.size() + shownLength(caret, offset);
}

std::size_t InputField::TextOffset(std::size_t shownOffset) const {
    const std::string_view text = buffer_.text();
    if (contentType_ != ContentType::Password) {
        return std::min(shownOffset, text.size());
    }
    // Each mask byte stands for one character, so the text is walked character by character: shown
    // offset 2 in "añb" gives byte 3.
    std::size_t at = 0;
    for (std::size_t i = 0; i < shownOffset && at < text.size(); ++i) {
        at = EditBuffer::NextBoundary(text, at);
    }
    return at;
}

// The rule sees one character with the text before and after it. For integers a minus is taken
// only at the start and when none follows, and a digit is refused in front of a minus: with the
// caret at 0, "5" can become "-5", but "-5" can't become "7-5".
EditBuffer::Accepts InputField::Rule() const {
    switch (contentType_) {
    case ContentType::IntegerNumber:
        return [](char32_t codePoint, std::string_view before, std::string_view after) {
            if (codePoint == U'-') {
                return before.empty() && after.find('-') == std::string_view::npos;
            }
            return codePoint >= U'0' && codePoint <= U'9' && !after.starts_with('-');
        };
    case ContentType::Alphanumeric:
        return [](char32_t codePoint, std::string_view, std::string_view) { return IsAsciiAlphanumeric(codePoint); };
    case ContentType::Standard:
    case ContentType::Password:
        break;
    }
    return [](char32_t codePoint, std::string_view, std::string_view) { return !IsControl(codePoint); };
}

bool InputField::CaretShown() const {
    // The period is about 1.18 seconds, and the caret shows for the first half, about 0.59
    // seconds, counted from blinkStart_.
    const double period = 1.0 / BlinkRate;
    const double phase = std::fmod(engine().time().time() - blinkStart_, period);
    return phase < period / 2.0;
}

void InputField::Draw(engine::DrawContext& context) {
    Text* label = textComponent_.Get();
    if (label == nullptr || !label->isActiveAndEnabled()) {
        return;
    }
    // Read from right to left: label units to world, world to this object's units, then to the
    // screen.
    const Affine2 labelToScreen =
        context.toScreen() * transform().WorldMatrix().Inverse() * label->transform().WorldMatrix();
    const Rect area = label->rect();
    // Comes before the focus test, so the clip applies to a field without the focus too.
    context.PushClip(MappedBounds(labelToScreen, area));
    if (!isSelected()) {
        return;
    }
    // Keep the caret inside the label's rect.
    const std::size_t shownCaret = ShownOffset(buffer_.caret());
    // CaretAt already includes the shift, so adding it back gives the position in unscrolled text.
    // In a rect from 0 to 100, a caret at 130 gives shift 30; moving it back to 20 would put it at
    // -10, so the shift drops to 20.
    const float rawCaret = label->CaretAt(shownCaret).x + shift_;
    const float right = area.x + area.width;
    float shift = shift_;
    if (rawCaret - shift > right) {
        shift = rawCaret - right;
    } else if (rawCaret - shift < area.x) {
        shift = rawCaret - area.x;
    }
    // A negative shift would pull the start of the text away from its place.
    shift = std::max(shift, 0.0f);
    if (shift != shift_) {
        shift_ = shift;
        // Must come before the CaretAt calls below, so the selection and caret boxes match the
        // scrolled text.
        label->SetHorizontalShift(shift_);
    }
    const float size = static_cast<float>(label->fontSize());
    const float descent = engine().fonts().Descent(size);
    const float alpha = context.alpha();
    if (buffer_.hasSelection()) {
        const auto begin = label->CaretAt(ShownOffset(buffer_.selectionBegin()));
        const auto end = label->CaretAt(ShownOffset(buffer_.selectionEnd()));
        // A single box fits only when both ends share a baseline; otherwise no highlight is drawn.
        // The caret stays hidden as long as there is a selection.
        if (begin.baseline == end.baseline) {
            Color color = selectionColor_;
            color.a *= alpha;
            AddQuad(context, labelToScreen,
                    {begin.x, begin.baseline - descent, end.x - begin.x, begin.top - begin.baseline + descent}, color);
        }
        return;
    }
    if (CaretShown()) {
        const auto caret = label->CaretAt(shownCaret);
        // Six percent of the font size but at least 1: size 20 gives 1.2, size 10 gives 1.
        const float width = std::max(1.0f, size * 0.06f);
        Color color = caretColor_;
        color.a *= alpha;
        AddQuad(context, labelToScreen,
                {caret.x, caret.baseline - descent, width, caret.top - caret.baseline + descent}, color);
    }
}

} // namespace platform::ui
