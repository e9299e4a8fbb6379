/*
 * Keeps the text of an input field and its focus state. Typing, erasing, cancelling, a new limit
 * and text set from code all go through Set, which filters the text, stores it, refreshes the
 * label and placeholder and then notifies. Focus brackets an edit: ActivateInputField remembers
 * the text for a later cancel, and DeactivateInputField raises OnEndEdit once per edit.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

bool IsControl(std::string_view character) {
  // Characters of several bytes are not treated as control characters.
  if (character.size() != 1) return false;
  const auto byte = static_cast<unsigned char>(character.front());
  return byte < 0x20 || byte == 0x7F;
}

bool IsDigit(std::string_view character) { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; }

}  // namespace

// Members are listed by hand so that the focus flag and the remembered text keep their defaults; a
// new setting has to be added here to be copied.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      ICancelHandler(other),
      ITextEditHandler(other),
      OnValueChanged(other.OnValueChanged),
      OnEndEdit(other.OnEndEdit),
      _text(other._text),
      _characterLimit(other._characterLimit),
      _contentType(other._contentType),
      _textComponent(other._textComponent),
      _placeholder(other._placeholder) {}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit < 0 ? 0 : limit;
  // Filters the present text again: a limit of 3 turns "12345" into "123" and raises
  // OnValueChanged.
  Set(_text, true);
}

TextLabel* InputField::TextComponent() const { return _textComponent.Get(); }

void InputField::SetTextComponent(TextLabel* label) {
  _textComponent = label;
  UpdateLabel();
}

Graphic* InputField::Placeholder() const { return _placeholder.Get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  UpdateLabel();
}

void InputField::ActivateInputField() {
  // Selecting and clicking can both arrive here; returning when already focused keeps the second
  // call from overwriting the text to restore.
  if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  _focused = true;
  _textAtFocus = _text;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the event, so a listener that deactivates the field again does not raise it
  // twice.
  _focused = false;
  OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
  if (_focused) {
    DeactivateInputField();
  } else {
    ActivateInputField();
  }
}

void InputField::OnCancel(BaseEventData& /*eventData*/) {
  if (!_focused) return;
  // Restored before the edit ends, so OnEndEdit carries the old text.
  Set(_textAtFocus, true);
  DeactivateInputField();
}

void InputField::OnTextEdit(TextEditEventData& eventData) {
  if (!_focused || !IsInteractable()) return;
  if (eventData.DeleteBackward) {
    Set(Utf8::DropLast(_text), true);
  } else {
    Set(_text + eventData.Inserted, true);
  }
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::onEnable() {
  Selectable::onEnable();
  UpdateLabel();
}

void InputField::onDisable() {
  DeactivateInputField();
  Selectable::onDisable();
}

void InputField::Set(std::string_view text, bool notify) {
  // Built as a separate string first, because `text` may be a view of `_text` itself.
  std::string sanitized = Sanitized(text);
  // Compared after filtering, so typing a refused character raises no event.
  if (sanitized == _text) return;
  _text = std::move(sanitized);
  UpdateLabel();
  if (notify) OnValueChanged.Invoke(_text);
}

std::string InputField::Sanitized(std::string_view text) const {
  std::string result;
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t length = Utf8::CharacterLength(text, offset);
    const std::string_view character = text.substr(offset, length);
    // Judged against what was kept so far: as a decimal number, "1.2.3-" loses its second point
    // and the late minus and becomes "1.23".
    if (Accepts(result, count, character)) {
      result.append(character);
      ++count;
    }
    offset += length;
  }
  return result;
}

bool InputField::Accepts(std::string_view current, std::size_t count, std::string_view character) const {
  if (IsControl(character)) return false;
  // Counts characters, not bytes; a limit of 0 skips the check.
  if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) return false;
  switch (_contentType) {
    case InputContentType::Standard:
      return true;
    case InputContentType::IntegerNumber:
      return IsDigit(character) || (character == "-" && current.empty());
    case InputContentType::DecimalNumber:
      return IsDigit(character) || (character == "-" && current.empty()) ||
             (character == "." && current.find('.') == std::string_view::npos);
  }
  return false;
}

void InputField::UpdateLabel() {
  if (TextLabel* label = _textComponent.Get()) label->SetText(_text);
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

}  // namespace Engine
