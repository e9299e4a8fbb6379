// What the asset store keeps: live objects in creation order, and not the memory of destroyed ones.

#include "engine/assets/asset_store.h"

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "support/runtime_fixture.h"

namespace {

int freed = 0;

// An asset that counts its own end.
class CountedAsset final : public Engine::Object {
 public:
  explicit CountedAsset(std::string name) : Object(std::move(name)) {}
  ~CountedAsset() override { ++freed; }
};

class AssetStoreTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    freed = 0;
  }
};

TEST_F(AssetStoreTest, DestroyedAssetsAreFreedAsTheStoreGrowsAndTheLiveOnesKeepTheirOrder) {
  CountedAsset& kept = Engine::AssetStore::Create<CountedAsset>("Kept");
  Engine::Ref<CountedAsset> watched;
  for (int level = 0; level < 1000; ++level) {
    CountedAsset& mask = Engine::AssetStore::Create<CountedAsset>("Mask");
    if (level == 0) watched = &mask;
    Engine::Object::Destroy(&mask);
  }
  CountedAsset& last = Engine::AssetStore::Create<CountedAsset>("Last");

  // All but the newest few destroyed ones are gone, whatever the sweep's rhythm.
  EXPECT_GT(freed, 900);
  EXPECT_EQ(watched.Get(), nullptr);
  const std::vector<Engine::Object*> stored = Engine::AssetStore::StoredObjects();
  ASSERT_GE(stored.size(), 2u);
  EXPECT_EQ(stored.front(), &kept);
  EXPECT_EQ(stored.back(), &last);
  EXPECT_EQ(Engine::AssetStore::Find<CountedAsset>("Mask"), nullptr);
}

}  // namespace
