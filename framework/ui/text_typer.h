#pragma once

#include <cstddef>
#include <string>

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "engine/ui/utf8.h"

namespace Orvane::UI {

/// Reveals the text of a label of type `T` one character (code point) at a time, like a
/// typewriter. A reset takes the label's text as the message and clears the label; then, after
/// `TypeStartDelay`, one character is appended per `SymbolPause` of scaled time, at most one per
/// frame (the surplus time is kept, so long frames type one character each). At most one per
/// scene object.
template <class T>
class TextTyper : public Engine::Component {
 public:
  /// Raised just before the first character is written.
  Engine::BoundEvent<> OnTypeStart;
  /// Raised after each character is written.
  Engine::BoundEvent<> OnSymbolTyped;
  /// Raised when the whole message is shown.
  Engine::BoundEvent<> OnTypeComplete;
  bool AutoResetOnEnable = true;
  float TypeStartDelay = 0;
  float SymbolPause = 0.0133f;

  /// The label written to; found on the scene object at creation when unset.
  T* CachedText() const { return _cachedText.Get(); }
  /// While true, the start delay and the typing are suspended.
  bool Pause() const { return _pause; }
  void SetPause(bool pause) { _pause = pause; }
  const std::string& Message() const { return _message; }
  /// The start delay plus one pause per character, computed at reset.
  float ApproximateTime() const { return _approximateTime; }

  /// The label's current text, and its replacement.
  virtual std::string GetText() const = 0;
  virtual void SetText(std::string text) = 0;

  /// Restarts typing with the label's current text (also a partly typed one) as the message.
  void ResetTyper() {
    _message = GetText();
    SetText("");
    _symbolTypeTimer = 0;
    _startDelayTimer = 0;
    _symbolIndex = 0;
    _typeCompleted = false;
    _pause = false;
    const std::size_t characters = Engine::Utf8::CharacterCount(_message);
    _approximateTime = characters == 0 ? TypeStartDelay : TypeStartDelay + SymbolPause * static_cast<float>(characters);
  }

  /// Shows the whole message at once and completes, raising only OnTypeComplete.
  void TypeAllImmediately() {
    SetText(_message);
    _symbolIndex = _message.size();
    FinalizeTyping();
  }

 protected:
  TextTyper() = default;
  TextTyper(const TextTyper&) = default;

  void SetCachedText(T* label) { _cachedText = label; }

  void onCreate() override {
    if (!_cachedText) _cachedText = GetComponent<T>();
  }
  void onEnable() override {
    if (AutoResetOnEnable) ResetTyper();
  }
  void onFrame() override {
    if (_typeCompleted || _pause || _message.empty()) return;
    if (TypeStartDelay > 0 && _startDelayTimer < TypeStartDelay) {
      _startDelayTimer += Engine::Time::Delta();
      return;
    }
    _symbolTypeTimer += Engine::Time::Delta();
    if (_symbolTypeTimer < SymbolPause) return;
    TypeNextSymbol();
  }

 private:
  void TypeNextSymbol() {
    if (_symbolIndex == 0) OnTypeStart.Invoke();
    const std::size_t length = Engine::Utf8::CharacterLength(_message, _symbolIndex);
    SetText(GetText() + _message.substr(_symbolIndex, length));
    _symbolIndex += length;
    _symbolTypeTimer -= SymbolPause;
    OnSymbolTyped.Invoke();
    if (_symbolIndex >= _message.size()) FinalizeTyping();
  }

  void FinalizeTyping() {
    _typeCompleted = true;
    OnTypeComplete.Invoke();
  }

  Engine::Ref<T> _cachedText;
  bool _pause = false;
  std::string _message;
  float _approximateTime = 0;
  float _startDelayTimer = 0;
  float _symbolTypeTimer = 0;
  /// Byte offset in the message of the next character to write.
  std::size_t _symbolIndex = 0;
  bool _typeCompleted = false;
};

}  // namespace Orvane::UI
