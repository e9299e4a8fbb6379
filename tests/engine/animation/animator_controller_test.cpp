/*
 * Checks the rules for building a controller: how states are identified, which state is the
 * default, and which mistakes are refused when content is put together. Layers own their states,
 * and transitions and conditions refer to states and parameters that must already exist. The tests
 * keep references to earlier states while adding more, so those references must stay valid.
 */
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"

using namespace Engine;

namespace {

TEST(AnimatorControllerTest, StateHashesAreStableAndIncludeTheLayer) {
  // Saved content keeps these numbers: the hash must never change.
  EXPECT_EQ(Animator::StringToHash(""), -2128831035);
  EXPECT_EQ(Animator::StringToHash("a"), -468965076);

  AnimatorController controller("Door");
  auto& layer = controller.AddLayer("Base");
  auto& open = layer.AddState("Open");
  EXPECT_EQ(open.NameHash(), Animator::StringToHash("Open"));
  EXPECT_EQ(open.FullPathHash(), Animator::StringToHash("Base.Open"));
  // A hash finds the state by its full path as well as by its short name.
  EXPECT_EQ(layer.FindState(Animator::StringToHash("Base.Open")), &open);
  EXPECT_EQ(layer.FindState(Animator::StringToHash("Open")), &open);
  EXPECT_EQ(layer.FindState("Shut"), nullptr);
}

TEST(AnimatorControllerTest, FirstStateIsTheDefaultUntilAnotherIsChosen) {
  AnimatorController controller("Door");
  auto& layer = controller.AddLayer("Base");
  // A layer without states has no default, which is reported as -1.
  EXPECT_EQ(layer.DefaultStateIndex(), -1);
  layer.AddState("Shut");
  auto& open = layer.AddState("Open");
  EXPECT_EQ(layer.DefaultStateIndex(), 0);
  layer.SetDefaultState(open);
  EXPECT_EQ(layer.DefaultStateIndex(), 1);
}

TEST(AnimatorControllerTest, AuthoringMistakesAreRefused) {
  AnimatorController controller("Door");
  controller.AddTrigger("Open");
  controller.AddInt("Count");
  auto& base = controller.AddLayer("Base");
  auto& shut = base.AddState("Shut");
  auto& open = base.AddState("Open");
  // This state belongs to a second layer, so every attempt below to use it from "Base" crosses
  // layers.
  auto& other = controller.AddLayer("Upper").AddState("Wave");
  auto& transition = shut.AddTransition(open);

  // Parameter names are shared by all types: "Open" is already a trigger and cannot also be a
  // bool.
  EXPECT_THROW(controller.AddBool("Open"), InvalidOperationError);
  EXPECT_THROW(controller.AddLayer("Base"), InvalidOperationError);
  EXPECT_THROW(base.AddState("Shut"), InvalidOperationError);
  EXPECT_THROW(shut.AddTransition(other), InvalidOperationError);
  EXPECT_THROW(base.AddAnyStateTransition(other), InvalidOperationError);
  EXPECT_THROW(base.SetDefaultState(other), InvalidOperationError);
  EXPECT_THROW(transition.AddCondition(AnimatorConditionMode::If, "Missing"), InvalidOperationError);
  // The mode must fit the parameter: Greater needs a number and "Open" is a trigger, while If does
  // not accept the int "Count".
  EXPECT_THROW(transition.AddCondition(AnimatorConditionMode::Greater, "Open"), InvalidOperationError);
  EXPECT_THROW(transition.AddCondition(AnimatorConditionMode::If, "Count"), InvalidOperationError);
  EXPECT_THROW(transition.SetDuration(-1), ArgumentOutOfRangeError);
  // There are two layers, so 2 is the first index out of range.
  EXPECT_THROW(controller.Layer(2), ArgumentOutOfRangeError);
  // The three refused conditions must leave nothing on the transition.
  EXPECT_TRUE(transition.Conditions().empty());
}

TEST(AnimatorControllerTest, LayerWeightIsClamped) {
  AnimatorController controller("Body");
  // A weight outside 0 to 1 is clamped both on creation and later: 3 becomes 1, and -2 becomes 0.
  auto& layer = controller.AddLayer("Upper", 3);
  EXPECT_FLOAT_EQ(layer.Weight(), 1);
  layer.SetWeight(-2);
  EXPECT_FLOAT_EQ(layer.Weight(), 0);
}

}  // namespace
