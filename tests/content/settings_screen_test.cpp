// The settings menu as a player meets it: through the mouse, the keyboard and a controller.

#include "content/ui/settings_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "content/data_assets.h"
#include "content/sounds/game_mixer.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/json.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "engine/platform/platform.h"
#include "engine/render/camera_render_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/application_settings_base.h"
#include "framework/localization.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/text_localizator_rich.h"
#include "gameplay/setup_audio_mixer.h"
#include "gameplay/setup_post_processing.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::InputSources;
using Engine::KeyCode;
using Engine::Vector2;
using Orvane::ApplicationSettingsBase;
using Orvane::InputType;
using Orvane::UI::MenuBase2;
using Languages = Orvane::Localization::Languages;

/// A small scene with the game's data, mixer and a post-processed camera, a main menu to return to
/// and the settings menu, opened with menu animations off (so it opens at once).
class SettingsScreenTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Must come before the scene is loaded, because Build looks up the mixer in the asset store.
    Content::LoadDataAssets();
    Engine::Platform::SetScreenSize({1280, 720});
    Settings().SetAnimMenus(false);
    // Set explicitly because other tests switch the settings to the controller.
    Settings().SetCurrentInputType(InputType::MouseAndKeyboard);
    // Load runs Build through this callback, so the fixture's pointers and menus are filled only
    // once the scene has been loaded.
    Engine::SceneManager::Register("Settings Test", [this](Engine::Scene& scene) { Build(scene); });
    Engine::SceneManager::Load("Settings Test");
    Frames(2);
    OpenSettings();
  }

  /// Authored as the game's scenes are: everything is in place before the scene goes live.
  void Build(Engine::Scene& scene) {
    Engine::SceneObject& events = scene.CreateObject("Event System");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Engine::InputModule>();
    Mixer = Engine::AssetStore::Find<Engine::AudioMixer>(std::string(Content::GameMixerName));
    scene.CreateObject("Audio").AddComponent<TheGame::SetupAudioMixer>().Mixer = Mixer;
    Engine::SceneObject& camera = scene.CreateObject("Camera");
    Camera = &camera.AddComponent<Engine::CameraRenderSettings>();
    camera.AddComponent<TheGame::SetupPostProcessing>().Cameras.emplace_back(*Camera);
    Content::MenuLook mainLook;
    // The main menu starts open, so that OpenSettings closes it just as a player leaving it for
    // the settings would.
    mainLook.OpenAtStart = true;
    Main = Content::CreateMenuScreen(scene, "Main Menu", mainLook);
    // The settings screen is given the main menu to return to, so Main has to be created first.
    // Escape and Back depend on this link.
    Menu = Content::AddSettingsScreen(scene, *Main.Menu);
  }
  // The input state is static: a connected controller or a held key would carry over into the next
  // test.
  void TearDown() override {
    InputSources::Reset();
    RuntimeFixture::TearDown();
  }

  static ApplicationSettingsBase& Settings() { return ApplicationSettingsBase::Instance(); }

  // Opens the menu directly rather than by a click. The two frames let it settle and give focus to
  // its first control before a test reads positions or the selection.
  void OpenSettings() {
    Main.Menu->Close();
    Menu.Menu->Open();
    Frames(2);
  }
  bool SettingsOpen() const { return Menu.Menu->CurrentState() == MenuBase2::MenuStates::Opened; }
  bool MainOpen() const { return Main.Menu->CurrentState() == MenuBase2::MenuStates::Opened; }

  // Looks a control up by its object name on the card. A wrong name throws, so the test fails with
  // that name in the message instead of crashing on a null pointer.
  Engine::SceneObject& Control(const std::string& name) const {
    Engine::Transform* found = Menu.Card->GetTransform().Find(name);
    if (found == nullptr) throw std::runtime_error("no control " + name);
    return found->GetSceneObject();
  }
  /// A part of a control, such as a stepper's "Plus" button or "Number" label.
  Engine::SceneObject& Part(const std::string& control, const std::string& part) const {
    Engine::Transform* found = Control(control).GetTransform().Find(part);
    if (found == nullptr) throw std::runtime_error("no part " + part + " in " + control);
    return found->GetSceneObject();
  }
  std::string NumberShown(const std::string& stepper) const {
    return Part(stepper, "Number").GetComponent<Engine::Text>()->GetText();
  }
  // The component has to sit on the control's own object, not on a child, as the result is
  // dereferenced directly. Use Part for children.
  template <class T>
  T& ControlOf(const std::string& name) const {
    return *Control(name).GetComponent<T>();
  }

  /// A point of an element on the screen: (0, 0) its lower-left corner, (1, 1) its upper-right.
  static Vector2 PointOf(const Engine::SceneObject& object, Vector2 fraction = {0.5f, 0.5f}) {
    // Corners 0 and 2 are opposite ones, and the fraction is not limited to 0..1. With a left edge
    // at 100 and a width of 200, a fraction of -0.5 gives x = 0, a point outside the element,
    // which the tests use to drag past a slider's end.
    const auto corners = object.GetComponent<Engine::RectTransform>()->GetWorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
            corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
  }

  // Press and release fall in separate frames, so that the input module sees both changes. The
  // pointer is moved first and given two frames to be over the target before the press.
  void Click(Vector2 point) {
    InputSources::MoveMouse(point);
    Frames(2);
    InputSources::PressMouseButton(0);
    Frames(1);
    InputSources::ReleaseMouseButton(0);
    Frames(1);
  }
  void Click(const Engine::SceneObject& object) { Click(PointOf(object)); }

  void Drag(Vector2 from, Vector2 to) {
    InputSources::MoveMouse(from);
    Frames(1);
    InputSources::PressMouseButton(0);
    Frames(1);
    // Moves in quarters of the way with a frame for each, so the slider follows as it would under
    // a hand. The last step has factor 4 / 4 = 1 and lands on the end point before the release.
    for (int step = 1; step <= 4; ++step) {
      InputSources::MoveMouse(from + (to - from) * (static_cast<float>(step) / 4));
      Frames(1);
    }
    InputSources::ReleaseMouseButton(0);
    Frames(1);
  }

  // The key is down for exactly one frame, which makes one step or one press, and is up again for
  // a frame so that the next tap counts as new.
  void Tap(KeyCode key) {
    InputSources::PressKey(key);
    Frames(1);
    InputSources::ReleaseKey(key);
    Frames(1);
  }

  /// Opens a dropdown with the mouse and clicks the row showing `caption`.
  void ChooseWithMouse(const std::string& dropdown, const std::string& caption) {
    Click(Control(dropdown));
    const auto& object = ControlOf<Engine::Dropdown>(dropdown);
    ASSERT_TRUE(object.IsExpanded()) << dropdown;
    const auto& options = object.Options();
    const auto chosen = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.Text == caption; });
    ASSERT_NE(chosen, options.end()) << caption;
    // Rows are named by their position from zero and their caption, so the third option is "Item
    // 2: " and its text. The index comes from the options, so the test needs no fixed order.
    const std::string row = "Item " + std::to_string(std::distance(options.begin(), chosen)) + ": " + caption;
    // The list can be looked up only now, after the click has opened it.
    Engine::Transform* list = Control(dropdown).GetTransform().Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    Engine::SceneObject* rowObject = nullptr;
    for (auto* toggle : list->GetSceneObject().GetComponentsInChildren<Engine::Toggle>(false))
      if (toggle->GetSceneObject().Name() == row) rowObject = &toggle->GetSceneObject();
    ASSERT_NE(rowObject, nullptr) << row;
    // Clicking a row both chooses it and closes the list, which is checked next.
    Click(*rowObject);
    EXPECT_FALSE(object.IsExpanded());
  }

  float MixerDecibels(const char* parameter) const {
    // Starts at 1, which is not a level any test expects, so a parameter the mixer leaves
    // unwritten cannot pass by chance.
    float value = 1;
    EXPECT_TRUE(Mixer->GetFloat(parameter, value)) << parameter;
    return value;
  }

  std::string SelectedName() const {
    const Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelectedGameObject();
    return selected != nullptr ? selected->Name() : "";
  }

  /// The names of `controls` with their parents', for messages.
  static std::set<std::string> Names(const std::set<Engine::SceneObject*>& controls) {
    std::set<std::string> names;
    // Both sensitivity steppers have a part called "Minus", so the parent's name is needed to keep
    // the entries of the set apart.
    for (const Engine::SceneObject* control : controls)
      names.insert(control->GetTransform().Parent()->GetSceneObject().Name() + "/" + control->Name());
    return names;
  }

  static Engine::SceneObject* Selected() { return Engine::EventSystem::Current()->CurrentSelectedGameObject(); }

  /// Every control on the card.
  std::set<Engine::SceneObject*> CardControls() const {
    // Only active controls are gathered, since the focus is not expected to reach hidden ones.
    std::set<Engine::SceneObject*> controls;
    for (auto* control : Menu.Card->GetComponentsInChildren<Engine::Selectable>(false))
      controls.insert(&control->GetSceneObject());
    return controls;
  }

  /// Explores the card from the control selected at opening, moving only with `move` (one step
  /// in a direction through the input layer) from every control reached.
  template <class Move>
  std::set<Engine::SceneObject*> Reachable(Move move) {
    // A breadth-first search over the controls: each one reached is taken from the queue once and
    // left in all four directions, and whatever gets the focus is recorded.
    std::set<Engine::SceneObject*> reached{Selected()};
    std::deque<Engine::SceneObject*> frontier{Selected()};
    while (!frontier.empty()) {
      Engine::SceneObject* from = frontier.front();
      frontier.pop_front();
      for (int direction = 0; direction < 4; ++direction) {
        // The previous move may have shifted the focus, so it is put back before every direction.
        // Otherwise the search would follow one path instead of trying each neighbour.
        Engine::EventSystem::Current()->SetSelectedGameObject(from);
        Frames(1);
        move(direction);
        // The insertion succeeds only on the first visit, so a control is queued once and the loop
        // ends. A move with no neighbour leaves the focus on a control already in the set and adds
        // nothing.
        if (reached.insert(Selected()).second) frontier.push_back(Selected());
      }
    }
    return reached;
  }

  Engine::AudioMixer* Mixer = nullptr;
  // Owned by the scene that Build fills, so it must not be used once that scene is gone.
  Engine::CameraRenderSettings* Camera = nullptr;
  Content::MenuScreen Main;
  Content::MenuScreen Menu;
};

