/*
 * Checks how one shop row ties its toggle to the stored current weapon. Turning an enabled row on
 * stores its weapon and saves the file; turning it off changes nothing. Tests that need a changed
 * store or a damaged row prepare it while the screen is closed, so that the rows meet it on
 * opening.
 */
#include "gameplay/ui/shop_weapon_toggle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ui/shop_fixture.h"

using ShopTest::Locked;
using ShopTest::Owned;
using ShopTest::Selected;
using TheGame::WeaponKeys;
using TheGame::UI::ShopWeaponToggle;

namespace {

using ShopWeaponToggleTest = ShopTest::ShopFixture;

TEST_F(ShopWeaponToggleTest, ClickingAnUnlockedRowMakesItCurrentAndSaves) {
  SetUnlocked(WeaponKeys::Variant5, true);
  Open();
  ClickToggle(WeaponKeys::Variant5);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant5);
  EXPECT_EQ(Shown(WeaponKeys::Variant5), Selected(400));
  EXPECT_EQ(Shown(WeaponKeys::Variant1), Owned(0));  // the group turned it off, which changed nothing
  EXPECT_EQ(Saved().CurrentWeapon(), WeaponKeys::Variant5);
}

TEST_F(ShopWeaponToggleTest, TurningARowOffKeepsTheCurrentWeapon) {
  Open();
  // Out of the group first, so that the group has no say in whether the toggle may go off.
  Row(WeaponKeys::Variant1).TargetToggle->SetGroup(nullptr);
  Row(WeaponKeys::Variant1).TargetToggle->SetIsOn(false);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant1);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ShopWeaponToggleTest, ADisabledRowNoLongerFollowsItsToggle) {
  SetUnlocked(WeaponKeys::Variant2, true);
  Open();
  Row(WeaponKeys::Variant2).SetEnabled(false);
  Row(WeaponKeys::Variant2).TargetToggle->SetIsOn(true);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant1);
  Row(WeaponKeys::Variant2).SetEnabled(true);
  // The second row's toggle is already on. Turning on the first makes the group switch it off, so
  // the last call is a real change for the enabled row.
  Row(WeaponKeys::Variant1).TargetToggle->SetIsOn(true);
  Row(WeaponKeys::Variant2).TargetToggle->SetIsOn(true);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant2);
}

TEST_F(ShopWeaponToggleTest, ARowWithoutAShopEntryLogsAndTheOthersStillWork) {
  // Removes the entry of the last weapon, so one row logs; the second row must still show its
  // price and sell for exactly 100 coins.
  Library->Weapons.pop_back();
  Progress->SetCoins(100);
  Open();
  EXPECT_EQ(Log.Errors().size(), 1u);
  EXPECT_EQ(Shown(WeaponKeys::Variant2), Locked(100));
  ClickUnlock(WeaponKeys::Variant2);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant2);
}

TEST_F(ShopWeaponToggleTest, ARowMissingItsLabelOrToggleLogsOneErrorEach) {
  Row(WeaponKeys::Variant2).PriceText = nullptr;
  Row(WeaponKeys::Variant3).TargetToggle = nullptr;
  View->Toggles.erase(View->Toggles.begin() + 2);  // the view would refuse the row without a toggle
  Open();
  EXPECT_EQ(Log.Errors().size(), 2u);
}

TEST_F(ShopWeaponToggleTest, ADestroyedCopyLeavesTheOriginalRowFollowingItsToggle) {
  SetUnlocked(WeaponKeys::Variant2, true);
  Open();
  Engine::SceneObject& copy =
      Engine::Instantiate(Row(WeaponKeys::Variant2).GetSceneObject(), &Screen->GetTransform(), false);
  // Gone at once, so the click below can only reach the original, which must still follow its
  // toggle after the copy's clean-up.
  Engine::Object::DestroyImmediately(&copy);
  ClickToggle(WeaponKeys::Variant2);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant2);
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
