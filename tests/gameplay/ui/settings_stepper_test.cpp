/*
 * Checks a stepper that shows a sensitivity as a whole number of tenths and writes it back. The
 * number lives in a text owned by a counter component: the counter changes the text, then
 * TakeShownNumber parses it, keeps it within 1 to 30, stores a tenth of it and puts the kept
 * number back in the text. Enabling the stepper goes the other way, from the stored sensitivity to
 * the text, without writing. Tests that count writes set MouseChanges to zero after their own
 * setup writes.
 */
#include "gameplay/ui/settings_stepper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "framework/ui/change_int_value_in_text.h"
#include "gameplay/application_settings.h"

using Orvane::ApplicationSettingsBase;
using Orvane::UI::ChangeIntValueInText;
using TheGame::ApplicationSettings;
using TheGame::UI::SettingsStepper;
using Target = SettingsStepper::StepperTargetOption;

namespace {

/// A settings menu of sensitivity steppers (1 to 30 steps of 0.1), each a number label with its
/// counter; a press of a stepper's button is the counter's step followed by the adapter taking it,
/// as the buttons are bound in the game.
class SettingsStepperTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettings>("Settings");
    Settings->OnMouseSensitivityChange.Add([this](float, float) { ++MouseChanges; });
    Menu = &MakeElement(Root(), "Menu", {0, 0}, {800, 600}).GetSceneObject();
  }

  // Builds an inactive object whose child carries both the counter and its label. Number and
  // TargetProperty are set before activation because enabling already fills the label from the
  // chosen setting.
  SettingsStepper& MakeStepper(Target target) {
    Engine::SceneObject& object =
        MakeElement(*Menu, "Stepper" + std::to_string(_steppers), {100, 100 + 40.0f * _steppers}, {120, 30})
            .GetSceneObject();
    // Raised after the name and position are taken, so the first stepper is "Stepper0" at y = 100
    // and the next "Stepper1" at y = 140.
    ++_steppers;
    object.SetActive(false);
    Engine::SceneObject& number = MakeElement(object, "Number", {30, 0}, {60, 30}).GetSceneObject();
    auto& counter = number.AddComponent<ChangeIntValueInText>();
    counter.TargetText = number.AddComponent<Engine::Text>();
    SettingsStepper& stepper = object.AddComponent<SettingsStepper>();
    stepper.TargetProperty = target;
    stepper.Number = counter;
    object.SetActive(true);
    return stepper;
  }

  // Looks at the label even when the counter has an input field, so the input field test reads
  // TargetInput itself.
  static std::string Shown(const SettingsStepper& stepper) { return stepper.Number->TargetText->GetText(); }
  // The order counts: the counter changes the text first and the adapter then takes it. The other
  // way round, the setting would lag one press behind the number.
  static void Plus(SettingsStepper& stepper) {
    stepper.Number->PlusOne();
    stepper.TakeShownNumber();
  }
  static void Minus(SettingsStepper& stepper) {
    stepper.Number->MinusOne();
    stepper.TakeShownNumber();
  }
  // Runs the enable hook again, which replaces the text with the stored sensitivity.
  static void Reopen(SettingsStepper& stepper) {
    stepper.GetSceneObject().SetActive(false);
    stepper.GetSceneObject().SetActive(true);
  }

  ApplicationSettings* Settings = nullptr;
  Engine::SceneObject* Menu = nullptr;
  // Raised by the listener added in SetUp, for the mouse sensitivity alone.
  int MouseChanges = 0;

 private:
  int _steppers = 0;
};

