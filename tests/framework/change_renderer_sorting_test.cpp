/*
 * Checks that ChangeRendererSorting copies a target renderer's sorting layer, and its order plus
 * an offset, to the renderer on its own object. The component remembers what it last copied and
 * writes again when that differs, either by itself on a frame or when UpdateSorting is called. The
 * fixture supplies a target, a follower and the component between them, and tests change one side
 * and look at the other.
 */
#include "framework/change_renderer_sorting.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::Renderer;
using Orvane::AutoUpdateOption;
using Orvane::ChangeRendererSorting;

namespace {

class ChangeRendererSortingTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Target = &TestScene().CreateObject("Target").AddComponent<Renderer>();
    Engine::SceneObject& follower = TestScene().CreateObject("Follower");
    // Added before the sorting component, which looks for a renderer on its object when it is
    // created.
    Own = &follower.AddComponent<Renderer>();
    Sorting = &follower.AddComponent<ChangeRendererSorting>();
    Sorting->TargetRenderer = Target;
  }
  Renderer* Target = nullptr;
  Renderer* Own = nullptr;
  ChangeRendererSorting* Sorting = nullptr;
};

TEST_F(ChangeRendererSortingTest, FindsTheRendererOnItsObjectAtCreation) { EXPECT_EQ(Sorting->CachedRenderer, Own); }

TEST_F(ChangeRendererSortingTest, KeepsAGivenCachedRendererAtCreation) {
  Engine::SceneObject& object = TestScene().CreateObject("Preset");
  // Kept inactive so that CachedRenderer can be set before the component wakes. The object has a
  // renderer of its own, which a search would wrongly put in place of the given one.
  object.SetActive(false);
  object.AddComponent<Renderer>();
  auto& sorting = object.AddComponent<ChangeRendererSorting>();
  sorting.CachedRenderer = Target;
  object.SetActive(true);
  EXPECT_EQ(sorting.CachedRenderer, Target);
}

TEST_F(ChangeRendererSortingTest, FollowsTheTargetsOrderPlusOffsetEveryFrame) {
  Target->SetSortingLayerId(3);
  Target->SetSortingOrder(5);
  Sorting->Offset = 2;
  Frames(1);
  EXPECT_EQ(Own->SortingLayerId(), 3);
  EXPECT_EQ(Own->SortingOrder(), 7);

  Target->SetSortingOrder(6);
  Frames(1);
  EXPECT_EQ(Own->SortingOrder(), 8);

  Sorting->Offset = -1;
  Frames(1);
  // The target is still at 6, so a change of offset alone must trigger a copy: 6 - 1 = 5.
  EXPECT_EQ(Own->SortingOrder(), 5);
}

TEST_F(ChangeRendererSortingTest, ATargetAtLayerZeroOrderZeroWithNoOffsetCountsAsUnchangedAtFirst) {
  Own->SetSortingLayerId(4);
  Own->SetSortingOrder(9);
  // The remembered values start at layer 0 and order 0, which is what the target gives with no
  // offset. Nothing seems to have changed, so the follower keeps 4 and 9.
  Sorting->UpdateSorting();
  EXPECT_EQ(Own->SortingLayerId(), 4);
  EXPECT_EQ(Own->SortingOrder(), 9);
}

TEST_F(ChangeRendererSortingTest, CopiesOnlyWhenSomethingChangedSinceTheLastCopy) {
  Target->SetSortingOrder(5);
  Sorting->UpdateSorting();
  Own->SetSortingOrder(100);
  Sorting->UpdateSorting();
  EXPECT_EQ(Own->SortingOrder(), 100) << "nothing changed, so the own order is left alone";
}

TEST_F(ChangeRendererSortingTest, OnlyInBuildAndBothUpdateByThemselves) {
  for (AutoUpdateOption option : {AutoUpdateOption::InEditor, AutoUpdateOption::None}) {
    Sorting->AutoUpdate = option;
    // The target changes on both passes, so the follower staying at 0 is due to the option and not
    // to a lack of change. After the loop the target stands at 2, which InBuild then copies.
    Target->SetSortingOrder(Target->SortingOrder() + 1);
    Frames(1);
    EXPECT_EQ(Own->SortingOrder(), 0);
  }
  Sorting->AutoUpdate = AutoUpdateOption::InBuild;
  Frames(1);
  EXPECT_EQ(Own->SortingOrder(), 2);
}

TEST_F(ChangeRendererSortingTest, WithoutATargetNothingIsCopied) {
  Sorting->TargetRenderer = nullptr;
  Sorting->Offset = 3;
  Frames(2);
  EXPECT_EQ(Own->SortingOrder(), 0);
}

TEST_F(ChangeRendererSortingTest, AnUpdateWithoutARendererToAdjustIsNotRemembered) {
  Engine::SceneObject& bare = TestScene().CreateObject("Bare");
  auto& sorting = bare.AddComponent<ChangeRendererSorting>();
  EXPECT_FALSE(sorting.CachedRenderer);
  sorting.TargetRenderer = Target;
  sorting.Offset = 3;
  sorting.UpdateSorting();

  Renderer& later = TestScene().CreateObject("Later").AddComponent<Renderer>();
  sorting.CachedRenderer = &later;
  // Had the first call stored order 3 without a renderer to write to, this one would see no change
  // and leave the new renderer at 0.
  sorting.UpdateSorting();
  EXPECT_EQ(later.SortingOrder(), 3);
}

TEST_F(ChangeRendererSortingTest, TheOrderWrapsInsteadOfOverflowing) {
  Target->SetSortingOrder(INT_MAX);
  Sorting->Offset = 1;
  Sorting->UpdateSorting();
  // INT_MAX + 1 must wrap to INT_MIN. Plain signed addition would be undefined behaviour here.
  EXPECT_EQ(Own->SortingOrder(), INT_MIN);
}

}  // namespace
