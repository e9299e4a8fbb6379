/*
 * Drives an InputField through direct calls and through the event system, and compares its text
 * and the order of its events with what is expected. Both listeners write to the one Journal, so a
 * test sees how change and end-of-edit events interleave. Typed text reaches the field only while
 * it is focused.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class InputFieldTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    SceneObject& object = MakeImage(Root(), "Count", {100, 100}, {200, 40}).GetSceneObject();
    Field = &object.AddComponent<InputField>();
    Label = &object.CreateChild("Text").AddComponent<Text>();
    Hint = &object.CreateChild("Placeholder").AddComponent<Text>();
    Field->SetTextComponent(Label);
    Field->SetPlaceholder(Hint);
    Field->OnValueChanged.AddListener([this](const std::string& text) { Journal.push_back("changed:" + text); });
    Field->OnEndEdit.AddListener([this](const std::string& text) { Journal.push_back("end:" + text); });
  }

  InputField* Field = nullptr;
  Text* Label = nullptr;
  Text* Hint = nullptr;
};

// A limit of 0 means no limit, and the limit counts characters, so Ёлка cut to 3 keeps three
// letters. A minus survives only in front and a decimal point only once: -12a3-4 becomes -1234.
TEST_F(InputFieldTest, ContentTypeAndLimitFilterEveryText) {
  const struct {
    InputContentType Type;
    int Limit;
    const char* Set;
    const char* Kept;
  } cases[] = {
      {InputContentType::Standard, 0, "Ёлка 火\n!", "Ёлка 火!"}, {InputContentType::Standard, 3, "Ёлка", "Ёлк"},
      {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234"},  {InputContentType::DecimalNumber, 0, "1.5.2", "1.52"},
      {InputContentType::DecimalNumber, 4, "-0.25", "-0.2"},
  };
  for (const auto& c : cases) {
    Field->SetContentType(c.Type);
    Field->SetCharacterLimit(c.Limit);
    Field->SetText(c.Set);
    EXPECT_EQ(Field->GetText(), c.Kept) << c.Set;
    EXPECT_EQ(Label->GetText(), c.Kept);
  }
}

// Each accepted input raises one change with the whole text: 42x arrives as a single changed:42
// with the x dropped.
TEST_F(InputFieldTest, TypingWhileFocusedAndEndingTheEdit) {
  Field->SetContentType(InputContentType::IntegerNumber);
  Events->TextInput("4");  // not focused: ignored
  EXPECT_TRUE(Hint->Enabled());
  Click({150, 120});  // selecting focuses it
  EXPECT_TRUE(Field->IsFocused());
  Events->TextInput("42x");
  EXPECT_FALSE(Hint->Enabled());
  Events->DeleteBackward();
  Events->TextInput("7");
  Events->Submit();
  EXPECT_FALSE(Field->IsFocused());
  EXPECT_EQ(Journal, (std::vector<std::string>{"changed:42", "changed:4", "changed:47", "end:47"}));
}

// Typing after 10 gives 105. Cancel puts 10 back, which raises a change before the end event. The
// silent set at the start leaves no entry.
TEST_F(InputFieldTest, CancelReturnsToTheTextItHadWhenFocused) {
  Field->SetTextWithoutNotify("10");
  Field->Select();
  Events->TextInput("5");
  Events->Cancel();
  EXPECT_EQ(Field->GetText(), "10");
  Field->SetText("10");  // the same text: nothing raised
  Field->ActivateInputField();
  Events->SetSelectedGameObject(nullptr);  // deselection ends the edit too
  EXPECT_EQ(Journal, (std::vector<std::string>{"changed:105", "changed:10", "end:10", "end:10"}));
}

}  // namespace