// Numbers inside the range pass through, as "15" becomes 1.5. Outside it the nearest end is both
// shown and stored: "31" turns into "30" and 3.0, "-7" into "1" and 0.1.
TEST_F(SettingsStepperTest, AShownNumberIsStoredInTenthsAndKeptWithinTheRange) {
  const struct {
    const char* Typed;  // what the label holds when the adapter takes it
    const char* Kept;   // what it shows afterwards
    float Stored;
  } cases[] = {
      {"15", "15", 1.5f}, {"1", "1", 0.1f},  {"30", "30", 3.0f},  {"31", "30", 3.0f},
      {"0", "1", 0.1f},   {"-7", "1", 0.1f}, {"999", "30", 3.0f}, {"12", "12", 1.2f},
  };
  SettingsStepper& stepper = MakeStepper(Target::MouseSensitivity);
  // No call has been made yet, so the "10" comes from enabling and stands for a sensitivity of
  // 1.0.
  EXPECT_EQ(Shown(stepper), "10");
  for (const auto& c : cases) {
    stepper.Number->TargetText->SetText(c.Typed);
    stepper.TakeShownNumber();
    EXPECT_EQ(Shown(stepper), c.Kept) << c.Typed;
    EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), c.Stored) << c.Typed;
    // GetValue answers in steps, not in sensitivity: 15 for a stored 1.5.
    EXPECT_EQ(stepper.GetValue(), std::stoi(c.Kept)) << c.Typed;
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SettingsStepperTest, TheButtonsStopAtBothEndsOfTheRangeWithoutWritingAgain) {
  SettingsStepper& stepper = MakeStepper(Target::MouseSensitivity);
  Settings->SetMouseSensitivity(2.9f);
  Reopen(stepper);
  // The 2.9 written above was itself counted, so the count restarts here.
  MouseChanges = 0;
  Plus(stepper);
  EXPECT_EQ(Shown(stepper), "30");
  EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), 3.0f);
  // The counter steps to 31 and the adapter brings it back to 30. The setting is 3.0 already, so
  // the count stays at 1.
  Plus(stepper);
  EXPECT_EQ(Shown(stepper), "30") << "the number past the end is replaced by the kept one";
  EXPECT_EQ(MouseChanges, 1);

  Settings->SetMouseSensitivity(0.2f);
  Reopen(stepper);
  MouseChanges = 0;
  // From 0.2, shown as 2, the first press stores 0.1. The second takes the counter to 0, which is
  // put back to 1 with no new change.
  Minus(stepper);
  Minus(stepper);
  EXPECT_EQ(Shown(stepper), "1");
  EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), 0.1f);
  EXPECT_EQ(MouseChanges, 1);
}

TEST_F(SettingsStepperTest, ANumberThatDoesNotParseIsReplacedByTheStoredOne) {
  SettingsStepper& stepper = MakeStepper(Target::MouseSensitivity);
  // The stepper is not reopened after this write, so the "12" expected below has to come from the
  // setting, not from the number last shown.
  Settings->SetMouseSensitivity(1.2f);
  MouseChanges = 0;
  // The whole text must be an integer that fits: "1.5" and "15x" are not cut down to their leading
  // digits. The last entry exceeds a 32-bit int and is refused, unlike "999", which parses and is
  // limited to 30.
  for (const char* text : {"", "abc", "1.5", "15x", "99999999999"}) {
    stepper.Number->TargetText->SetText(text);
    stepper.TakeShownNumber();
    EXPECT_EQ(Shown(stepper), "12") << '"' << text << '"';
    EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), 1.2f) << '"' << text << '"';
  }
  EXPECT_EQ(MouseChanges, 0);
}

TEST_F(SettingsStepperTest, EnablingShowsTheStoredSensitivityInStepsWithoutWritingIt) {
  const struct {
    float Stored;
    const char* Shown;
  } cases[] = {{1.5f, "15"}, {1.47f, "15"}, {1.44f, "14"}, {0.02f, "1"}, {-2, "1"}, {7, "30"}};
  SettingsStepper& stepper = MakeStepper(Target::MouseSensitivity);
  for (const auto& c : cases) {
    // No case expects 5, so a label that was not refreshed cannot pass.
    stepper.Number->TargetText->SetText("5");
    Settings->SetMouseSensitivity(c.Stored);
    MouseChanges = 0;
    Reopen(stepper);
    EXPECT_EQ(Shown(stepper), c.Shown) << c.Stored;
    // The limit applies to the number shown. A stored value such as -2 or 7 stays as it is until a
    // number is taken.
    EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), c.Stored) << c.Stored;
    EXPECT_EQ(MouseChanges, 0) << c.Stored;
  }
}

