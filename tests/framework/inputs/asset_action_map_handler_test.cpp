/*
 * Checks how AssetActionMapHandler finds its map inside a shared input asset from a stored name
 * and identifier, and what follows from that map not belonging to the handler. The fixture creates
 * an asset with two maps, and Handler stores a name and identifier that are resolved later, by
 * ActionMap or by validation. Validation must come before a test touches the event lists, because
 * it creates their entries. The later tests cover authored scenes, two handlers over one map,
 * destruction and a map that can't be found.
 */
#include "framework/inputs/asset_action_map_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_sources.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/validate_authored.h"
#include "framework/exceptions.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AssetActionMapHandlerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Asset = &Engine::AssetStore::Create<Engine::InputActionAsset>("Controls");
    // Menu gets no actions; it is there as the wrong answer for look-ups that should end at Play.
    Menu = &Asset->AddActionMap("Menu");
    Play = &Asset->AddActionMap("Play");
    Play->AddAction("Fire").AddBinding(Engine::InputBinding::Key(KeyCode::Space));
  }

  // The object's name is fixed to "Handler", which the warning test expects at the end of the
  // message.
  AssetActionMapHandler& Handler(std::string name, std::string guid) {
    auto& handler = TestScene().CreateObject("Handler").AddComponent<AssetActionMapHandler>();
    handler.SetStoredMap(Asset, std::move(name), std::move(guid));
    return handler;
  }

  Engine::InputActionAsset* Asset = nullptr;
  Engine::InputActionMap* Menu = nullptr;
  Engine::InputActionMap* Play = nullptr;
};

TEST_F(AssetActionMapHandlerTest, FindsTheMapByNameFirst) {
  // The name points to Play and the identifier to Menu. The name wins, and the stored identifier
  // is then corrected to Play's.
  AssetActionMapHandler& handler = Handler("Play", Menu->Id().ToString());
  EXPECT_EQ(handler.ActionMap(), Play);
  EXPECT_EQ(handler.ActionMapGuid(), Play->Id().ToString());
}

TEST_F(AssetActionMapHandlerTest, FindsTheMapByIdentifierAndTakesItsName) {
  // An empty name and one that no map has both fall through to the identifier, after which the
  // stored name is replaced by the map's own.
  for (const std::string name : {"", "Gone"}) {
    AssetActionMapHandler& handler = Handler(name, Play->Id().ToString());
    EXPECT_EQ(handler.ActionMap(), Play) << name;
    EXPECT_EQ(handler.ActionMapName(), "Play") << name;
  }
}

TEST_F(AssetActionMapHandlerTest, FollowsARenamedMap) {
  AssetActionMapHandler& handler = Handler("Play", "");
  // This first look-up has to come before the rename. The handler starts without an identifier,
  // and once the map is called "Combat" the name "Play" would lead nowhere.
  ASSERT_EQ(handler.ActionMap(), Play);
  Play->SetName("Combat");
  EXPECT_EQ(handler.ActionMap(), Play);
  EXPECT_EQ(handler.ActionMapName(), "Combat");
}

TEST_F(AssetActionMapHandlerTest, KeepsTheResolvedMapWhenTheLookUpFindsNothing) {
  AssetActionMapHandler& handler = Handler("Play", "");
  ASSERT_EQ(handler.ActionMap(), Play);
  // Neither value leads to a map, and the second isn't even a well-formed identifier. The map
  // found earlier stays in use, and the stored name is left as given rather than reset to "Play".
  handler.SetStoredMap(Asset, "Missing", "not an identifier");
  EXPECT_EQ(handler.ActionMap(), Play);
  EXPECT_EQ(handler.ActionMapName(), "Missing");
}

TEST_F(AssetActionMapHandlerTest, ValidationResolvesTheMapThenFillsTheLists) {
  AssetActionMapHandler& handler = Handler("", Play->Id().ToString());
  // The lists are made from the map's actions, so the map must be resolved first. Play has one
  // action, hence one entry.
  Engine::ComponentHooks::Validate(handler);
  EXPECT_EQ(handler.ActionMapName(), "Play");
  ASSERT_EQ(handler.ActionPerformedEvents.size(), 1u);
  EXPECT_EQ(handler.ActionPerformedEvents[0].Name, "Fire Performed");
}

