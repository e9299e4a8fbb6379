/*
 * Drives the shop screen through its buying rules and compares screen, store and file with what
 * each attempt should leave. A click or a direct `TryUnlock` runs the purchase: if the coins cover
 * the price, the price is taken, the weapon is unlocked and made current, and the progress is
 * saved. A refusal must leave all of that as it was. Where the screen matters, the store is
 * written first and the view then opened or refreshed, which redraws the rows from it.
 */
#include "gameplay/ui/shop_weapons_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "gameplay/ui/shop_fixture.h"
#include "support/file_bytes.h"

using ShopTest::Locked;
using ShopTest::Owned;
using ShopTest::Prices;
using ShopTest::Selected;
using ::testing::HasSubstr;
using TheGame::PersistentDataStorage;
using TheGame::WeaponKeys;
using TheGame::WeaponUnlockInfo;

namespace {

using ShopWeaponsViewTest = ShopTest::ShopFixture;

TEST_F(ShopWeaponsViewTest, OpeningShowsPricesButtonsForLockedWeaponsAndTheCurrentWeaponOn) {
  SetUnlocked(WeaponKeys::Variant3, true);
  // Stored before opening: showing this row as on must not change the stored weapon, which is
  // checked at the end.
  Progress->SetCurrentWeapon(WeaponKeys::Variant3);
  Open();
  EXPECT_EQ(Shown(WeaponKeys::Variant1), Owned(0));
  EXPECT_EQ(Shown(WeaponKeys::Variant2), Locked(100));
  EXPECT_EQ(Shown(WeaponKeys::Variant3), Selected(200));
  EXPECT_EQ(Shown(WeaponKeys::Variant6), Locked(500));
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_TRUE(Log.Errors().empty());
}

struct UnlockCase {
  const char* Name;
  std::int32_t Coins;
  WeaponKeys Key;
  bool Bought;
  std::int32_t CoinsAfter;
};

// A purchase needs coins at least equal to the price: 450 - 400 leaves 50, while 99 against 100
// stays 99. A balance of -5 does not cover even a price of 0, so the free weapon is refused too.
TEST_F(ShopWeaponsViewTest, ClickingUnlockBuysExactlyWhenTheCoinsCoverThePrice) {
  const UnlockCase cases[] = {
      {"balance equal to the price", 100, WeaponKeys::Variant2, true, 0},
      {"balance above the price", 450, WeaponKeys::Variant5, true, 50},
      {"free weapon", 0, WeaponKeys::Variant1, true, 0},
      {"one coin short", 99, WeaponKeys::Variant2, false, 99},
      {"no coins", 0, WeaponKeys::Variant6, false, 0},
      {"balance below zero, free weapon", -5, WeaponKeys::Variant1, false, -5},
  };
  SetUnlocked(WeaponKeys::Variant1, false);
  // The fourth weapon is the one a refused case falls back to, so it is owned and current before
  // every click and is itself never bought.
  Progress->SetCurrentWeapon(WeaponKeys::Variant4);
  SetUnlocked(WeaponKeys::Variant4, true);
  Open();
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUnlocked(WeaponKeys::Variant1, false);
    SetUnlocked(c.Key, false);
    Progress->SetCurrentWeapon(WeaponKeys::Variant4);
    Progress->SetCoins(c.Coins);
    // A purchase hides its button, and the second weapon is bought in one case and refused in a
    // later one; the redraw brings the button back for the click.
    View->RefreshView();
    std::filesystem::remove(File());

    ClickUnlock(c.Key);

    EXPECT_EQ(IsUnlocked(c.Key), c.Bought);
    EXPECT_EQ(Progress->Coins(), c.CoinsAfter);
    EXPECT_EQ(Progress->CurrentWeapon(), c.Bought ? c.Key : WeaponKeys::Variant4);
    EXPECT_EQ(std::filesystem::exists(File()), c.Bought);
    const std::int32_t price = Prices[Index(c.Key)];
    EXPECT_EQ(Shown(c.Key), c.Bought ? Selected(price) : Locked(price));
    EXPECT_EQ(Shown(WeaponKeys::Variant4), c.Bought ? Owned(300) : Selected(300));
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(ShopWeaponsViewTest, ABuySavesTheNewStateCompactly) {
  Progress->SetCoins(250);
  Open();
  ClickUnlock(WeaponKeys::Variant3);
  const std::string bytes = TestSupport::ReadFileBytes(File());
  // 250 - 200 leaves 50, and the third weapon is stored as 2. The text also pins the field names,
  // their order and the absence of spaces.
  EXPECT_THAT(bytes, HasSubstr(R"({"_currentLevel":0,"_coins":50,"_currentWeapon":2,"WeaponUnlocks":[)"));
  EXPECT_THAT(bytes, Not(HasSubstr("\n")));
  PersistentDataStorage& saved = Saved();
  EXPECT_EQ(saved.Coins(), 50);
  EXPECT_EQ(saved.CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_EQ(saved.WeaponUnlocks, Progress->WeaponUnlocks);
  EXPECT_TRUE(saved.WeaponUnlocks[Index(WeaponKeys::Variant3)].Unlocked);
}

TEST_F(ShopWeaponsViewTest, APaidBuyRaisesOneCoinChangeAndAFreeOneNone) {
  int coinChanges = 0;
  Progress->OnCoinsChange.Add([&coinChanges] { ++coinChanges; });
  Progress->SetCoins(100);
  // Setting the coins above can raise the event too, so the count starts again here.
  coinChanges = 0;
  SetUnlocked(WeaponKeys::Variant1, false);
  Open();
  View->TryUnlock(WeaponKeys::Variant1);
  EXPECT_EQ(coinChanges, 0);
  View->TryUnlock(WeaponKeys::Variant2);
  EXPECT_EQ(coinChanges, 1);
  EXPECT_EQ(Progress->Coins(), 0);
}

TEST_F(ShopWeaponsViewTest, AnOwnedWeaponIsNotChargedAgainNorMadeCurrent) {
  SetUnlocked(WeaponKeys::Variant2, true);
  Progress->SetCoins(1000);
  Open();
  std::filesystem::remove(File());
  // Called directly because an owned row hides its button.
  View->TryUnlock(WeaponKeys::Variant2);
  EXPECT_EQ(Progress->Coins(), 1000);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant1);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(Shown(WeaponKeys::Variant2).ButtonShown);
}

TEST_F(ShopWeaponsViewTest, ALockedRowCannotBeSelected) {
  Open();
  ClickToggle(WeaponKeys::Variant2);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant1);
  EXPECT_EQ(Shown(WeaponKeys::Variant2), Locked(100));
}

TEST_F(ShopWeaponsViewTest, AWeaponWithoutAnUnlockRecordShowsLockedAndCannotBeBought) {
  std::erase_if(Progress->WeaponUnlocks,
                [](const WeaponUnlockInfo& record) { return record.Key == WeaponKeys::Variant4; });
  Progress->SetCoins(1000);
  Open();
  EXPECT_EQ(Shown(WeaponKeys::Variant4), Locked(300));
  const std::vector<WeaponUnlockInfo> before = Progress->WeaponUnlocks;
  // Must throw before anything is changed: coins, current weapon, records and file are all
  // compared afterwards.
  EXPECT_THROW(View->TryUnlock(WeaponKeys::Variant4), Engine::InvalidOperationError);
  EXPECT_EQ(Progress->Coins(), 1000);
  EXPECT_EQ(Progress->CurrentWeapon(), WeaponKeys::Variant1);
  EXPECT_EQ(Progress->WeaponUnlocks, before);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ShopWeaponsViewTest, ABadShopEntryIsRefusedWithoutTakingCoins) {
  struct BadEntry {
    const char* Name;
    void (*Spoil)(std::vector<TheGame::WeaponData>&);
  };
  // A price of -100 would pass a plain comparison with 1000 coins and add 100 to them, so it has
  // to be refused as such.
  const BadEntry entries[] = {
      {"missing", [](std::vector<TheGame::WeaponData>& weapons) { weapons.erase(weapons.begin() + 5); }},
      {"negative price", [](std::vector<TheGame::WeaponData>& weapons) { weapons[5].Price = -100; }},
  };
  for (const BadEntry& entry : entries) {
    SCOPED_TRACE(entry.Name);
    std::vector<TheGame::WeaponData> weapons = Library->Weapons;
    entry.Spoil(Library->Weapons);
    Progress->SetCoins(1000);
    EXPECT_THROW(View->TryUnlock(WeaponKeys::Variant6), Engine::InvalidOperationError);
    EXPECT_FALSE(IsUnlocked(WeaponKeys::Variant6));
    EXPECT_EQ(Progress->Coins(), 1000);
    // Undoes the spoiling, so the next case starts from six good entries.
    Library->Weapons = weapons;
  }
}

TEST_F(ShopWeaponsViewTest, AMissingRowPieceIsReportedByName) {
  Open();
  Row(WeaponKeys::Variant3).UnlockButton = nullptr;
  try {
    View->RefreshView();
    FAIL() << "expected a NullReferenceError";
  } catch (const Engine::NullReferenceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Row 2"));
  }
  // The view's list still refers to the destroyed row; that must throw as well, though no name is
  // expected any more.
  Engine::Object::DestroyImmediately(&Row(WeaponKeys::Variant3).GetSceneObject());
  EXPECT_THROW(View->RefreshView(), Engine::NullReferenceError);
}

}  // namespace
