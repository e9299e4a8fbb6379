/*
 * Switches toggles by simulated clicks and by direct setters, alone and in groups. A listener on
 * each toggle writes its changes into the fixture's Journal, so the tests check the final states
 * and also which notifications were raised and in what order.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class ToggleTest : public UiTest::UiFixture {
 public:
  // The 50 x 50 image takes the clicks and the checkmark is its child. The group is set before the
  // listener is added, so a change raised by joining would not be noted.
  Toggle& MakeToggle(const std::string& name, Vector2 corner, ToggleGroup* group = nullptr) {
    SceneObject& object = MakeImage(Root(), name, corner, {50, 50}).GetSceneObject();
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetCheckmark(&MakeImage(object, name + "Check", {10, 10}, {30, 30}));
    toggle.SetGroup(group);
    // The name is captured by value because the listener outlives this call.
    toggle.OnValueChanged.AddListener([this, name](bool on) { Journal.push_back(name + (on ? ":on" : ":off")); });
    return toggle;
  }
};

TEST_F(ToggleTest, ClicksFlipItAndTheCheckmarkFollows) {
  Toggle& toggle = MakeToggle("Sound", {0, 0});
  EXPECT_EQ(toggle.Checkmark()->RendererColor().a, 0);
  Click({5, 5});
  EXPECT_TRUE(toggle.IsOn());
  // Gives the checkmark's alpha time to get from 0 to 1.
  Frames(10);
  EXPECT_EQ(toggle.Checkmark()->RendererColor().a, 1);
  Click({5, 5});
  toggle.SetIsOn(false);  // already off: nothing raised
  // Turns it on again, yet adds no third journal entry.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(Journal, (std::vector<std::string>{"Sound:on", "Sound:off"}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  ToggleGroup& group = Root().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("A", {0, 0}, &group);
  Toggle& b = MakeToggle("B", {100, 0}, &group);
  Toggle& c = MakeToggle("C", {200, 0}, &group);
  Frames(1);  // the group turns its first toggle on at start
  EXPECT_TRUE(a.IsOn());

  // B covers x 100 to 150, so this point hits it. The previous toggle reports off before the new
  // one reports on.
  Click({105, 5});
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(a.IsOn());
  Click({105, 5});  // the last one on cannot be switched off, and nothing is raised
  EXPECT_TRUE(b.IsOn());
  c.SetIsOn(true);
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&c});
  EXPECT_EQ(Journal, (std::vector<std::string>{"A:on", "A:off", "B:on", "B:off", "C:on"}));
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffCanBeEmpty) {
  ToggleGroup& group = Root().AddComponent<ToggleGroup>();
  group.SetAllowSwitchOff(true);
  Toggle& a = MakeToggle("A", {0, 0}, &group);
  Toggle& b = MakeToggle("B", {100, 0}, &group);
  Frames(1);
  EXPECT_FALSE(group.AnyTogglesOn());
  Click({5, 5});
  Click({5, 5});
  EXPECT_FALSE(a.IsOn());

  group.SetAllowSwitchOff(false);
  b.SetIsOn(true);
  // Clears the group even though switching off is disallowed; passing false keeps "B:off" out of
  // the journal.
  group.SetAllTogglesOff(false);
  EXPECT_FALSE(b.IsOn());
  EXPECT_EQ(Journal, (std::vector<std::string>{"A:on", "A:off", "B:on"}));
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroup) {
  ToggleGroup& group = Root().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("A", {0, 0}, &group);
  Toggle& b = MakeToggle("B", {100, 0}, &group);
  a.SetIsOn(true);
  a.GetSceneObject().SetActive(false);
  b.SetIsOn(true);
  EXPECT_TRUE(a.IsOn());               // not a member while inactive
  a.GetSceneObject().SetActive(true);  // rejoining while on turns the others off
  EXPECT_FALSE(b.IsOn());
}

}  // namespace
