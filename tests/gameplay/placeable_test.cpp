/*
 * Checks that an activation component raises its events on real transitions only. Listeners
 * attached in SetUp write to one journal, so a test compares the whole order of events. The
 * deactivation listener reads the counter while its event runs, which shows that the count goes up
 * before listeners are told.
 */
#include "gameplay/placeable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TheGame::Placeable;

namespace {

class PlaceableTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Spot = &TestScene().CreateObject("Spot").AddComponent<Placeable>();
    Spot->OnActivated.AddListener([this] { Journal.push_back("activated"); });
    Spot->OnDeactivated.AddListener(
        [this] { Journal.push_back("deactivated after " + std::to_string(Spot->DeactivationsCount())); });
  }

  Placeable* Spot = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(PlaceableTest, RaisesOnlyOnChangesAndCountsDeactivationsBeforeReporting) {
  EXPECT_FALSE(Spot->IsActive());
  Spot->SetIsActive(false);
  Spot->SetIsActive(true);
  Spot->SetIsActive(true);
  Spot->SetIsActive(false);
  Spot->SetIsActive(true);
  Spot->SetIsActive(false);
  EXPECT_THAT(Journal, ElementsAre("activated", "deactivated after 1", "activated", "deactivated after 2"));
  EXPECT_EQ(Spot->DeactivationsCount(), 2);
}

TEST_F(PlaceableTest, AStoredStartingStateRaisesNothing) {
  // Storing the state changes what IsActive returns but raises no event, and the SetIsActive(true)
  // that follows is then no change either.
  Spot->SetInitialIsActive(true);
  EXPECT_TRUE(Spot->IsActive());
  Spot->SetIsActive(true);
  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_EQ(Spot->DeactivationsCount(), 0);
}

}  // namespace
