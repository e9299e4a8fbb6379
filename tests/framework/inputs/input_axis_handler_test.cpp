/*
 * Feeds a simulated controller axis into InputAxisHandler and checks which of its six events each
 * frame raises, in what order and with which values. The fixture defines the "Steer" axis,
 * connects a controller and attaches a journal listener to each event. FrameAt then sets the axis,
 * runs one frame and returns the events of that frame alone.
 */
#include "framework/inputs/input_axis_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InputAxisHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    Engine::InputAxisTable table;
    table.Add(Engine::InputAxis{.Name = "Steer", .Source = Engine::InputAxisSource::ControllerAxis, .Axis = 0});
    Engine::Input::SetAxisTable(table);
    InputSources::ConnectController(0, "Pad");
    Handler = &TestScene().CreateObject("Axis").AddComponent<InputAxisHandler>();
    Handler->AxisName = "Steer";
    // The order of these calls doesn't shape the journal across events; that order comes from the
    // handler raising them.
    Watch(Handler->Value, "Value");
    Watch(Handler->OnValueChange, "Change");
    Watch(Handler->OnAxisStart, "Start");
    Watch(Handler->OnAxisStop, "Stop");
    Watch(Handler->WhileAxisPositiveHold, "Positive");
    Watch(Handler->WhileAxisNegativeHold, "Negative");
  }

  void Watch(InputAxisEvent2& event, std::string name) {
    event.AddListener([this, name](float previous, float current) {
      Journal.push_back(name + "(" + Text(previous) + "," + Text(current) + ")");
    });
  }
  // Writes values in tenths as whole numbers, so 0.5 reads "5" and -0.3 reads "-3", which keeps
  // float formatting out of the expectations.
  static std::string Text(float value) { return std::to_string(static_cast<int>(value * 10.0f)); }

  /// The events of one frame in which the axis reads `value`.
  std::vector<std::string> FrameAt(float value) {
    InputSources::SetControllerAxis(0, 0, value);
    Journal.clear();
    Frames(1);
    return Journal;
  }

  InputAxisHandler* Handler = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(InputAxisHandlerTest, RaisesStartHoldChangeAndStopAlongTheAxis) {
  // Value is raised even at rest with nothing changed; the others need a change or a non-zero
  // axis.
  EXPECT_THAT(FrameAt(0.0f), ElementsAre("Value(0,0)"));
  EXPECT_THAT(FrameAt(0.5f), ElementsAre("Value(0,5)", "Change(0,5)", "Start(0,5)", "Positive(0,5)"));
  EXPECT_THAT(FrameAt(0.5f), ElementsAre("Value(5,5)", "Positive(5,5)"));
  // Going from 0.5 straight to -0.3 changes sign without resting at zero, so neither Stop nor
  // Start is raised, only the hold event switches sides.
  EXPECT_THAT(FrameAt(-0.3f), ElementsAre("Value(5,-3)", "Change(5,-3)", "Negative(5,-3)"));
  // Reaching zero raises Stop and ends the hold events.
  EXPECT_THAT(FrameAt(0.0f), ElementsAre("Value(-3,0)", "Change(-3,0)", "Stop(-3,0)"));
}

TEST_F(InputAxisHandlerTest, NegativeStartFromRest) {
  EXPECT_THAT(FrameAt(-1.0f), ElementsAre("Value(0,-10)", "Change(0,-10)", "Start(0,-10)", "Negative(0,-10)"));
}

TEST_F(InputAxisHandlerTest, BlankAxisNameReadsNothing) {
  // Tabs and the wide space U+3000 count as blank too. Not even Value is raised, although the axis
  // is at 0.5.
  for (const char* name : {"", "  \t", "\u3000"}) {
    Handler->AxisName = name;
    EXPECT_THAT(FrameAt(0.5f), IsEmpty()) << "'" << name << "'";
  }
}

TEST_F(InputAxisHandlerTest, UnknownAxisIsAnErrorOfThatFrame) {
  Handler->AxisName = "Missing";
  // The failed look-up ends the handler's work for the frame before any event is raised, and
  // leaves one error that names the axis.
  EXPECT_THAT(FrameAt(0.5f), IsEmpty());
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors().front().find("Missing"), std::string::npos);
}

}  // namespace
