#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ui/text_localizator_rich.h"

namespace Content {

/// A localized shop sentence with blanks: "{weapon}" takes the weapon name of `WeaponNameKey` in the
/// same language, "{coins}" the number `Coins`. It fills the blanks each time its localizer
/// translates (at enable and on a language change), bound to the localizer's `OnTranslated`.
class ShopFilledText : public Engine::Component {
 public:
  Engine::Ref<Orvane::UI::TextLocalizatorRich> Localizer;
  std::string WeaponNameKey;
  std::int32_t Coins = 0;

  /// Takes new values and writes the sentence again.
  void Fill(std::string weaponNameKey, std::int32_t coins);
  /// Replaces the blanks of the text the localizer has just written.
  void FillBlanks();
};

}  // namespace Content
