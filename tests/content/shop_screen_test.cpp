// The weapon shop in a small scene of its own, played through the input layer.

#include "content/ui/shop_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/data_assets.h"
#include "content/ui/menu_screen.h"
#include "content/weapon_preview.h"
#include "engine/assets/json.h"
#include "engine/assets/object_search.h"
#include "engine/input/input_sources.h"
#include "engine/math/color32.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_render_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle.h"
#include "framework/application_settings_base.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/persistent_data_storage.h"
#include "support/file_bytes.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::KeyCode;
using Engine::SceneObject;
using Orvane::UI::MenuBase2;
using TheGame::PersistentDataStorage;
using TheGame::WeaponKeys;

constexpr const char* SceneName = "Shop Test";
/// Long enough for a menu's open or close animation to finish.
constexpr int SettleFrames = 30;

/// A main menu to return to, the shop and an event system, loaded as a scene so that the menus take
/// their initial states; the progress store holds `Variant1` only, as on a first run.
class ShopScreenTest : public TestSupport::RuntimeFixture {
 public:
  // The base fixture comes first. The scene is loaded by a method of its own, so that the render
  // tests can put their renderer into the runtime between the two steps.
  void SetUp() override {
    RuntimeFixture::SetUp();
    LoadShopScene();
  }

  // Prepares everything the shop reads before the scene is loaded: a fixed screen size, the data
  // assets and the progress. The scene's own code runs from the registered callback, so none of
  // this may move below the load.
  void LoadShopScene() {
    Engine::Platform::SetScreenSize({1280, 720});
    Content::LoadDataAssets();
    MenuBase2::OnBeforeSceneLoad();
    Progress().SetCoins(0);
    Progress().SetCurrentWeapon(WeaponKeys::Variant1);
    Progress().ResetWeaponUnlocks();
    Engine::SceneManager::Register(SceneName, [](Engine::Scene& scene) {
      SceneObject& events = scene.CreateObject("Event System");
      events.AddComponent<Engine::EventSystem>();
      events.AddComponent<Engine::InputModule>();
      const Content::MenuScreen main = Content::CreateMenuScreen(scene, "Main Menu", {.TitleKey = "play"});
      Content::AddShopScreen(scene, *main.Menu);
    });
    // The menus are looked up after a frame has run on the loaded scene. Menu() throws if one is
    // missing, so a broken scene stops the test here and not at a null pointer later.
    Engine::SceneManager::Load(SceneName);
    Frames(1);
    MainMenu = &Menu("Main Menu");
    Shop = &Menu("Shop Menu");
    Question = &Menu("Shop Question Menu");
  }

  // The store is one shared instance: what a test writes here is what the shop reads and changes.
  // That is why LoadShopScene puts coins, current weapon and unlocks back to known values.
  static PersistentDataStorage& Progress() { return PersistentDataStorage::Instance(); }

  // Compares the name of each menu's object and returns the first match. It throws instead of
  // returning null, so callers may use the result without a check.
  static MenuBase2& Menu(const std::string& name) {
    for (MenuBase2* menu : Engine::FindObjectsOfTypeInScenes<MenuBase2>(true)) {
      if (menu->GetSceneObject().Name() == name) return *menu;
    }
    throw std::runtime_error("no menu named " + name);
  }

