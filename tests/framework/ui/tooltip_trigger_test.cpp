/*
 * Drives tooltip triggers with a simulated mouse and checks what reaches the panel they share.
 * Entering a trigger shows the panel with that trigger's offset and delay and whichever image,
 * text or localization key it is told to use; leaving hides it. Content left by one trigger stays
 * in the panel for the next, and several tests depend on that. The journal records the order of
 * the enter and exit events.
 */
#include "framework/ui/tooltip_trigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "framework/ui/tooltip_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Languages = TooltipTest::Languages;

class TooltipTriggerTest : public TooltipTest::TooltipFixture {
 public:
  void SetUp() override {
    TooltipFixture::SetUp();
    Play = &MakeTrigger("Play", {100, 400});
    Quit = &MakeTrigger("Quit", {200, 400});
    // Runs the panel's start, which hides it. Hides is therefore 1 when a test body begins, and an
    // expected 2 means one hiding by a trigger.
    Frames(1);
  }

  // Centres of the 100 x 50 triggers: (100 + 50, 400 + 25) and (200 + 50, 400 + 25). The triggers
  // touch at x = 200, and Outside lies over neither.
  static constexpr Engine::Vector2 OverPlay{150, 425};
  static constexpr Engine::Vector2 OverQuit{250, 425};
  static constexpr Engine::Vector2 Outside{700, 100};

  Orvane::UI::TooltipTrigger* Play = nullptr;
  Orvane::UI::TooltipTrigger* Quit = nullptr;
};

TEST_F(TooltipTriggerTest, PointerEnterShowsAndPointerExitHides) {
  Hover(OverPlay);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shows, 1);

  Hover(Outside);
  EXPECT_FALSE(Panel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Hides, 2);
  EXPECT_THAT(TakeJournal(), ElementsAre("Play:enter", "Play:exit"));
}

TEST_F(TooltipTriggerTest, TheDelayRunsOnFramesAndAnExitWithinItShowsNothing) {
  Play->Delay = 0.3f;

  Hover(OverPlay);
  Frames(2, 0.1f);
  // Leaves at 0.2 s of the 0.3 s delay; the five frames that follow run well past it to show that
  // nothing is still pending.
  Hover(Outside);
  Frames(5, 0.1f);
  EXPECT_EQ(Shows, 0);
  EXPECT_EQ(Hides, 2);

  Hover(OverPlay);
  Frames(2, 0.1f);
  EXPECT_FALSE(Visible());
  Frames(2, 0.1f);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shows, 1);
}

TEST_F(TooltipTriggerTest, MovingToAnotherTriggerShowsItsContentAtItsOffset) {
  Play->UseCustomText = true;
  Play->SetCustomText("Start");
  Play->Offset = {10, 10, 0};
  Quit->UseCustomText = true;
  Quit->SetCustomText("Leave");
  Quit->Offset = {-50, 20, 0};

  Hover(OverPlay);
  Frames(1);
  EXPECT_EQ(Shown(), "Start");
  // Play's exit comes before Quit's enter, so the panel is hidden once and then shown again. In
  // the other order the exit would close what Quit had just opened.
  Hover(OverQuit);
  Frames(1);

  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shown(), "Leave");
  // Quit's own offset applied to the mouse: 250 - 50 and 425 + 20.
  EXPECT_EQ(PanelPosition(), Engine::Vector3(200, 445, 0));
  EXPECT_EQ(Shows, 2);
  EXPECT_EQ(Hides, 2);
  EXPECT_THAT(TakeJournal(), ElementsAre("Play:enter", "Play:exit", "Quit:enter"));
}

