/*
 * Checks a component that reads a whole number from a label or an input field, changes it by one
 * and writes it back as text. The number lives in the text itself, so a step depends on what is
 * shown at that moment, and text that cannot be parsed is left alone. When both targets are set,
 * the general calls use the input field, while the two specific setters address one target each.
 */
#include "framework/ui/change_int_value_in_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::ChangeIntValueInText;

class ChangeIntValueInTextTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Label = &TestScene().CreateObject("Label").AddComponent<Engine::Text>();
    Input = &TestScene().CreateObject("Input").AddComponent<Engine::InputField>();
    Changer = &TestScene().CreateObject("Buttons").AddComponent<ChangeIntValueInText>();
  }

  Engine::Text* Label = nullptr;
  Engine::InputField* Input = nullptr;
  ChangeIntValueInText* Changer = nullptr;
};

TEST_F(ChangeIntValueInTextTest, PlusAndMinusOneChangeTheNumberInTheLabel) {
  // Surrounding spaces, a leading plus and leading zeros are accepted, but the result is written
  // in plain form: "007" becomes "8". At the int limits only the step that would overflow is
  // refused, so 2147483647 can still go down.
  const struct {
    std::string shown;
    std::string afterPlus;
    std::string afterMinus;
  } cases[] = {
      {"7", "8", "6"},
      {"0", "1", "-1"},
      {"-1", "0", "-2"},
      {"+5", "6", "4"},
      {" 12 ", "13", "11"},
      {"007", "8", "6"},
      {"2147483646", "2147483647", "2147483645"},
      // Text that is not a whole number in range, and steps out of range, change nothing.
      {"word", "word", "word"},
      {"", "", ""},
      {"1.5", "1.5", "1.5"},
      {"1e3", "1e3", "1e3"},
      {"+-3", "+-3", "+-3"},
      {"- 3", "- 3", "- 3"},
      {"2147483648", "2147483648", "2147483648"},
      {"2147483647", "2147483647", "2147483646"},
      {"-2147483648", "-2147483647", "-2147483648"},
  };
  Changer->TargetText = Label;
  for (const auto& c : cases) {
    Label->SetText(c.shown);
    Changer->PlusOne();
    EXPECT_EQ(Label->GetText(), c.afterPlus) << '"' << c.shown << '"';
    // PlusOne may have changed the label, so the starting text is put back before the step in the
    // other direction.
    Label->SetText(c.shown);
    Changer->MinusOne();
    EXPECT_EQ(Label->GetText(), c.afterMinus) << '"' << c.shown << '"';
  }
}

TEST_F(ChangeIntValueInTextTest, TheInputFieldWinsWhenBothAreSet) {
  Changer->TargetInput = Input;
  Changer->TargetText = Label;
  Input->SetText("3");
  Label->SetText("100");

  // Each call reads the text the previous one wrote: 3, 4, 5, then back to 4.
  Changer->PlusOne();
  Changer->PlusOne();
  EXPECT_EQ(Input->GetText(), "5");
  Changer->MinusOne();
  EXPECT_EQ(Input->GetText(), "4");
  Changer->SetValue(-9);
  EXPECT_EQ(Input->GetText(), "-9");
  EXPECT_EQ(Label->GetText(), "100");

  // An input field with a word does not fall back to the label.
  Input->SetText("abc");
  Changer->PlusOne();
  EXPECT_EQ(Input->GetText(), "abc");
  EXPECT_EQ(Label->GetText(), "100");
}

TEST_F(ChangeIntValueInTextTest, EachSetterWritesOnlyItsOwnTarget) {
  Changer->TargetInput = Input;
  Changer->TargetText = Label;

  Changer->SetValueText(42);
  EXPECT_EQ(Label->GetText(), "42");
  EXPECT_EQ(Input->GetText(), "");

  // The smallest int is written as a subtraction because 2147483648 does not fit in an int, so
  // negating that literal would not give an int expression.
  Changer->SetValueInput(-2147483647 - 1);
  EXPECT_EQ(Input->GetText(), "-2147483648");
  EXPECT_EQ(Label->GetText(), "42");
}

TEST_F(ChangeIntValueInTextTest, WithOnlyALabelSetValueWritesIt) {
  Changer->TargetText = Label;
  Changer->SetValue(15);
  EXPECT_EQ(Label->GetText(), "15");
}

TEST_F(ChangeIntValueInTextTest, WithoutTargetsOrAfterTheTargetIsDestroyedNothingHappens) {
  Changer->SetValue(1);
  Changer->PlusOne();
  Changer->MinusOne();

  Changer->TargetText = Label;
  // Label dangles from here on and must not be read. The changer still has it as its target and
  // has to notice that the label is gone.
  Engine::Object::DestroyImmediately(&Label->GetSceneObject());
  Changer->PlusOne();
  Changer->SetValueText(3);

  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