  /// The object at a path of names below the menu's screen, e.g. "Card/Weapons/Weapon 2/Unlock".
  static SceneObject& Find(const MenuBase2& menu, const std::string& path) {
    // Walks down one name at a time. For "Card/Back" the first round takes characters 0 to 3,
    // "Card", and sets begin to 5; the second finds no slash, ends at the length 9 and takes
    // "Back"; begin is then 10 and the loop stops. A name that is not found leaves a null that
    // ends the walk and throws below.
    Engine::Transform* found = &menu.GetSceneObject().GetTransform();
    for (std::size_t begin = 0; found != nullptr && begin <= path.size();) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      found = found->Find(std::string_view(path).substr(begin, end - begin));
      begin = end + 1;
    }
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return found->GetSceneObject();
  }
  // Tile numbers start at 1, while WeaponUnlocks and the saved current weapon count from 0: tile 3
  // belongs to Variant3, to WeaponUnlocks[2] and to the saved value 2.
  SceneObject& Tile(int number) const { return Find(*Shop, "Card/Weapons/Weapon " + std::to_string(number)); }
  SceneObject& Unlock(int number) const {
    return Find(*Shop, "Card/Weapons/Weapon " + std::to_string(number) + "/Unlock");
  }
  // The object at the path must carry a RichText. The text is read at the moment of the call, so a
  // test sees changes made since the last frame as well.
  std::string Label(const MenuBase2& menu, const std::string& path) const {
    return Find(menu, path).GetComponent<Engine::RichText>()->GetText();
  }

  // Expects the main menu to be the open one, so a test that opens the shop repeatedly must go
  // back first. The frames at the end let both animations finish; until then IsOpen still says no.
  void OpenShop() {
    MainMenu->Close();
    Shop->Open();
    Frames(SettleFrames);
  }

  /// A left click at the centre of the control, as the player's mouse makes it.
  void Click(const SceneObject& control) {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and (300,
    // 110) give (200, 80). Move and press each get a frame of their own, so that the pointer is
    // already over the control when the button goes down.
    const auto corners = control.GetComponent<Engine::RectTransform>()->GetWorldCorners();
    Engine::InputSources::MoveMouse({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Frames(1);
    Engine::InputSources::PressMouseButton(0);
    Frames(1);
    Engine::InputSources::ReleaseMouseButton(0);
    Frames(SettleFrames);
  }

  // The key is down for exactly one frame, which makes one press. The long wait follows the
  // release because a key may open or close a menu.
  void Press(KeyCode key) {
    Engine::InputSources::PressKey(key);
    Frames(1);
    Engine::InputSources::ReleaseKey(key);
    Frames(SettleFrames);
  }

  // Acts on controller 0, which the test must have connected before. In these tests button 0
  // confirms and button 1 goes back.
  void PressButton(int button) {
    Engine::InputSources::PressControllerButton(0, button);
    Frames(1);
    Engine::InputSources::ReleaseControllerButton(0, button);
    Frames(SettleFrames);
  }

  /// One step of the left stick in a direction, then back to rest.
  void Push(int axis, float value) {
    // The stick must return to zero, or the next push in the same direction would be no new
    // movement. Moving the focus opens no menu, so two frames are enough here.
    Engine::InputSources::SetControllerAxis(0, axis, value);
    Frames(1);
    Engine::InputSources::SetControllerAxis(0, axis, 0);
    Frames(2);
  }

  // An empty string means that nothing is selected. Names are not unique, as each tile has a
  // button named "Unlock"; where it matters which one has the focus, compare SelectedObject()
  // instead.
  static std::string Selected() {
    const SceneObject* selected = Engine::EventSystem::Current()->CurrentSelectedGameObject();
    return selected == nullptr ? "" : selected->Name();
  }

  // Both conditions count: the state rules out a menu that is still opening or closing, and the
  // hierarchy check rules out one whose object or parent is switched off.
  bool IsOpen(const MenuBase2& menu) const {
    return menu.CurrentState() == MenuBase2::MenuStates::Opened && menu.GetSceneObject().ActiveInHierarchy();
  }

  // Gives the raw bytes, so comparing two reads shows any change in the saved file, even one that
  // would parse to the same values.
  std::string ProgressFile() const { return TestSupport::ReadFileBytes(DataFolder() / "perstData.txt"); }

  // A leading UTF-8 byte order mark is cut off, so that the parser starts at the first character
  // of the JSON itself.
  Engine::Json SavedProgress() const {
    std::string text = ProgressFile();
    if (text.starts_with(TestSupport::Utf8Bom)) text.erase(0, TestSupport::Utf8Bom.size());
    return Engine::Json::parse(text);
  }

  // Searches by key and not by position. A weapon without a record counts as locked.
  static bool IsUnlocked(WeaponKeys key) {
    for (const auto& record : Progress().WeaponUnlocks) {
      if (record.Key == key) return record.Unlocked;
    }
    return false;
  }

  // Filled by LoadShopScene and owned by the scene. They are public because helpers outside the
  // class, such as ShopControls, use them.
  MenuBase2* MainMenu = nullptr;
  MenuBase2* Shop = nullptr;
  MenuBase2* Question = nullptr;
};

TEST_F(ShopScreenTest, TheShopStartsClosedAndShowsEveryWeaponWithItsPriceAndState) {
  EXPECT_FALSE(IsOpen(*Shop));
  EXPECT_FALSE(IsOpen(*Question));
  // The coins change after the scene is loaded and before the shop opens, so a balance copied at
  // loading would still show 0.
  Progress().SetCoins(420);
  OpenShop();
  ASSERT_TRUE(IsOpen(*Shop));
  EXPECT_EQ(Label(*Shop, "Card/Coins/Value"), "420") << "the balance is fresh at every opening";
  const struct {
    const char* Name;
    const char* Price;
    bool Locked;
  } tiles[] = {{"Garden Hose", "0", false}, {"Twin Water Gun", "150", true},  {"Deluge Cannon", "300", true},
               {"Fan Nozzle", "600", true}, {"Pressure Lance", "1000", true}, {"Monitor Cannon", "1600", true}};
  for (int number = 1; number <= 6; ++number) {
    const auto& expected = tiles[number - 1];
    const std::string tile = "Card/Weapons/Weapon " + std::to_string(number);
    EXPECT_EQ(Label(*Shop, tile + "/Name"), expected.Name);
    EXPECT_EQ(Label(*Shop, tile + "/Price"), expected.Price);
    EXPECT_EQ(Unlock(number).ActiveSelf(), expected.Locked) << expected.Name;
    EXPECT_EQ(Tile(number).GetComponent<Engine::Toggle>()->IsInteractable(), !expected.Locked) << expected.Name;
    // The first tile alone is on, because Variant1 is the current weapon after LoadShopScene.
    EXPECT_EQ(Tile(number).GetComponent<Engine::Toggle>()->IsOn(), number == 1) << expected.Name;
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, UnlockAsksFirstAndOnlyYesPaysUnlocksSelectsAndSaves) {
  Progress().SetCoins(500);
  OpenShop();
  Click(Unlock(2));
  ASSERT_TRUE(IsOpen(*Question));
  EXPECT_FALSE(IsOpen(*Shop)) << "the question takes the shop's place";
  EXPECT_EQ(Label(*Question, "Card/Question"), "Buy the Twin Water Gun for 150 coins?");
  EXPECT_EQ(Selected(), "Yes");

  Click(Find(*Question, "Card/Yes"));
  EXPECT_FALSE(IsOpen(*Question));
  ASSERT_TRUE(IsOpen(*Shop));
  // The price of 150 is taken from 500 once.
  EXPECT_EQ(Progress().Coins(), 350);
  EXPECT_TRUE(IsUnlocked(WeaponKeys::Variant2));
  EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant2);
  // Parses the file as it is on disk after the purchase, which proves that the shop saved without
  // the test asking for it.
  const Engine::Json saved = SavedProgress();
  EXPECT_EQ(saved["_coins"], 350);
  // The saved number counts from zero, so Variant2 is 1 and its unlock record is also at index 1.
  EXPECT_EQ(saved["_currentWeapon"], 1);
  EXPECT_EQ(saved["WeaponUnlocks"][1]["Unlocked"], true);

  EXPECT_FALSE(Unlock(2).ActiveSelf());
  EXPECT_TRUE(Tile(2).GetComponent<Engine::Toggle>()->IsOn());
  EXPECT_FALSE(Tile(1).GetComponent<Engine::Toggle>()->IsOn());
  EXPECT_EQ(Label(*Shop, "Card/Coins/Value"), "350");
  EXPECT_EQ(Selected(), "Weapon 2") << "the bought weapon has the focus";
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, NoEscapeAndTheControllersBChangeNothing) {
  Engine::InputSources::ConnectController(0, "Pad");
  Progress().SetCoins(500);
  OpenShop();
  // Read after the opening, so that a write made by opening the shop would not be taken for one
  // made by declining.
  const std::string fileBefore = ProgressFile();
  // The three ways run one after the other in the same scene with no reset between them. Each must
  // therefore leave the coins, the unlocks and the open shop as it found them, or the next round
  // fails.
  const struct {
    const char* Way;
    std::function<void(ShopScreenTest&)> Decline;
  } ways[] = {{"No", [](ShopScreenTest& t) { t.Click(Find(*t.Question, "Card/No")); }},
              {"Escape", [](ShopScreenTest& t) { t.Press(KeyCode::Escape); }},
              {"B", [](ShopScreenTest& t) {
                 // The B button is pressed with the controller as the current input type. The end
                 // of the loop switches back to mouse and keyboard, since each round starts with a
                 // mouse click.
                 Orvane::ApplicationSettingsBase::Instance().SetCurrentInputType(Orvane::InputType::Controller);
                 t.PressButton(1);
               }}};
  for (const auto& way : ways) {
    Click(Unlock(3));
    ASSERT_TRUE(IsOpen(*Question)) << way.Way;
    EXPECT_EQ(Label(*Question, "Card/Question"), "Buy the Deluge Cannon for 300 coins?");
    way.Decline(*this);
    EXPECT_FALSE(IsOpen(*Question)) << way.Way;
    EXPECT_TRUE(IsOpen(*Shop)) << way.Way;
    EXPECT_FALSE(IsOpen(*MainMenu)) << way.Way << " leaves the question, not the shop";
    EXPECT_EQ(Progress().Coins(), 500) << way.Way;
    EXPECT_FALSE(IsUnlocked(WeaponKeys::Variant3)) << way.Way;
    EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant1) << way.Way;
    EXPECT_EQ(ProgressFile(), fileBefore) << way.Way;
    EXPECT_EQ(Selected(), "Unlock") << way.Way << ": the focus goes back to the weapon's button";
    Orvane::ApplicationSettingsBase::Instance().SetCurrentInputType(Orvane::InputType::MouseAndKeyboard);
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, TooFewCoinsBuyNothingAndTheShopSaysHowManyAreMissing) {
  const struct {
    Orvane::Localization::Languages Language;
    const char* Notice;
  } cases[] = {{Orvane::Localization::Languages::EN, "Not enough coins: you need 51 more"},
               {Orvane::Localization::Languages::DE, "Nicht genug Münzen: Dir fehlen noch 51"},
               {Orvane::Localization::Languages::RU, "Не хватает монет: нужно ещё 51"}};
  // The second weapon costs 150, so 99 coins leave 51 missing, the number in each notice below.
  Progress().SetCoins(99);
  for (const auto& c : cases) {
    Orvane::ApplicationSettingsBase::Instance().SetLanguage(c.Language);
    OpenShop();
    const std::string fileBefore = ProgressFile();
    // From the second round on this also checks that the notice of the round before is gone when
    // the shop opens again.
    EXPECT_FALSE(Find(*Shop, "Card/Notice").ActiveSelf()) << "nothing to say before a press";
    Click(Unlock(2));
    EXPECT_FALSE(IsOpen(*Question)) << "no question when the coins do not cover the price";
    EXPECT_TRUE(IsOpen(*Shop));
    ASSERT_TRUE(Find(*Shop, "Card/Notice").ActiveInHierarchy());
    EXPECT_EQ(Label(*Shop, "Card/Notice"), c.Notice);
    EXPECT_EQ(Progress().Coins(), 99);
    EXPECT_FALSE(IsUnlocked(WeaponKeys::Variant2));
    EXPECT_EQ(ProgressFile(), fileBefore);
    // Leaves the shop for the main menu, which is where OpenShop has to start in the next round.
    Press(KeyCode::Escape);
    ASSERT_TRUE(IsOpen(*MainMenu));
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, TheQuestionNamesTheWeaponInThePlayersLanguage) {
  const struct {
    Orvane::Localization::Languages Language;
    const char* Question;
  } cases[] = {{Orvane::Localization::Languages::DE, "„Doppel-Wasserpistole“ für 150 Münzen kaufen?"},
               {Orvane::Localization::Languages::ZH, "花费 150 金币购买“双管水枪”？"}};
  // Exactly the price of the second weapon: enough for the question to appear, and nothing is left
  // after the purchase at the end.
  Progress().SetCoins(150);
  OpenShop();
  for (const auto& c : cases) {
    Orvane::ApplicationSettingsBase::Instance().SetLanguage(c.Language);
    Frames(1);
    Click(Unlock(2));
    ASSERT_TRUE(IsOpen(*Question));
    EXPECT_EQ(Label(*Question, "Card/Question"), c.Question);
    // Declining keeps the coins and the lock, so the same weapon can be asked for again in the
    // next language.
    Press(KeyCode::Escape);
  }
  Click(Unlock(2));
  // The language changes while the question is open, and no frame runs before the check, so the
  // new sentence must be there as soon as SetLanguage returns.
  Orvane::ApplicationSettingsBase::Instance().SetLanguage(Orvane::Localization::Languages::EN);
  EXPECT_EQ(Label(*Question, "Card/Question"), "Buy the Twin Water Gun for 150 coins?")
      << "a change of language while asking rewrites the whole sentence";
  Click(Find(*Question, "Card/Yes"));
  EXPECT_EQ(Progress().Coins(), 0) << "a balance equal to the price is enough";
  EXPECT_TRUE(IsUnlocked(WeaponKeys::Variant2));
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, ChoosingAnOwnedWeaponMakesItCurrentAndSaves) {
  // Index 2 is the record of Variant3. It is set before the opening because the tile must be an
  // owned one by the time it is clicked.
  Progress().WeaponUnlocks[2].Unlocked = true;
  OpenShop();
  Click(Tile(3));
  EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_EQ(SavedProgress()["_currentWeapon"], 2);
  EXPECT_TRUE(Tile(3).GetComponent<Engine::Toggle>()->IsOn());
  EXPECT_FALSE(Tile(1).GetComponent<Engine::Toggle>()->IsOn());

  // A second click on a toggle that is on would normally turn it off; here one weapon must remain
  // chosen.
  Click(Tile(3));
  EXPECT_TRUE(Tile(3).GetComponent<Engine::Toggle>()->IsOn()) << "the chosen weapon stays chosen";
  // The click lands on the preview picture inside the locked tile and not on its Unlock button, so
  // it tests the tile itself.
  Click(Find(*Shop, "Card/Weapons/Weapon 4/Preview"));
  EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant3) << "a locked tile cannot be chosen";

  Click(Tile(1));
  EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant1);
  EXPECT_EQ(SavedProgress()["_currentWeapon"], 0);
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, BackAndEscapeReturnToTheMenuTheShopCameFrom) {
  // Both ways run in one scene, so the second round also shows that the shop opens again after
  // being left by its Back button.
  for (const bool byButton : {true, false}) {
    OpenShop();
    if (byButton) {
      Click(Find(*Shop, "Card/Back"));
    } else {
      Press(KeyCode::Escape);
    }
    EXPECT_FALSE(IsOpen(*Shop)) << byButton;
    EXPECT_TRUE(IsOpen(*MainMenu)) << byButton;
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

/// The controls a walk must reach: each tile's usable control (its toggle once owned, else its Unlock
/// button) and Back.
std::set<const SceneObject*> ShopControls(const ShopScreenTest& t) {
  // Collects addresses, because the Unlock buttons share one name. With one weapon owned the set
  // holds one toggle, five Unlock buttons and Back, seven controls in all; the order of a walk and
  // repeated visits make no difference to the comparison.
  std::set<const SceneObject*> controls{&ShopScreenTest::Find(*t.Shop, "Card/Back")};
  for (int number = 1; number <= 6; ++number) {
    controls.insert(t.Unlock(number).ActiveSelf() ? &t.Unlock(number) : &t.Tile(number));
  }
  return controls;
}

const SceneObject* SelectedObject() { return Engine::EventSystem::Current()->CurrentSelectedGameObject(); }

TEST_F(ShopScreenTest, TheKeyboardAloneReachesEveryTileAndBuys) {
  // Owning the fourth weapon as well gives the walk toggles and Unlock buttons in both rows. The
  // 300 coins are the exact price of the third weapon, bought below.
  Progress().WeaponUnlocks[3].Unlocked = true;
  Progress().SetCoins(300);
  OpenShop();
  EXPECT_EQ(SelectedObject(), &Tile(1)) << "the first tile has the focus when the shop opens";
  std::set<const SceneObject*> reached{SelectedObject()};
  // The tiles stand in two rows of three. The keys go right along the top row, down, left along
  // the bottom row, down to Back and then up through the tiles again. The starting tile was put
  // into the set before the first key.
  for (const KeyCode key : {KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                            KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow}) {
    Press(key);
    reached.insert(SelectedObject());
  }
  EXPECT_EQ(reached, ShopControls(*this));

  Press(KeyCode::UpArrow);
  // The limit of three steps keeps a broken navigation from looping for ever; the assertion after
  // it then reports the failure.
  for (int step = 0; step < 3 && SelectedObject() != &Unlock(3); ++step) Press(KeyCode::RightArrow);
  ASSERT_EQ(SelectedObject(), &Unlock(3)) << "the top row leads right to the third tile";
  Press(KeyCode::Return);
  ASSERT_TRUE(IsOpen(*Question));
  // The first Return pressed the Unlock button. This one confirms the question, where Yes has the
  // focus as soon as it opens.
  Press(KeyCode::Return);
  EXPECT_TRUE(IsUnlocked(WeaponKeys::Variant3));
  EXPECT_EQ(Progress().CurrentWeapon(), WeaponKeys::Variant3);
  EXPECT_EQ(Progress().Coins(), 0);
  EXPECT_TRUE(IsOpen(*Shop));
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, TheControllerAloneReachesEveryTileAndBuys) {
  Engine::InputSources::ConnectController(0, "Pad");
  // The controller must be connected and be the current input type before the shop opens, because
  // this test uses the focus from the first moment on.
  Orvane::ApplicationSettingsBase::Instance().SetCurrentInputType(Orvane::InputType::Controller);
  Progress().SetCoins(1000);
  OpenShop();
  std::set<const SceneObject*> reached{SelectedObject()};
  // Axis 0 is horizontal with 1 to the right, axis 1 vertical with -1 downwards. The steps follow
  // the same route as the arrow keys in the keyboard test.
  const struct {
    int Axis;
    float Value;
  } steps[] = {{0, 1}, {0, 1}, {1, -1}, {0, -1}, {0, -1}, {1, -1}, {1, 1}, {1, 1}};
  for (const auto& step : steps) {
    Push(step.Axis, step.Value);
    reached.insert(SelectedObject());
  }
  EXPECT_EQ(reached, ShopControls(*this));

  // The walk ended in the top row, so one step down leads to the bottom row, where the fifth tile
  // is.
  Push(1, -1);
  for (int step = 0; step < 3 && SelectedObject() != &Unlock(5); ++step) Push(0, 1);
  ASSERT_EQ(SelectedObject(), &Unlock(5)) << "the bottom row leads right to the fifth tile";
  PressButton(0);
  ASSERT_TRUE(IsOpen(*Question));
  PressButton(0);
  EXPECT_TRUE(IsUnlocked(WeaponKeys::Variant5));
  EXPECT_EQ(Progress().Coins(), 0);
  // The purchase has brought the shop back, so this press closes the shop itself and not the
  // question.
  PressButton(1);
  EXPECT_TRUE(IsOpen(*MainMenu)) << "B leaves the shop";
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

TEST_F(ShopScreenTest, PreviewsFilmOnlyWhileTheShopIsOpen) {
  // Looked up once and used in both rounds: opening and closing the shop must keep the same
  // preview objects and replace just their textures.
  const auto previews = Engine::FindObjectsOfTypeInScenes<Content::WeaponPreview>(true);
  ASSERT_EQ(previews.size(), 6u);
  for (const Content::WeaponPreview* preview : previews) {
    EXPECT_EQ(preview->Frame(), nullptr);
    EXPECT_FALSE(preview->Stage->ActiveInHierarchy());
  }
  // The second round shows that a preview can make a new texture after its first one was freed.
  for (int round = 0; round < 2; ++round) {
    OpenShop();
    // Holds Refs and not plain pointers, because a Ref reads as null once its object is destroyed.
    // That is how the check after the closing sees that the texture is gone.
    std::vector<Engine::Ref<Engine::RenderTexture>> frames;
    for (const Content::WeaponPreview* preview : previews) {
      ASSERT_NE(preview->Frame(), nullptr);
      EXPECT_EQ(preview->View->TargetTexture(), preview->Frame());
      EXPECT_TRUE(preview->View->IsActiveAndEnabled());
      // The camera draws into the same texture that the tile's picture shows, so no copy is needed
      // between them.
      EXPECT_EQ(preview->Picture->Sprite(), preview->Frame());
      EXPECT_EQ(preview->Frame()->Size(), Engine::Vector2Int(192, 128));
      frames.emplace_back(preview->Frame());
    }
    Press(KeyCode::Escape);
    for (std::size_t i = 0; i < previews.size(); ++i) {
      EXPECT_FALSE(previews[i]->Stage->ActiveInHierarchy());
      EXPECT_EQ(previews[i]->Picture->Sprite(), nullptr);
      EXPECT_EQ(frames[i], nullptr) << "the texture is freed with the closing";
    }
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

/// The shop drawn by the OpenGL renderer in a hidden offscreen window; skipped without a GL context.
class ShopPreviewRenderTest : public ShopScreenTest {
 public:
  // Calls the base fixture directly and not ShopScreenTest::SetUp, which would load the scene
  // before the renderer is part of the runtime.
  void SetUp() override {
    RuntimeFixture::SetUp();
    std::string error;
    _window =
        Engine::GlWindow::Create({.Size = {320, 180}, .VSync = false, .Hidden = true, .ForceOffscreen = true}, &error);
    // The skip leaves SetUp at once, with no renderer and no scene. GoogleTest still calls
    // TearDown, which is why that method checks the renderer first.
    if (!_window) GTEST_SKIP() << "no OpenGL context here: " << error;
    _renderer = std::make_unique<Engine::GlRenderSystem>();
    Runtime().AddSystem(*_renderer);
    LoadShopScene();
  }
  // Undoes the set-up in reverse: the runtime lets go of the renderer before it is destroyed, and
  // the renderer goes while the window with its OpenGL context still exists. The base fixture
  // comes last.
  void TearDown() override {
    if (_renderer) Runtime().RemoveSystem(*_renderer);
    _renderer.reset();
    _window.reset();
    RuntimeFixture::TearDown();
  }

 private:
  // Declared before the renderer, so that it is also destroyed after it if the members are ever
  // released without TearDown.
  std::unique_ptr<Engine::GlWindow> _window;
  std::unique_ptr<Engine::GlRenderSystem> _renderer;
};

TEST_F(ShopPreviewRenderTest, EveryPreviewShowsItsModelOverAClearBackground) {
  OpenShop();
  for (const Content::WeaponPreview* preview : Engine::FindObjectsOfTypeInScenes<Content::WeaponPreview>(true)) {
    ASSERT_NE(preview->Frame(), nullptr);
    const std::vector<Engine::Color32> texels = preview->Frame()->ReadTexels();
    const auto drawn = std::ranges::count_if(texels, [](Engine::Color32 texel) { return texel.a > 0; });
    // A preview of 192 by 128 has 24576 texels, so the model must cover more than 245 and fewer
    // than 18432 of them. The wide range lets a model change without breaking the test, yet
    // catches an empty or a filled picture.
    const auto total = static_cast<std::ptrdiff_t>(texels.size());
    EXPECT_GT(drawn, total / 100) << preview->Stage->Name() << ": the model shows";
    EXPECT_LT(drawn, total * 3 / 4) << preview->Stage->Name() << ": around it the picture stays clear";
    EXPECT_EQ(texels.front().a, 0) << preview->Stage->Name() << ": no other stage shows in the corner";
  }
  EXPECT_TRUE(Log.Errors().empty()) << ::testing::PrintToString(Log.Errors());
}

}  // namespace
