/*
 * Checks how a weapon's price is looked up: the first entry for the key decides, and a key with no
 * entry or a negative price throws an error naming it.
 */
#include "gameplay/ui/shop_price.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "gameplay/game_data_library.h"
#include "support/runtime_fixture.h"

using ::testing::HasSubstr;
using TheGame::GameDataLibrary;
using TheGame::WeaponKeys;
using TheGame::UI::ShopPrice;

namespace {

class ShopPriceTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Library = &Engine::AssetStore::Create<GameDataLibrary>();
    // The list is out of key order and holds one key twice, so a lookup by position or one that
    // keeps the last match, 999, would fail.
    Library->Weapons = {{WeaponKeys::Variant2, 150},
                        {WeaponKeys::Variant1, 0},
                        {WeaponKeys::Variant2, 999},
                        {WeaponKeys::Variant3, -1}};
  }

  GameDataLibrary* Library = nullptr;
};

TEST_F(ShopPriceTest, TheFirstEntryForTheKeyGivesThePrice) {
  EXPECT_EQ(ShopPrice(WeaponKeys::Variant2), 150);
  EXPECT_EQ(ShopPrice(WeaponKeys::Variant1), 0);
}

TEST_F(ShopPriceTest, AMissingOrNegativeEntryThrowsNamingTheKey) {
  for (const WeaponKeys key : {WeaponKeys::Variant3, WeaponKeys::Variant6}) {
    try {
      ShopPrice(key);
      // Records the failure without leaving the loop, so the second key is still tried.
      ADD_FAILURE() << "expected an InvalidOperationError";
    } catch (const Engine::InvalidOperationError& error) {
      EXPECT_THAT(error.what(), HasSubstr("weapon key " + std::to_string(static_cast<int>(key))));
    }
  }
}

}  // namespace
