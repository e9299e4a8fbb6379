/*
 * Checks that RichText parses markup into styled runs, exposes the plain text without tags and
 * reveals it character by character. The fixture gives the label a gray colour and size 20, which
 * form the base style that tags override. Runs are compared whole, so both their text and their
 * style must match.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class RichTextTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Label = &Root().CreateChild("Label").AddComponent<RichText>();
    Label->SetColor(Color::Gray());
    Label->SetFontSize(20);
  }

  // Builds an expected run from its text and the four style values, in the order bold, italic,
  // colour, size.
  TextRun Run(std::string text, bool bold, bool italic, Color color, float size) {
    return {std::move(text), {bold, italic, color, size}};
  }

  RichText* Label = nullptr;
};

// Tag names ignore case, a closing tag returns to the enclosing style, and a tag pair around
// nothing gives no run. Unknown tags, bad values, stray closing tags and an unfinished bracket
// stay in the text, and they do not split the run.
TEST_F(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
  const Color gray = Color::Gray();
  const Color red = Color::Red();
  const Color halfGreen = Color::FromBytes(0, 255, 0, 128);
  struct Case {
    const char* Markup;
    std::vector<TextRun> Runs;
  };
  const Case cases[] = {
      {"plain", {Run("plain", false, false, gray, 20)}},
      {"a<b>b</b>c",
       {Run("a", false, false, gray, 20), Run("b", true, false, gray, 20), Run("c", false, false, gray, 20)}},
      {"<B><i>x</i></b>", {Run("x", true, true, gray, 20)}},
      {"<color=red>r<color=#00FF0080>g</color>r</color>",
       {Run("r", false, false, red, 20), Run("g", false, false, halfGreen, 20), Run("r", false, false, red, 20)}},
      {"<color=\"#F00\">r</color>", {Run("r", false, false, red, 20)}},
      {"<size=32.5>big</size>", {Run("big", false, false, gray, 32.5f)}},
      // Not tags: shown as written.
      {"1 < 2 <u>x</u> </b> <size=0> <color=nope> <b",
       {Run("1 < 2 <u>x</u> </b> <size=0> <color=nope> <b", false, false, gray, 20)}},
      {"<b></b>", {}},
  };
  for (const Case& c : cases) {
    Label->SetText(c.Markup);
    EXPECT_EQ(Label->Runs(), c.Runs) << c.Markup;
  }
}

// The plain text counts 5 + 1 + 2 + 1 = 9 characters. With 7 visible, the bold run is whole and
// the second is cut after 火, so two runs remain; a limit beyond the end shows everything.
TEST_F(RichTextTest, Utf8TextCountsCharactersNotBytes) {
  Label->SetText("<b>Пожар</b> 火灾<color=red>!</color>");
  EXPECT_EQ(Label->GetText(), "<b>Пожар</b> 火灾<color=red>!</color>");
  EXPECT_EQ(Label->PlainText(), "Пожар 火灾!");
  EXPECT_EQ(Label->CharacterCount(), 9);

  const struct {
    int Visible;
    const char* Shown;
    std::size_t Runs;
  } steps[] = {{0, "", 0},           {3, "Пож", 1},         {5, "Пожар", 1},       {7, "Пожар 火", 2},
               {8, "Пожар 火灾", 2}, {9, "Пожар 火灾!", 3}, {50, "Пожар 火灾!", 3}};
  for (const auto& step : steps) {
    Label->SetMaxVisibleCharacters(step.Visible);
    EXPECT_EQ(Label->VisiblePlainText(), step.Shown) << step.Visible;
    EXPECT_EQ(Label->VisibleRuns().size(), step.Runs) << step.Visible;
  }
  EXPECT_TRUE(Label->VisibleRuns()[0].Style.Bold);
  // A negative limit is stored as 0.
  Label->SetMaxVisibleCharacters(-4);
  EXPECT_EQ(Label->MaxVisibleCharacters(), 0);
}

// Colour and size are set after the text, so the runs must follow the label's present values, not
// those it had when parsed.
TEST_F(RichTextTest, RunsFollowTheLabelsColourAndSize) {
  Label->SetText("<b>x</b>");
  Label->SetColor(Color::Blue());
  Label->SetFontSize(12);
  EXPECT_EQ(Label->Runs(), std::vector<TextRun>{Run("x", true, false, Color::Blue(), 12)});
  EXPECT_THROW(Label->SetFontSize(0), ArgumentOutOfRangeError);
}

}  // namespace
