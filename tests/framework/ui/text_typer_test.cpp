/*
 * Checks a typer that takes its label's text as the message, empties the label and writes the
 * message back one symbol at a time. The fixture records the typer's events in order, and its
 * Shown helper runs frames and collects the label text after each. Frame lengths are chosen
 * against the start delay and the pause between symbols, so each expected list follows from simple
 * sums.
 */
#include "framework/ui/text_typer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "framework/ui/text_typer_plain.h"
#include "framework/ui/text_typer_rich.h"
#include "support/runtime_fixture.h"

using Orvane::UI::TextTyperPlain;
using Orvane::UI::TextTyperRich;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TextTyperTest : public TestSupport::RuntimeFixture {
 public:
  /// A label holding `text` and a typer that notes its events as "start", "symbol" and "complete".
  template <class Typer = TextTyperPlain, class Label = Engine::Text>
  Typer& MakeTyper(const std::string& text, float startDelay = 0) {
    Engine::SceneObject& object = TestScene().CreateObject("Typer");
    // The text, delay and listeners have to be set before activation, since enabling captures the
    // message and clears the label.
    object.SetActive(false);
    object.AddComponent<Label>().SetText(text);
    Typer& typer = object.AddComponent<Typer>();
    typer.TypeStartDelay = startDelay;
    typer.OnTypeStart.AddListener([this] { Events.push_back("start"); });
    typer.OnSymbolTyped.AddListener([this] { Events.push_back("symbol"); });
    typer.OnTypeComplete.AddListener([this] { Events.push_back("complete"); });
    object.SetActive(true);
    return typer;
  }

  /// The label's text after each of `count` frames.
  template <class Typer>
  std::vector<std::string> Shown(const Typer& typer, int count, float seconds = 1.0f / 60.0f) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      Frames(1, seconds);
      shown.push_back(typer.CachedText()->GetText());
    }
    return shown;
  }

  std::vector<std::string> Events;
};

TEST_F(TextTyperTest, AFiveLetterWordAppearsOneLetterPerFrameAtSixtyFramesPerSecond) {
  auto& typer = MakeTyper("Blaze");
  EXPECT_EQ(typer.CachedText()->GetText(), "");
  EXPECT_EQ(typer.Message(), "Blaze");
  EXPECT_FLOAT_EQ(typer.ApproximateTime(), 5 * 0.0133f);

  // A frame lasts about 0.0167 s, longer than the 0.0133 s pause, so each frame adds one letter.
  // The sixth frame finds nothing left to type.
  EXPECT_THAT(Shown(typer, 6), ElementsAre("B", "Bl", "Bla", "Blaz", "Blaze", "Blaze"));
  EXPECT_THAT(Events, ElementsAre("start", "symbol", "symbol", "symbol", "symbol", "symbol", "complete"));
}

TEST_F(TextTyperTest, TheRichLabelIsTypedTheSameWay) {
  auto& typer = MakeTyper<TextTyperRich, Engine::RichText>("<b>");
  EXPECT_THAT(Shown(typer, 3), ElementsAre("<", "<b", "<b>"));
}

TEST_F(TextTyperTest, AShortFrameTypesNothingAndTheTimeIsKeptForTheNextFrame) {
  auto& typer = MakeTyper("ab");
  typer.SymbolPause = 0.1f;

  // With a pause of 0.1 s, the first frame reaches only 0.0625 s. The second brings the sum to
  // 0.125 s and types "a", and the fourth types "b" in the same way.
  EXPECT_THAT(Shown(typer, 4, 0.0625f), ElementsAre("", "a", "a", "ab"));
}

TEST_F(TextTyperTest, NothingIsTypedUntilTheStartDelayHasRunOut) {
  auto& typer = MakeTyper("Go", 0.5f);
  EXPECT_FLOAT_EQ(typer.ApproximateTime(), 0.5f + 2 * 0.0133f);

  // Four frames of 0.125 s use up the 0.5 s delay. Each later frame is worth more than nine pauses
  // but still adds a single letter, so typing never exceeds one symbol per frame.
  EXPECT_THAT(Shown(typer, 6, 0.125f), ElementsAre("", "", "", "", "G", "Go"));
  EXPECT_THAT(Events, ElementsAre("start", "symbol", "symbol", "complete"));
}

