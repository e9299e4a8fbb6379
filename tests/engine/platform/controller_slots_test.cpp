/*
 * Checks how controller ids are mapped to slot numbers: a controller holds its slot until freed,
 * and a full table refuses newcomers.
 */
#include "engine/platform/controller_slots.h"

#include <gtest/gtest.h>

namespace {

TEST(ControllerSlotsTest, SlotsStayPutAndFreedOnesAreReusedLowestFirst) {
  Engine::ControllerSlots slots;
  EXPECT_EQ(slots.Take(100), 0);
  EXPECT_EQ(slots.Take(101), 1);
  EXPECT_EQ(slots.Take(102), 2);
  EXPECT_EQ(slots.Take(101), 1) << "taking again keeps the slot";
  EXPECT_EQ(slots.Free(100), 0);
  EXPECT_EQ(slots.Free(100), std::nullopt);
  EXPECT_EQ(slots.Find(102), 2);
  // Slot 0 was freed by controller 100 and is lower than the unused slot 3, so it is handed out
  // first.
  EXPECT_EQ(slots.Take(103), 0);
}

TEST(ControllerSlotsTest, AControllerBeyondTheLastSlotGetsNone) {
  Engine::ControllerSlots slots;
  for (int id = 0; id < Engine::MaxControllers; ++id) ASSERT_EQ(slots.Take(id), id);
  EXPECT_EQ(slots.Take(Engine::MaxControllers), std::nullopt);
  EXPECT_EQ(slots.Find(Engine::MaxControllers), std::nullopt);
}

}  // namespace