TEST_F(SettingsScreenTest, MouseChangesReachTheMixerTheCameraTheWindowAndTheSettingsAtOnce) {
  ASSERT_TRUE(SettingsOpen());
  const Engine::SceneObject& music = Part("settings_music_volume", "Track");
  Drag(PointOf(music, {0.0f, 0.5f}), PointOf(music, {0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(Settings().MusicVolume(), 0.25f);
  // The mixer works in decibels: a volume of 0.25 comes to 20 * log10(0.25), about -12.04 dB.
  EXPECT_NEAR(MixerDecibels("MusicVolume"), 20 * std::log10(0.25f), 0.01f);
  EXPECT_EQ(ControlOf<Engine::RichText>("settings_music_volume Value").GetText(), "25");

  // The drag ends half a control's width to the left of the slider, so the value has to stop at
  // the low end. The setting then holds AudioMin instead of 0, because the logarithm of zero has
  // no finite value for the mixer. The label still reads 0.
  Drag(PointOf(Part("settings_sfx_volume", "Track")), PointOf(Control("settings_sfx_volume"), {-0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(Settings().SfxVolume(), ApplicationSettingsBase::AudioMin) << "zero is kept above silence's floor";
  EXPECT_NEAR(MixerDecibels("SFXVolume"), -80, 0.01f);
  EXPECT_EQ(ControlOf<Engine::RichText>("settings_sfx_volume Value").GetText(), "0");

  // A click only flips the toggle, so the starting state is checked first. Otherwise the result
  // below could hold without the click having done anything.
  ASSERT_TRUE(Camera->RenderPostProcessing());
  Click(Control("settings_post_processing"));
  EXPECT_FALSE(Settings().PostProcessing());
  EXPECT_FALSE(Camera->RenderPostProcessing());

  // Animations are on from here. That does not disturb the rest of the test, which neither opens
  // nor closes a menu.
  Click(Control("settings_menu_animations"));
  EXPECT_TRUE(Settings().AnimMenus());
  Click(Control("settings_fps_counter"));
  EXPECT_FALSE(Settings().ShowFps());

  ASSERT_FALSE(Engine::Platform::FullScreen());
  Click(Control("settings_full_screen"));
  EXPECT_TRUE(Engine::Platform::FullScreen());

  // One step is 0.1 and the label shows ten times the value, so 1.0 becomes 1.1 and reads 11.
  Click(Part("settings_mouse_sensitivity", "Plus"));
  EXPECT_FLOAT_EQ(Settings().MouseSensitivity(), 1.1f);
  EXPECT_EQ(NumberShown("settings_mouse_sensitivity"), "11");

  // The resolution below is still chosen with the mouse, so the pointer has to keep working after
  // the controller is selected.
  ChooseWithMouse("settings_input", "Controller");
  EXPECT_EQ(Settings().CurrentInputType(), InputType::Controller);

  // Click points are worked out from the current corners each time, so a control that moves with
  // the new screen size can still be hit afterwards.
  ChooseWithMouse("settings_resolution", "1024*768");
  EXPECT_EQ(Engine::Platform::ScreenSize(), (Engine::Vector2Int{1024, 768}));
  EXPECT_TRUE(Engine::Platform::FullScreen()) << "a new resolution keeps full screen";
  EXPECT_TRUE(SettingsOpen());
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(SettingsScreenTest, ChoosingALanguageRewritesEveryLabelOfTheScreen) {
  const auto& texts = *Engine::AssetStore::Find<Orvane::Localization>(Content::InterfaceTextsName);
  // The captions are each language's own name and do not change with the language in use, so the
  // same list can be searched after every switch.
  for (const auto& [caption, language] : {std::pair{"Deutsch", Languages::DE}, std::pair{"中文", Languages::ZH},
                                          std::pair{"Русский", Languages::RU}, std::pair{"English", Languages::EN}}) {
    ChooseWithMouse("language", caption);
    EXPECT_EQ(Settings().Language(), language);
    // Passing true includes labels that are hidden at the moment, which must be rewritten as well.
    const auto localizers = Menu.Screen->GetComponentsInChildren<Orvane::UI::TextLocalizatorRich>(true);
    ASSERT_GT(localizers.size(), 15u);
    for (const auto* localizer : localizers) {
      EXPECT_EQ(localizer->CachedText()->GetText(), texts.GetValue(localizer->Key(), language, false))
          << localizer->Key() << " in " << caption;
    }
    // Dropdown options are plain texts without a localizer, so the loop above does not cover them
    // and one is checked separately.
    EXPECT_EQ(ControlOf<Engine::Dropdown>("settings_input").Options()[0].Text,
              texts.GetValue("input_mouse_keyboard", language, false));
  }
}

TEST_F(SettingsScreenTest, ClosingSavesTheFileAndReopeningShowsTheStoredValues) {
  const Engine::SceneObject& master = Part("settings_master_volume", "Track");
  Drag(PointOf(master, {0.0f, 0.5f}), PointOf(master, {0.8f, 0.5f}));
  Click(Control("settings_post_processing"));
  // One step down from 1.0 gives 0.9, which is what the file must hold and what the stepper later
  // shows as 9.
  Click(Part("settings_controller_sensitivity", "Minus"));
  // This also relies on each test starting without a settings file.
  EXPECT_FALSE(std::filesystem::exists(Settings().FileFullPath())) << "nothing is written while the menu is open";

  // Closing the menu is what writes the file, so it can be read only after this click.
  Click(Control("Back"));
  ASSERT_FALSE(SettingsOpen());
  std::ifstream file(Settings().FileFullPath(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Three bytes is the length of the UTF-8 byte-order mark, so a file no longer than that holds no
  // JSON to parse.
  ASSERT_GT(text.size(), 3u);
  const Engine::Json saved = Engine::Json::parse(text.substr(3));  // after the byte-order mark
  EXPECT_FLOAT_EQ(saved["_masterVolume"].get<float>(), 0.8f);
  EXPECT_FALSE(saved["_postProcessing"].get<bool>());
  EXPECT_FLOAT_EQ(saved["_controllerSensitivity"].get<float>(), 0.9f);

  // Values changed elsewhere meanwhile are what the reopened menu shows.
  Settings().SetMusicVolume(0.3f);
  Settings().SetPostProcessing(true);
  OpenSettings();
  // The sliders run from 0 to 100 while the settings hold 0 to 1, so the stored 0.8 shows as 80
  // and the 0.3 set above as 30.
  EXPECT_FLOAT_EQ(ControlOf<Engine::Slider>("settings_master_volume").Value(), 80);
  EXPECT_FLOAT_EQ(ControlOf<Engine::Slider>("settings_music_volume").Value(), 30);
  EXPECT_EQ(ControlOf<Engine::RichText>("settings_music_volume Value").GetText(), "30");
  EXPECT_TRUE(ControlOf<Engine::Toggle>("settings_post_processing").IsOn());
  EXPECT_EQ(NumberShown("settings_controller_sensitivity"), "9");
}

TEST_F(SettingsScreenTest, TheGameEndingWithTheMenuOpenStillSavesItsChanges) {
  const Engine::SceneObject& music = Part("settings_music_volume", "Track");
  Drag(PointOf(music, {0.0f, 0.5f}), PointOf(music, {0.25f, 0.5f}));
  ASSERT_TRUE(SettingsOpen());
  Engine::SceneManager::Shutdown();  // as when the window is closed: the scene goes with the menu open
  // The settings are not part of the scene, so the path can still be asked for after the shutdown.
  std::ifstream file(Settings().FileFullPath(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(text.size(), 3u) << "the settings file was written";
  EXPECT_FLOAT_EQ(Engine::Json::parse(text.substr(3))["_musicVolume"].get<float>(), 0.25f);
}

TEST_F(SettingsScreenTest, EscapeReturnsToTheMenuBefore) {
  Tap(KeyCode::Escape);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_TRUE(MainOpen());
}

TEST_F(SettingsScreenTest, EscapeOnAnOpenListClosesOnlyTheList) {
  // All three lists are tried, because each has to take Escape for itself before the menu reacts
  // to it.
  for (const char* dropdown : {"language", "settings_resolution", "settings_input"}) {
    Click(Control(dropdown));
    ASSERT_TRUE(ControlOf<Engine::Dropdown>(dropdown).IsExpanded()) << dropdown;
    Tap(KeyCode::Escape);
    EXPECT_FALSE(ControlOf<Engine::Dropdown>(dropdown).IsExpanded()) << dropdown;
    EXPECT_TRUE(SettingsOpen()) << dropdown;
  }
  // With no list open the same key now closes the menu, which shows that the earlier presses were
  // held back only by the lists.
  Tap(KeyCode::Escape);
  EXPECT_FALSE(SettingsOpen());
}

TEST_F(SettingsScreenTest, TheKeyboardAloneReachesAndUsesEveryControl) {
  EXPECT_EQ(SelectedName(), "settings_master_volume") << "the first volume has the focus on opening";
  // The order gives the direction numbers 0 to 3 that Reachable passes to its move.
  constexpr KeyCode arrows[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};
  EXPECT_EQ(Names(Reachable([&](int direction) { Tap(arrows[direction]); })), Names(CardControls()));

  // A slider steps with the arrows; Return presses toggles, steppers and lists.
  Engine::EventSystem::Current()->SetSelectedGameObject(&Control("settings_voice_volume"));
  Tap(KeyCode::LeftArrow);
  EXPECT_FLOAT_EQ(Settings().VoiceVolume(), 0.54f);
  Engine::EventSystem::Current()->SetSelectedGameObject(&Control("settings_full_screen"));
  Tap(KeyCode::Return);
  EXPECT_TRUE(Engine::Platform::FullScreen());
  Engine::EventSystem::Current()->SetSelectedGameObject(&Part("settings_mouse_sensitivity", "Minus"));
  Tap(KeyCode::Return);
  EXPECT_FLOAT_EQ(Settings().MouseSensitivity(), 0.9f);
  Engine::EventSystem::Current()->SetSelectedGameObject(&Control("language"));
  Tap(KeyCode::Return);
  ASSERT_TRUE(ControlOf<Engine::Dropdown>("language").IsExpanded());
  // Two steps down from the row focused on opening must land on Russian, so this depends on the
  // order of the languages in the list.
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::Return);
  EXPECT_EQ(Settings().Language(), Languages::RU);
  EXPECT_TRUE(SettingsOpen());
}

TEST_F(SettingsScreenTest, AControllerAloneReachesAndUsesEveryControl) {
  Settings().SetCurrentInputType(InputType::Controller);
  InputSources::ConnectController(0, "Pad");
  // The stick is pushed for one frame and then centred for one. Without the return, the next push
  // in the same direction would look like a stick still held rather than a new step.
  const auto push = [this](int axis, float value) {
    InputSources::SetControllerAxis(0, axis, value);
    Frames(1);
    InputSources::SetControllerAxis(0, axis, 0);
    Frames(1);
  };
  // Directions 0 and 1 use axis 0, and 2 and 3 use axis 1; even numbers push to -1 and odd ones to
  // +1. Direction 3, for example, is axis 1 at +1.
  EXPECT_EQ(Reachable([&](int direction) { push(direction / 2, direction % 2 == 0 ? -1.0f : 1.0f); }), CardControls());

  const auto pressA = [this] {
    InputSources::PressControllerButton(0, 0);
    Frames(1);
    InputSources::ReleaseControllerButton(0, 0);
    Frames(1);
  };
  Engine::EventSystem::Current()->SetSelectedGameObject(&Control("settings_post_processing"));
  // The new selection gets a frame of its own before the button goes down, so that the press is
  // meant for this control.
  Frames(1);
  pressA();
  // Post-processing is still on before this press, because the search only moved the focus and
  // pressed nothing.
  EXPECT_FALSE(Camera->RenderPostProcessing());
  Engine::EventSystem::Current()->SetSelectedGameObject(&Control("settings_resolution"));
  Frames(1);
  pressA();
  ASSERT_TRUE(ControlOf<Engine::Dropdown>("settings_resolution").IsExpanded());
  // Button 1 is the controller's counterpart to Escape: with a list open it has to close that list
  // and go no further.
  InputSources::PressControllerButton(0, 1);
  Frames(1);
  InputSources::ReleaseControllerButton(0, 1);
  Frames(1);
  EXPECT_FALSE(ControlOf<Engine::Dropdown>("settings_resolution").IsExpanded());
  EXPECT_TRUE(SettingsOpen()) << "B closes the list, not the menu";
}

}  // namespace