TEST_F(SettingsStepperTest, TheTargetSelectsTheSensitivityShownAndWritten) {
  const struct {
    Target Option;
    float (ApplicationSettingsBase::*Get)();
    void (ApplicationSettingsBase::*Set)(float);
  } cases[] = {
      {Target::MouseSensitivity, &ApplicationSettingsBase::MouseSensitivity,
       &ApplicationSettingsBase::SetMouseSensitivity},
      {Target::ControllerSensitivity, &ApplicationSettingsBase::ControllerSensitivity,
       &ApplicationSettingsBase::SetControllerSensitivity},
  };
  // Different starting values, so a stepper reading the other sensitivity would show the wrong
  // number.
  Settings->SetMouseSensitivity(0.5f);
  Settings->SetControllerSensitivity(2.5f);
  SettingsStepper& mouse = MakeStepper(Target::MouseSensitivity);
  SettingsStepper& controller = MakeStepper(Target::ControllerSensitivity);
  EXPECT_EQ(Shown(mouse), "5");
  EXPECT_EQ(Shown(controller), "25");

  for (const auto& c : cases) {
    SettingsStepper& stepper = c.Option == Target::MouseSensitivity ? mouse : controller;
    const auto& other = c.Option == Target::MouseSensitivity ? cases[1] : cases[0];
    // Read afresh each round, because the first round leaves the mouse sensitivity at 1.0 instead
    // of its starting 0.5.
    const float otherBefore = std::invoke(other.Get, *Settings);
    Plus(stepper);
    // The mouse stepper goes from 5 to 6 and must store 0.6, the controller stepper from 25 to 26
    // and must store 2.6.
    EXPECT_FLOAT_EQ(std::invoke(c.Get, *Settings), static_cast<float>(std::stoi(Shown(stepper))) / 10);
    EXPECT_FLOAT_EQ(std::invoke(other.Get, *Settings), otherBefore) << "a stepper wrote the other sensitivity";
    std::invoke(c.Set, *Settings, 1.0f);
    Reopen(stepper);
    EXPECT_EQ(Shown(stepper), "10");
  }
}

TEST_F(SettingsStepperTest, ANumberInAnInputFieldIsTakenLikeOneInALabel) {
  SettingsStepper& stepper = MakeStepper(Target::MouseSensitivity);
  Engine::SceneObject& field = MakeElement(stepper.GetSceneObject(), "Field", {30, 0}, {60, 30}).GetSceneObject();
  // Added once the stepper is already running, so the field holds no number until Reopen below
  // shows the setting in it.
  stepper.Number->TargetInput = field.AddComponent<Engine::InputField>();
  stepper.Number->TargetText->SetText("label");  // the counter uses the field when both are set
  Reopen(stepper);
  ASSERT_EQ(stepper.Number->TargetInput->GetText(), "10");

  Plus(stepper);
  EXPECT_EQ(stepper.Number->TargetInput->GetText(), "11");
  EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), 1.1f);
  stepper.Number->TargetInput->SetText("45");
  stepper.TakeShownNumber();
  EXPECT_EQ(stepper.Number->TargetInput->GetText(), "30");
  EXPECT_FLOAT_EQ(Settings->MouseSensitivity(), 3.0f);
  // Does not parse, so the field returns to 30, the number for the 3.0 stored just before.
  stepper.Number->TargetInput->SetText("fast");
  stepper.TakeShownNumber();
  EXPECT_EQ(stepper.Number->TargetInput->GetText(), "30");
  // Neither the counter nor the adapter has written to the label while the field was set.
  EXPECT_EQ(stepper.Number->TargetText->GetText(), "label");
}

}  // namespace
