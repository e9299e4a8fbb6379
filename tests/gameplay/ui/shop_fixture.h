/*
 * Builds a whole shop screen in memory that tests can click and read back. `SetUp` fills a library
 * and a progress store, then builds the rows under an inactive screen, and `Open` activates it.
 * The helpers share one numbering: a key cast to an index picks the price, the row, the unlock
 * record and the height on screen. `Shown` reads the screen, `IsUnlocked` the store in memory and
 * `Saved` the file, so a test can check the three apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/shop_weapon_toggle.h"
#include "gameplay/ui/shop_weapons_view.h"

namespace ShopTest {

using TheGame::GameDataLibrary;
using TheGame::PersistentDataStorage;
using TheGame::WeaponKeys;
using TheGame::UI::ShopWeaponsView;
using TheGame::UI::ShopWeaponToggle;

// Indexed by weapon key, so the fifth weapon, index 4, costs 400. The first is free, which gives
// the tests a price of zero.
inline constexpr std::array<std::int32_t, 6> Prices{0, 100, 200, 300, 400, 500};

/// What one row shows.
struct RowState {
  bool ButtonShown;
  bool ToggleInteractable;
  bool ToggleOn;
  std::string Price;

  friend bool operator==(const RowState&, const RowState&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RowState& row) {
    return out << "{button " << row.ButtonShown << ", interactable " << row.ToggleInteractable << ", on "
               << row.ToggleOn << ", price \"" << row.Price << "\"}";
  }
};

// A locked row offers its button and refuses its toggle; the two states below hide the button and
// differ only in whether the toggle is on.
inline RowState Locked(std::int32_t price) { return {true, false, false, std::to_string(price)}; }
inline RowState Owned(std::int32_t price) { return {false, true, false, std::to_string(price)}; }
inline RowState Selected(std::int32_t price) { return {false, true, true, std::to_string(price)}; }

/// Six weapons priced 0 to 500, a new progress store and a shop screen, authored inactive: one row
/// per weapon (toggle at x 0, unlock button at x 100, both 40 x 40, row i at y 50 i), the toggles
/// in one group and each unlock button bound to `TryUnlock` with its row's key.
class ShopFixture : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Library = &Engine::AssetStore::Create<GameDataLibrary>();
    for (const WeaponKeys key : Engine::EnumValues<WeaponKeys>::Values) {
      Library->Weapons.push_back({key, Prices[Index(key)]});
    }
    Progress = &Engine::AssetStore::Create<PersistentDataStorage>();

    Screen = &MakeElement(Root(), "Shop", {0, 0}, {800, 600}).GetSceneObject();
    // Inactive before any component is added: the rows get their key, toggle, button and label
    // piece by piece and must be complete when they first wake.
    Screen->SetActive(false);
    Engine::ToggleGroup& group = Screen->AddComponent<Engine::ToggleGroup>();
    View = &Screen->AddComponent<ShopWeaponsView>();
    for (const WeaponKeys key : Engine::EnumValues<WeaponKeys>::Values) View->Toggles.push_back(MakeRow(key, group));
  }

  static std::size_t Index(WeaponKeys key) { return static_cast<std::size_t>(key); }
  static float RowY(WeaponKeys key) { return 50.0f * static_cast<float>(Index(key)); }

  void Open() { Screen->SetActive(true); }

  ShopWeaponToggle& Row(WeaponKeys key) { return *View->Toggles[Index(key)]; }
  // The button counts as shown only if its parents are active too, so before `Open` the answer is
  // false for each row.
  RowState Shown(WeaponKeys key) {
    ShopWeaponToggle& row = Row(key);
    return {row.UnlockButton->GetSceneObject().ActiveInHierarchy(), row.TargetToggle->Interactable(),
            row.TargetToggle->IsOn(), row.PriceText->GetText()};
  }

  // Five units inside the 40 x 40 button: the third weapon, index 2, is clicked at (105, 105) and
  // its toggle at (5, 105).
  void ClickUnlock(WeaponKeys key) { Click({105, RowY(key) + 5}); }
  void ClickToggle(WeaponKeys key) { Click({5, RowY(key) + 5}); }

  // Writes the record straight into the store. Its position in the list must match the key, so
  // once a record has been erased this and `IsUnlocked` reach a neighbour's record for later keys.
  void SetUnlocked(WeaponKeys key, bool unlocked) { Progress->WeaponUnlocks[Index(key)].Unlocked = unlocked; }
  bool IsUnlocked(WeaponKeys key) const { return Progress->WeaponUnlocks[Index(key)].Unlocked; }

  std::filesystem::path File() const { return DataFolder() / PersistentDataStorage::FileName; }
  /// The progress file read back into a fresh store.
  PersistentDataStorage& Saved() {
    PersistentDataStorage& saved = Engine::AssetStore::Create<PersistentDataStorage>("Saved");
    EXPECT_TRUE(saved.LoadFromFile());
    return saved;
  }

  GameDataLibrary* Library = nullptr;
  PersistentDataStorage* Progress = nullptr;
  Engine::SceneObject* Screen = nullptr;
  ShopWeaponsView* View = nullptr;

 private:
  ShopWeaponToggle& MakeRow(WeaponKeys key, Engine::ToggleGroup& group) {
    const std::string name = "Row " + std::to_string(Index(key));
    Engine::SceneObject& object = MakeElement(*Screen, name, {0, RowY(key)}, {800, 40}).GetSceneObject();
    ShopWeaponToggle& row = object.AddComponent<ShopWeaponToggle>();
    row.Key = key;
    Engine::Toggle& toggle =
        MakeImage(object, name + " Toggle", {0, 0}, {40, 40}).GetSceneObject().AddComponent<Engine::Toggle>();
    toggle.SetGroup(&group);
    row.TargetToggle = toggle;
    Engine::Button& button =
        MakeImage(object, name + " Unlock", {100, 0}, {40, 40}).GetSceneObject().AddComponent<Engine::Button>();
    // The key is captured by value, since the lambda runs long after this call has returned.
    button.OnClick.Bind(*View, [key](ShopWeaponsView& view) { view.TryUnlock(key); });
    row.UnlockButton = button;
    row.PriceText =
        MakeElement(object, name + " Price", {200, 0}, {100, 40}).GetSceneObject().AddComponent<Engine::RichText>();
    return row;
  }
};

}  // namespace ShopTest
