/*
 * Checks a component that paints the graphic on its object in one of two colours, depending on an
 * on/off state. The stored state is applied at start, which happens in the first frame, and again
 * whenever it is set. The state is kept apart from the graphic, so it survives copying from a
 * template and works without a graphic.
 */
#include "framework/ui/graphic_color_switcher.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/math/color.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::GraphicColorSwitcher;

class GraphicColorSwitcherTest : public TestSupport::RuntimeFixture {};

TEST_F(GraphicColorSwitcherTest, StartShowsTheOnColourAndSwitchingTwiceReturnsToIt) {
  Engine::SceneObject& object = TestScene().CreateObject("Lamp");
  auto& image = object.AddComponent<Engine::Image>();
  auto& switcher = object.AddComponent<GraphicColorSwitcher>();
  EXPECT_EQ(image.Color(), Engine::Color::White());  // nothing before start

  Frames(1);
  EXPECT_TRUE(switcher.SwitchedOn());
  EXPECT_EQ(image.Color(), Engine::Color::Green());

  switcher.Switch();
  EXPECT_FALSE(switcher.SwitchedOn());
  EXPECT_EQ(image.Color(), Engine::Color::Red());

  switcher.Switch();
  EXPECT_EQ(image.Color(), Engine::Color::Green());
}

TEST_F(GraphicColorSwitcherTest, SettingTheStateAppliesItsColourOnAnyGraphic) {
  Engine::SceneObject& object = TestScene().CreateObject("Label");
  auto& text = object.AddComponent<Engine::Text>();
  auto& switcher = object.AddComponent<GraphicColorSwitcher>();
  switcher.SwitchedOnColor = Engine::Color::Blue();
  switcher.SwitchedOffColor = Engine::Color::Yellow();

  // No frame has run yet, so this shows that setting the state paints at once and does not wait
  // for start.
  switcher.SetSwitchedOn(false);
  EXPECT_EQ(text.Color(), Engine::Color::Yellow());

  switcher.Switch(false);  // setting the same state applies it again
  // The colour is changed behind the switcher's back. A switcher that skipped an unchanged state
  // would leave the text black.
  text.SetColor(Engine::Color::Black());
  switcher.Switch(false);
  EXPECT_EQ(text.Color(), Engine::Color::Yellow());

  switcher.Switch(true);
  EXPECT_TRUE(switcher.SwitchedOn());
  EXPECT_EQ(text.Color(), Engine::Color::Blue());
}

TEST_F(GraphicColorSwitcherTest, ACopyStartsInTheStateStoredWithTheTemplate) {
  Engine::SceneObject& templateRoot = Engine::AssetStore::CreateTemplate("Lamp");
  templateRoot.AddComponent<Engine::Image>();
  // The template is switched off because on is the default; a copy that lost the stored state
  // would come up green.
  templateRoot.AddComponent<GraphicColorSwitcher>().Switch(false);

  Engine::SceneObject& copy = Engine::Instantiate(templateRoot);
  Frames(1);

  EXPECT_FALSE(copy.GetComponent<GraphicColorSwitcher>()->SwitchedOn());
  EXPECT_EQ(copy.GetComponent<Engine::Image>()->Color(), Engine::Color::Red());
}

TEST_F(GraphicColorSwitcherTest, WithoutAGraphicOnlyTheStateChanges) {
  auto& switcher = TestScene().CreateObject("Bare").AddComponent<GraphicColorSwitcher>();
  Frames(1);

  // The state starts as on, so a switch without an argument turns it off even though there is
  // nothing to paint.
  switcher.Switch();

  EXPECT_FALSE(switcher.SwitchedOn());
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