TEST_F(TooltipTriggerTest, ACustomImageFillsThePictureSlotOnlyWhenAsked) {
  // Any picture resource serves as a sprite.
  Engine::Material& flame = Engine::AssetStore::Create<Engine::Material>("Flame");
  Play->UseCustomImage = true;
  Play->SetCustomImage(&flame);
  Quit->SetCustomImage(nullptr);

  Hover(OverPlay);
  EXPECT_EQ(Panel->TooltipImage->Sprite(), &flame);
  // UseCustomImage is not set on Quit, so its null image is ignored and Play's stays in the slot.
  Hover(OverQuit);

  EXPECT_EQ(Panel->TooltipImage->Sprite(), &flame);
}

TEST_F(TooltipTriggerTest, LocalizedContentIsTranslatedIntoTheCurrentLanguage) {
  Settings->SetLanguage(Languages::RU);
  Play->UseCustomLocalization = true;
  Play->SetLocalizationKey("play");

  Hover(OverPlay);
  Frames(1);
  EXPECT_EQ(Shown(), "Начать уровень");
  EXPECT_EQ(Panel->TooltipLocText->Key(), "play");

  Settings->SetLanguage(Languages::EN);
  // No frame runs between the switch and this check: the text follows the language within the
  // call.
  EXPECT_EQ(Shown(), "Start a level");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TooltipTriggerTest, CustomTextWinsOverLocalizationAndStaysThroughReshowsAndLanguageChanges) {
  Play->UseCustomLocalization = true;
  Play->SetLocalizationKey("play");
  Quit->UseCustomText = true;
  Quit->SetCustomText("Leave now");
  Quit->UseCustomLocalization = true;
  Quit->SetLocalizationKey("quit");
  Hover(OverPlay);
  // Taken after Play's key was translated, so an unchanged count at the end shows that neither the
  // switch to RU nor the reshowing translated anything over the custom text.
  const int translations = Translations;

  Hover(OverQuit);
  Frames(1);
  EXPECT_EQ(Shown(), "Leave now");
  EXPECT_NE(Panel->TooltipLocText->Key(), "quit");
  Settings->SetLanguage(Languages::RU);
  Hover(Outside);
  // With both flags off Quit hands over nothing, and the panel must come back with the text it
  // already had.
  Quit->UseCustomText = false;
  Quit->UseCustomLocalization = false;
  Hover(OverQuit);

  EXPECT_EQ(Shown(), "Leave now");
  EXPECT_EQ(Translations, translations);
}

TEST_F(TooltipTriggerTest, ATriggerWithNoContentShowsWhatThePreviousOneLeft) {
  Settings->SetLanguage(Languages::RU);
  Play->UseCustomLocalization = true;
  Play->SetLocalizationKey("play");

  Hover(OverPlay);
  Hover(OverQuit);
  Frames(1);

  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shown(), "Начать уровень");
}

TEST_F(TooltipTriggerTest, WithoutAPanelOnlyTheEventsAreRaised) {
  Play->TooltipRoot = nullptr;
  Play->UseCustomText = true;
  Play->SetCustomText("Start");

  Hover(OverPlay);
  Hover(Outside);

  EXPECT_THAT(TakeJournal(), ElementsAre("Play:enter", "Play:exit"));
  EXPECT_EQ(Shows, 0);
  EXPECT_EQ(Shown(), "");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TooltipTriggerTest, ADestroyedPanelIsLeftAlone) {
  Engine::Object::Destroy(&Panel->GetSceneObject());
  // Lets the destruction take effect before the mouse moves. From here on helpers such as
  // Visible() cannot be used, as they reach through the panel.
  Frames(1);

  Hover(OverPlay);
  Hover(Outside);

  EXPECT_THAT(TakeJournal(), ElementsAre("Play:enter", "Play:exit"));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TooltipTriggerTest, ASlotMissingFromThePanelIsSkipped) {
  Panel->TooltipText = nullptr;
  Panel->TooltipImage = nullptr;
  Play->UseCustomText = true;
  Play->SetCustomText("Start");
  Play->UseCustomImage = true;

  // With both slots null neither the text nor the image has anywhere to go, and the showing must
  // go through all the same.
  Hover(OverPlay);

  EXPECT_TRUE(Visible());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
