/*
 * Fills the blanks of a translated shop sentence. New values go in by having the localizer write
 * the sentence afresh, since a text already filled has no blanks left to find.
 */
#include "content/ui/shop_filled_text.h"

#include <string_view>

#include "engine/ui/rich_text.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_rich.h"

namespace Content {
namespace {

void Replace(std::string& text, std::string_view blank, const std::string& value) {
  // The search resumes after the inserted value, so a value that holds the blank itself cannot
  // loop: in "{coins}/{coins}" with 50, the second search starts at index 2.
  for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size())) {
    text.replace(at, blank.size(), value);
  }
}

}  // namespace

void ShopFilledText::Fill(std::string weaponNameKey, std::int32_t coins) {
  WeaponNameKey = std::move(weaponNameKey);
  Coins = coins;
  // A question not shown yet is translated, and so filled, when it shows.
  if (Localizer && Localizer->IsActiveAndEnabled()) Localizer->Translate();
}

void ShopFilledText::FillBlanks() {
  if (!Localizer || !Localizer->CachedText() || !Localizer->LocalizationPack) return;
  Engine::RichText& label = *Localizer->CachedText();
  std::string text = label.GetText();
  const auto language = Orvane::ApplicationSettingsBase::Instance().Language();
  // Without a key, "{weapon}" stays in the text as it is.
  if (!WeaponNameKey.empty()) {
    Replace(text, "{weapon}", Localizer->LocalizationPack->GetValue(WeaponNameKey, language, true));
  }
  Replace(text, "{coins}", std::to_string(Coins));
  label.SetText(std::move(text));
}

}  // namespace Content