TEST_F(TextTyperTest, AnEmptyLabelGivesNothingToType) {
  auto& typer = MakeTyper("", 0.25f);

  // Thirty frames last 0.5 s, twice the delay, so the missing events are not just late.
  Frames(30);

  EXPECT_EQ(typer.Message(), "");
  EXPECT_FLOAT_EQ(typer.ApproximateTime(), 0.25f);
  EXPECT_THAT(Events, IsEmpty());
}

TEST_F(TextTyperTest, TypingAllImmediatelyShowsTheMessageAndRaisesOnlyCompletion) {
  auto& typer = MakeTyper("Blaze");
  Frames(2);
  Events.clear();

  typer.TypeAllImmediately();
  Frames(3);

  EXPECT_EQ(typer.CachedText()->GetText(), "Blaze");
  // The three letters filled in at once raise no symbol events, and the following frames do not
  // repeat the completion.
  EXPECT_THAT(Events, ElementsAre("complete"));
}

TEST_F(TextTyperTest, ResettingMidwayTakesThePartlyTypedTextAsTheNewMessage) {
  auto& typer = MakeTyper("Blaze");
  Frames(2);

  typer.ResetTyper();

  // A reset reads the message from the label again, and after two frames the label holds only
  // "Bl".
  EXPECT_EQ(typer.Message(), "Bl");
  EXPECT_THAT(Shown(typer, 3), ElementsAre("B", "Bl", "Bl"));
}

TEST_F(TextTyperTest, ReEnablingRestartsOnlyWithAutoReset) {
  auto& restarting = MakeTyper("Fire");
  Frames(2);
  restarting.SetEnabled(false);
  restarting.SetEnabled(true);
  EXPECT_EQ(restarting.Message(), "Fi");

  Events.clear();
  auto& continuing = MakeTyper("Fire");
  // The first enabling has already captured "Fire", so this setting affects only the second one,
  // which carries on after "Fi".
  continuing.AutoResetOnEnable = false;
  Frames(2);
  continuing.SetEnabled(false);
  continuing.SetEnabled(true);
  EXPECT_EQ(continuing.Message(), "Fire");
  EXPECT_THAT(Shown(continuing, 2), ElementsAre("Fir", "Fire"));
}

TEST_F(TextTyperTest, PauseFreezesTheDelayAndTheTypingAndAResetLiftsIt) {
  auto& typer = MakeTyper("Go", 0.25f);
  typer.SetPause(true);
  // Four paused frames add up to 0.5 s, twice the delay. After the pause the full two frames of
  // delay still pass before "G" appears.
  EXPECT_THAT(Shown(typer, 4, 0.125f), ElementsAre("", "", "", ""));

  typer.SetPause(false);
  EXPECT_THAT(Shown(typer, 4, 0.125f), ElementsAre("", "", "G", "Go"));

  typer.CachedText()->SetText("Up");
  typer.SetPause(true);
  typer.ResetTyper();
  EXPECT_FALSE(typer.Pause());
}

TEST_F(TextTyperTest, TypingRunsOnScaledTime) {
  auto& typer = MakeTyper("Go");
  Engine::Time::SetScale(0);

  EXPECT_THAT(Shown(typer, 3), ElementsAre("", "", ""));
  // The scale is set through a static call and not on the fixture, so it is put back for whatever
  // runs next.
  Engine::Time::SetScale(1);
}

TEST_F(TextTyperTest, MultiByteCharactersAreTypedWhole) {
  auto& typer = MakeTyper("Жар火");
  // The text has four characters but nine bytes in UTF-8. Both the time estimate and the typing
  // count characters, so a symbol is never split.
  EXPECT_FLOAT_EQ(typer.ApproximateTime(), 4 * 0.0133f);

  EXPECT_THAT(Shown(typer, 4), ElementsAre("Ж", "Жа", "Жар", "Жар火"));
}

}  // namespace
