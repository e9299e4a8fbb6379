/*
 * Checks the label that shows how many fires burn at one level. The fixture lights four fires at
 * level 0, and each view is given a level and a text to write to. A view collects its fires when
 * it is enabled and refreshes the text as frames run, so the tests change the fires, run a frame
 * and then read the label.
 */
#include "gameplay/ui/fires_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/fire.h"
#include "gameplay/placeable.h"
#include "support/gameplay/test_building.h"

using TestSupport::TestBuilding;
using TheGame::Fire;
using TheGame::Placeable;
using TheGame::UI::FiresView;

namespace {

/// A built building of two floors with two fire spots each, all burning at level 0 and not
/// growing on their own.
class FiresViewTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Template = &TestBuilding::FireTemplate(3);
    // Far longer than the few frames a test runs, and set on the template before the floors are
    // built from it.
    Template->GetSceneObject().GetComponent<Fire>()->StrongerTimer.Duration = 1000;
    Level.emplace(TestScene());
    Level->AddFloor({{0, 0, 0}, {1, 0, 0}}, *Template);
    Level->AddFloor({{0, 3, 0}, {1, 3, 0}}, *Template);
    Level->Building.LastActivatedFloor = 1;
    Level->Activate();
  }

  FiresView& MakeView(int level) {
    Engine::RichText& label = MakeElement(Root(), "Fires " + std::to_string(level), {0, 0}, {100, 30})
                                  .GetSceneObject()
                                  .AddComponent<Engine::RichText>();
    Engine::SceneObject& object = label.GetSceneObject();
    // Kept inactive until the level and the label are set, so the view is not enabled half
    // configured.
    object.SetActive(false);
    FiresView& view = object.AddComponent<FiresView>();
    view.Level = level;
    view.ValueText = label;
    object.SetActive(true);
    return view;
  }

  Fire& FireAt(std::size_t index) { return *Level->AllPlaced().at(index)->GetSceneObject().GetComponent<Fire>(); }

  static std::string Shown(const FiresView& view) { return view.ValueText->GetText(); }

  Placeable* Template = nullptr;
  std::optional<TestBuilding> Level;
};

TEST_F(FiresViewTest, CountsBurningFiresAtItsLevelOnly) {
  FiresView& weakest = MakeView(0);
  FiresView& second = MakeView(1);
  Frames(1);
  EXPECT_EQ(Shown(weakest), "4");
  EXPECT_EQ(Shown(second), "0");

  // Fire 0 ends at level 1 and fire 1 at level 2. That leaves two at level 0 and one at level 1,
  // while the level 2 fire appears in neither view.
  FireAt(0).LevelUp();
  FireAt(1).LevelUp();
  FireAt(1).LevelUp();
  Frames(1);
  EXPECT_EQ(Shown(weakest), "2");
  EXPECT_EQ(Shown(second), "1");
}

TEST_F(FiresViewTest, AFireThatIsOutIsNotCountedWhateverItsLevel) {
  FiresView& weakest = MakeView(0);
  FiresView& second = MakeView(1);
  // Fire 0 goes out at level 1 and fire 2 at level 0, so fires 1 and 3 are the two still counted.
  FireAt(0).LevelUp();
  FireAt(0).PlaceableRef()->SetIsActive(false);
  FireAt(2).PlaceableRef()->SetIsActive(false);
  Frames(1);
  EXPECT_EQ(Shown(weakest), "2");
  EXPECT_EQ(Shown(second), "0");
}

TEST_F(FiresViewTest, FiresFoundOnlyWhenEnabledAndNotOnInactiveObjects) {
  // Burning, but on an inactive object: it is missing from both counts below. The later copy is
  // active, yet it joins the count only after the view is enabled again, taking it from 4 to 5.
  Engine::SceneObject& hidden = Engine::Instantiate(Template->GetSceneObject(), nullptr, false);
  hidden.GetComponent<Placeable>()->SetIsActive(true);
  hidden.SetActive(false);
  FiresView& view = MakeView(0);

  Engine::SceneObject& late = Engine::Instantiate(Template->GetSceneObject(), nullptr, false);
  late.GetComponent<Placeable>()->SetIsActive(true);
  Frames(1);
  EXPECT_EQ(Shown(view), "4");

  view.SetEnabled(false);
  view.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Shown(view), "5");
}

TEST_F(FiresViewTest, AFireDestroyedAfterEnablingIsSkipped) {
  FiresView& view = MakeView(0);
  // The view has already collected this fire, so it must cope with an entry whose object is gone.
  Engine::Object::DestroyImmediately(&FireAt(3).GetSceneObject());
  Frames(1);
  EXPECT_EQ(Shown(view), "3");
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
