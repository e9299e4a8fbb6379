// Every localized label of the game scene's screens fits its rectangle in every interface language,
// at the reference screen, with each screen opened the way the game opens it.

#include "support/game/label_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/data_assets.h"
#include "content/ui/ui_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/enum_values.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_rich.h"
#include "gameplay/gameplay_manager.h"
#include "support/game/game_scene_fixture.h"

namespace {

using Languages = Orvane::Localization::Languages;
using Status = TheGame::GameplayManager::GameplayStatus;
using TestSupport::LabelMisfit;

// Hidden canvases are searched too, so a caller can tell a screen that is missing, which gives
// null, from one that exists but does not show.
Engine::SceneObject* Screen(const std::string& name) {
  for (Engine::Canvas* canvas : Engine::FindObjectsOfTypeInScenes<Engine::Canvas>(true)) {
    if (canvas->GetSceneObject().Name() == name) return &canvas->GetSceneObject();
  }
  return nullptr;
}

// Keeps the misfits whose path starts with the prefix. End it with a slash, as in "Probe/", or it
// also matches objects whose names merely begin the same way.
std::vector<LabelMisfit> MisfitsUnder(const std::string& pathPrefix) {
  std::vector<LabelMisfit> found;
  for (LabelMisfit& misfit : TestSupport::FindLabelMisfits()) {
    if (misfit.Path.starts_with(pathPrefix)) found.push_back(std::move(misfit));
  }
  return found;
}

/// A moment of the level and the screens that show then.
struct ScreenMoment {
  const char* Name;
  std::vector<std::string> Screens;
  // Brings a freshly loaded scene to this moment; it runs once, before any screen is checked.
  std::function<void(TheGame::GameplayManager&, TestSupport::GameSceneFixture&)> Reach;
};

void StartPlaying(TheGame::GameplayManager& gameplay, TestSupport::GameSceneFixture& game) {
  gameplay.SetGameStatus(Status::Playing);
  game.Frames(1);
}

/// The result cards open on the gameplay manager's timers, a second or two after the status changes.
void EndLevel(TheGame::GameplayManager& gameplay, TestSupport::GameSceneFixture& game, Status result) {
  // The level passes through Playing first, so the result is reached from a running level as in
  // the game.
  StartPlaying(gameplay, game);
  gameplay.SetGameStatus(result);
  // Enough frames for the card's timer to run out. With too few the result screen is still hidden
  // and the test stops at its ActiveInHierarchy check.
  game.Frames(180);
}

// The scene already opens on the start prompt, so that moment needs no step of its own. The HUD is
// listed with each moment because it stays up behind the other screens.
const ScreenMoment Moments[] = {
    {"StartPrompt", {"HUD", "Start Screen"}, [](auto&, auto&) {}},
    {"Pause",
     {"HUD", "Pause Screen"},
     [](TheGame::GameplayManager& gameplay, TestSupport::GameSceneFixture& game) {
       StartPlaying(gameplay, game);
       gameplay.SetIsGameplayPaused(true);
       game.Frames(1);
     }},
    {"Victory",
     {"HUD", "Victory Screen"},
     [](TheGame::GameplayManager& gameplay, TestSupport::GameSceneFixture& game) {
       EndLevel(gameplay, game, Status::Victory);
     }},
    {"Defeat",
     {"HUD", "Defeat Screen"},
     [](TheGame::GameplayManager& gameplay, TestSupport::GameSceneFixture& game) {
       EndLevel(gameplay, game, Status::Defeat);
     }},
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// ScreenMoment. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ScreenMoment& moment, std::ostream* out) { *out << moment.Name; }

class LabelFitTest : public TestSupport::GameSceneFixture, public ::testing::WithParamInterface<ScreenMoment> {};

TEST_P(LabelFitTest, EveryLocalizedLabelOnTheScreensFitsInEveryLanguage) {
  const ScreenMoment& moment = GetParam();
  moment.Reach(*TheGame::GameplayManager::Instance(), *this);
  for (const std::string& name : moment.Screens) {
    const Engine::SceneObject* screen = Screen(name);
    ASSERT_NE(screen, nullptr) << name;
    ASSERT_TRUE(screen->ActiveInHierarchy()) << name << " does not show";
    const auto localizers = screen->GetComponentsInChildren<Orvane::UI::TextLocalizatorRich>(false);
    // A screen without localized labels has nothing to misfit, so the check below would pass
    // without having measured anything there.
    EXPECT_FALSE(localizers.empty()) << name << " shows no localized label";
  }
  // This search is not limited to the screens named above: a misfit anywhere it looks fails the
  // moment.
  const std::vector<LabelMisfit> misfits = TestSupport::FindLabelMisfits();
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

// The moment's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(GameScreens, LabelFitTest, ::testing::ValuesIn(Moments),
                         [](const ::testing::TestParamInfo<ScreenMoment>& info) { return info.param.Name; });

/// Probe labels on a screen of their own in the game scene. The screen is built hidden, as content
/// builds screens before they go live, and shown once every label has its key.
class LabelFitCheckTest : public TestSupport::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    _probe = &Content::UiKit::CreateScreen(*Engine::SceneManager::ActiveScene(), "Probe", 90);
    _probe->SetActive(false);
  }