/// What content does: author the handler in a scene's builder, store its lists by hand with the
/// listeners it binds, then validate what it authored.
TEST_F(AssetActionMapHandlerTest, AuthoredValidationNamesEveryListAndKeepsWhatContentBound) {
  struct Presses : Engine::Component {
    int Count = 0;
    void Press(const Engine::InputActionCallbackContext&) { ++Count; }
  };
  Engine::InputAction& aim = Play->AddAction("Aim");
  // The builder captures locals by reference; Load runs it further down in this test, while they
  // are still alive.
  Engine::SceneManager::Register("Controls", [&](Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject("Handler");
    auto& handler = object.AddComponent<AssetActionMapHandler>();
    handler.SetStoredMap(Asset, "Play", "");
    handler.ActivateOnStart = true;
    NamedEvent::Event_t onFire;
    onFire.Bind(object.AddComponent<Presses>(), &Presses::Press);
    // Has the generated name but no identifier. Validation recognizes it by that name and fills
    // the identifier in, keeping the bound listener.
    handler.ActionPerformedEvents.emplace_back("Fire Performed", "", std::move(onFire));
    // The opposite case: the name is out of date but the identifier is Aim's, so validation
    // renames the entry to "Aim Started".
    handler.ActionStartedEvents.emplace_back("Renamed Started", aim.Id().ToString(), NamedEvent::Event_t{});
    Engine::ValidateAuthored(scene);
  });
  Engine::SceneManager::Load("Controls");
  auto& handler = *Engine::SceneManager::ActiveScene()->RootObjects().front()->GetComponent<AssetActionMapHandler>();

  const auto names = [](const std::vector<NamedEvent>& list) {
    std::vector<std::string> found;
    for (const NamedEvent& entry : list) found.push_back(entry.Name + " = " + entry.Guid);
    return found;
  };
  const std::string fire = " = " + Play->FindAction("Fire")->Id().ToString();
  const std::string aimId = " = " + aim.Id().ToString();
  // Authored entries keep their places and missing ones are appended. Aim was authored in the
  // started list and so comes before Fire there, although the map has Fire first. The canceled
  // list had no entries and simply follows the map.
  EXPECT_THAT(names(handler.ActionStartedEvents), ElementsAre("Aim Started" + aimId, "Fire Started" + fire));
  EXPECT_THAT(names(handler.ActionPerformedEvents), ElementsAre("Fire Performed" + fire, "Aim Performed" + aimId));
  EXPECT_THAT(names(handler.ActionCanceledEvents), ElementsAre("Fire Canceled" + fire, "Aim Canceled" + aimId));

  // ActivateOnStart takes effect in this frame, so the handler is connected before the key goes
  // down.
  Frames(1);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(handler.GetComponent<Presses>()->Count, 1) << "the bound listener is kept and found by identifier";
}

TEST_F(AssetActionMapHandlerTest, TwoHandlersOverOneMapActivateOnce) {
  AssetActionMapHandler& first = Handler("Play", "");
  AssetActionMapHandler& second = Handler("Play", "");
  Engine::ComponentHooks::Validate(first);
  Engine::ComponentHooks::Validate(second);
  int firstCount = 0;
  int secondCount = 0;
  first.ActionPerformedEvents[0].Event.AddListener([&](const auto&) { ++firstCount; });
  second.ActionPerformedEvents[0].Event.AddListener([&](const auto&) { ++secondCount; });
  first.ActivateInput();
  second.ActivateInput();
  // The first handler already holds the map, so the second activation is turned down: it is
  // neither listed nor connected, and its count stays 0.
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(&first));
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(firstCount, 1);
  EXPECT_EQ(secondCount, 0);
}

TEST_F(AssetActionMapHandlerTest, DestroyedHandlerDisablesTheSharedMap) {
  AssetActionMapHandler& handler = Handler("Play", "");
  Engine::ComponentHooks::Validate(handler);
  handler.ActivateInput();
  Engine::Object::Destroy(&handler.GetSceneObject());
  // The map belongs to the asset and lives on after the handler. Left enabled or connected, it
  // would go on calling into a destroyed component.
  EXPECT_FALSE(Play->IsEnabled());
  EXPECT_FALSE(Play->Actions()[0]->Performed.HasListeners());
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), IsEmpty());
}

TEST_F(AssetActionMapHandlerTest, WithoutAMapActivationWarnsOnce) {
  AssetActionMapHandler& handler = Handler("Missing", "");
  handler.ActivateInput();
  handler.ActivateInput();
  handler.DeactivateInput();
  // Two activations and a deactivation yield a single warning, so the handler remembers having
  // warned, and deactivating without a map adds none.
  ASSERT_EQ(Log.Warnings().size(), 1u);
  EXPECT_EQ(Log.Warnings().front(), std::string(Exceptions::ActionMapHandlerWithoutMap) + "Handler");
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), IsEmpty());
}

}  // namespace
