#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Graphic;
class TextLabel;

/// What an input field lets through.
enum class InputContentType {
  /// Any text but control characters.
  Standard,
  /// Digits, with a minus sign first.
  IntegerNumber,
  /// Digits and one decimal point, with a minus sign first.
  DecimalNumber,
};

/// A single-line text box. Selecting it (by pointer or navigation) focuses it; while focused it
/// takes typed text and erasing at the end of its text, submit ends the edit and cancel ends it
/// returning to the text it had when focused. Every text it holds passes its content type and its
/// character limit, also text set from code. Its label shows the text; the placeholder shows
/// while it is empty.
class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISubmitHandler,
                         public ICancelHandler,
                         public ITextEditHandler {
 public:
  InputField() = default;
  /// A copy has the same settings and text, and is not focused.
  InputField(const InputField& other);

  /// Raised with the new text whenever it changes (not when set to the text it has).
  BoundEvent<const std::string&> OnValueChanged;
  /// Raised with the text when an edit ends: submit, cancel, deselection or disabling.
  BoundEvent<const std::string&> OnEndEdit;

  const std::string& GetText() const { return _text; }
  /// Characters the content type refuses and characters beyond the limit are dropped.
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  /// Most characters (code points) the text may hold; 0 for no limit. Lowering it cuts the text.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  InputContentType ContentType() const { return _contentType; }
  void SetContentType(InputContentType type) { _contentType = type; }
  TextLabel* TextComponent() const;
  void SetTextComponent(TextLabel* label);
  Graphic* Placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;
  void OnTextEdit(TextEditEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  /// The text as far as the content type and the limit let it through.
  std::string Sanitized(std::string_view text) const;
  /// Whether the character may follow `current`, which holds `count` characters.
  bool Accepts(std::string_view current, std::size_t count, std::string_view character) const;
  void UpdateLabel();

  std::string _text;
  int _characterLimit = 0;
  InputContentType _contentType = InputContentType::Standard;
  Ref<TextLabel> _textComponent;
  Ref<Graphic> _placeholder;
  bool _focused = false;
  std::string _textAtFocus;
};

}  // namespace Engine