  // Adds a label in a box of the given size, centred on the probe screen. Probes may lie on top of
  // each other, since each label is measured against its own rectangle.
  Engine::RichText& AddProbe(const std::string& name, Engine::Vector2 size, const std::string& key) {
    Engine::RectTransform& rect =
        Content::UiKit::AddElement(*_probe, name, Content::UiKit::Anchor::Centre, {0, 0}, size);
    Engine::RichText& label = Content::UiKit::AddLabel(rect, 30, Engine::TextAnchor::MiddleCenter);
    Content::UiKit::Localize(label, key);
    return label;
  }

  // Call it after the last AddProbe; the frame gives the labels a chance to update before they are
  // measured.
  void ShowProbes() {
    _probe->SetActive(true);
    Frames(1);
  }

 private:
  Engine::SceneObject* _probe = nullptr;
};

TEST_F(LabelFitCheckTest, ReportsEachLanguageALabelOverflowsInWithItsPathAndText) {
  // All three probes share one text, so only their size and state differ. Narrow must be reported,
  // Roomy must not, and Hidden is far too small but inactive, so it must be left out.
  AddProbe("Narrow", {120, 40}, "start_hint");
  AddProbe("Roomy", {1000, 120}, "start_hint");
  AddProbe("Hidden", {10, 10}, "start_hint").GetSceneObject().SetActive(false);
  ShowProbes();

  const auto& texts = *Engine::AssetStore::Find<Orvane::Localization>(Content::InterfaceTextsName);
  const std::vector<LabelMisfit> misfits = MisfitsUnder("Probe/");
  std::set<Languages> languages;
  for (const LabelMisfit& misfit : misfits) {
    EXPECT_EQ(misfit.Path, "Probe/Narrow");
    // The reported text has to be the one of the misfit's own language, not of the language that
    // is set at the moment.
    EXPECT_EQ(misfit.Text, texts.GetValue("start_hint", misfit.Language, false));
    languages.insert(misfit.Language);
  }
  const auto& all = Engine::EnumValues<Languages>::Values;
  // The count and the set work together: equal counts alone could hide one language reported twice
  // and another left out, and an equal set alone could hide repeats.
  EXPECT_EQ(misfits.size(), all.size()) << ::testing::PrintToString(misfits);
  EXPECT_EQ(languages, std::set<Languages>(all.begin(), all.end()));
}

TEST_F(LabelFitCheckTest, TellsAWordBrokenAcrossLinesFromTooManyLines) {
  // The expected messages quote English words and line counts, so the language is fixed first.
  Orvane::ApplicationSettingsBase::Instance().SetLanguage(Languages::EN);
  // Each box provokes one problem: Word is tall but narrower than its single word, Lines is wide
  // enough for words but too low for two lines, and Fits has the size of Lines with a short text.
  // A null problem means that the label fits. The probes are created while this array is filled,
  // hence before ShowProbes.
  const struct {
    Engine::RichText& Label;
    const char* Problem;
  } cases[] = {
      {AddProbe("Word", {60, 100}, "settings"), "breaks inside \"Settings\": it is"},
      {AddProbe("Lines", {400, 40}, "start_hint"), "takes 2 lines,"},
      {AddProbe("Fits", {400, 40}, "play"), nullptr},
  };
  ShowProbes();
  for (const auto& c : cases) {
    const std::string& name = c.Label.GetSceneObject().Name();
    const std::optional<std::string> problem = TestSupport::LabelFitProblem(c.Label);
    if (c.Problem == nullptr) {
      EXPECT_EQ(problem, std::nullopt) << name;
    } else {
      // A label without a problem turns into an empty string here and fails the comparison
      // cleanly. Only the start of the message is compared, so the measurements that follow may
      // change.
      EXPECT_THAT(problem.value_or(""), ::testing::StartsWith(c.Problem)) << name;
    }
  }
}

}  // namespace
