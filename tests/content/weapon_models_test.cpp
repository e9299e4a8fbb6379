// The shop's six weapons as data and as models: the shipped list reads cleanly, a broken entry says what is
// wrong with it, every model is its own shape ending at the shared nozzle tip, and every weapon's jet reaches
// the whole facade from the fire engine's turret.

#include "content/weapon_models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/content_folder.h"
#include "content/fire_engine.h"
#include "content/weapon_skin_plan.h"
#include "engine/assets/object_search.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/content_reader.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "support/runtime_fixture.h"

using Content::WeaponSkinPlan;

namespace {

// Reads the file anew on each call, so no test can alter the list another one sees.
std::vector<WeaponSkinPlan> ShippedPlans() {
  return Content::ReadWeaponSkinPlans(Content::ReadContentFile("weapons.json"));
}

/// The world box around a renderer's built-in mesh, which fits the unit cube of its object.
Engine::Bounds RendererBounds(const Engine::MeshRenderer& renderer) {
  const Engine::Transform& transform = renderer.GetSceneObject().GetTransform();
  // Starts as a box of no size at one corner. Starting from an empty box at the world's origin
  // would stretch the result to include that point.
  Engine::Bounds bounds = Engine::Bounds::FromCenterSize(transform.TransformPoint({-0.5f, -0.5f, -0.5f}), {});
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      // All eight corners go through the transform one by one, which keeps the box right for
      // turned parts: a unit cube turned 45 degrees about y measures about 1.41 in x and z. For
      // round meshes the box can be somewhat larger than the visible shape.
      for (const float z : {-0.5f, 0.5f}) bounds.Encapsulate(transform.TransformPoint({x, y, z}));
    }
  }
  return bounds;
}

Engine::Bounds ModelBounds(const Engine::SceneObject& model) {
  const auto renderers = model.GetComponentsInChildren<Engine::MeshRenderer>();
  // Needs a model with at least one renderer. The first one's box is the starting value, and
  // adding it again in the loop changes nothing.
  Engine::Bounds bounds = RendererBounds(*renderers.front());
  for (const Engine::MeshRenderer* renderer : renderers) bounds.Encapsulate(RendererBounds(*renderer));
  return bounds;
}

// Compares colours exactly, channel by channel, and expects each renderer to have a material; the
// model test asserts that before it calls this.
bool UsesColour(const Engine::SceneObject& model, Engine::Color colour) {
  const auto renderers = model.GetComponentsInChildren<Engine::MeshRenderer>();
  return std::any_of(renderers.begin(), renderers.end(), [colour](const Engine::MeshRenderer* renderer) {
    return renderer->SharedMaterial()->GetColor(Engine::Material::BaseColor) == colour;
  });
}

// ---------------------------------------------------------------------------------------------------------------
// The list as data

TEST(WeaponSkinPlanTest, TheShippedListHasSixWeaponsWithDistinctKeysModelsAndNames) {
  const std::vector<WeaponSkinPlan> plans = ShippedPlans();
  ASSERT_EQ(plans.size(), 6u);
  // Sets drop duplicates, so six entries in each mean that no key, model or name is used twice.
  std::set<TheGame::WeaponKeys> keys;
  std::set<std::string> models;
  std::set<std::string> names;
  for (const WeaponSkinPlan& plan : plans) {
    keys.insert(plan.Key);
    models.insert(plan.Model);
    names.insert(plan.Name);
    EXPECT_THAT(plan.Description, ::testing::EndsWith(".")) << plan.Name << ": one sentence";
  }
  EXPECT_EQ(keys.size(), 6u);
  EXPECT_EQ(models.size(), 6u);
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(plans.front().Name, "Garden Hose");
  EXPECT_EQ(plans.front().Damage, 1);
  EXPECT_FLOAT_EQ(plans.front().ShotSeconds, 0.1f);
}

TEST(WeaponSkinPlanTest, TheListRunsFromTheWeakestToTheStrongestSoThatEveryPurchaseIsWorthIt) {
  const std::vector<WeaponSkinPlan> plans = ShippedPlans();
  for (std::size_t index = 0; index < plans.size(); ++index) {
    // The position in the list and the key must agree, 0 to 5. The refusal cases further down
    // count on this too.
    EXPECT_EQ(plans[index].Key, static_cast<TheGame::WeaponKeys>(index)) << "shop order";
  }
  for (std::size_t index = 1; index < plans.size(); ++index) {
    const WeaponSkinPlan& cheaper = plans[index - 1];
    const WeaponSkinPlan& dearer = plans[index];
    // Damage per second is what has to rise, not damage per shot: the Garden Hose does 1 every 0.1
    // seconds, which is 10 a second, so the next weapon must beat 10. The rise must be strict
    // here, while strength and arc length may stay equal from one weapon to the next.
    EXPECT_GT(static_cast<float>(dearer.Damage) / dearer.ShotSeconds,
              static_cast<float>(cheaper.Damage) / cheaper.ShotSeconds)
        << dearer.Name << " puts out more fire per second than " << cheaper.Name;
    EXPECT_GE(dearer.FireStrength, cheaper.FireStrength) << dearer.Name;
    EXPECT_GE(dearer.SegmentCount, cheaper.SegmentCount) << dearer.Name;
  }
}

TEST(WeaponSkinPlanTest, ABrokenEntryIsRejectedWithAMessageNamingTheFileAndTheKeyPath) {
  using Edit = std::function<void(Engine::Json&)>;
  // Break changes a copy of the shipped list, Message is the expected text without the file name,
  // and Fault only labels a failure.
  const struct {
    const char* Fault;
    Edit Break;
    std::string Message;
  } cases[] = {
      {"missing field", [](Engine::Json& list) { list[2].erase("Damage"); }, R"([2] has no field "Damage")"},
      {"text for a number", [](Engine::Json& list) { list[2]["Damage"] = "lots"; },
       R"([2].Damage must be a whole number from 1 to 2147483647, not "lots")"},
      {"fraction for a whole number", [](Engine::Json& list) { list[0]["SegmentCount"] = 30.5; },
       "[0].SegmentCount must be a whole number from 2 to 1000, not 30.5"},
      {"no damage", [](Engine::Json& list) { list[1]["Damage"] = 0; },
       "[1].Damage must be a whole number from 1 to 2147483647, not 0"},
      {"no pause between shots", [](Engine::Json& list) { list[3]["ShotSeconds"] = 0; },
       "[3].ShotSeconds must be a number from 0.01 to 10, not 0"},
      {"negative strength", [](Engine::Json& list) { list[3]["FireStrength"] = -5; },
       "[3].FireStrength must be a number from 1 to 10000, not -5"},
      {"text for a strength", [](Engine::Json& list) { list[3]["FireStrength"] = "strong"; },
       R"([3].FireStrength must be a number from 1 to 10000, not "strong")"},
      {"an arc of one point", [](Engine::Json& list) { list[4]["SegmentCount"] = 1; },
       "[4].SegmentCount must be a whole number from 2 to 1000, not 1"},
      {"key past the last variant", [](Engine::Json& list) { list[5]["Key"] = 6; },
       "[5].Key must be a whole number from 0 to 5, not 6"},
      {"duplicate key", [](Engine::Json& list) { list[3]["Key"] = 1; }, "[3].Key repeats the key of [1]"},
      {"missing key", [](Engine::Json& list) { list.erase(4); },
       "the file has no entry with the Key 4; each of the keys 0 to 5 needs exactly one"},
      {"unknown model", [](Engine::Json& list) { list[1]["Model"] = "Bazooka"; },
       R"([1].Model must be one of HoseReel, TwinGun, DelugeCannon, FanNozzle, PressureLance, MonitorTurret, )"
       R"(not "Bazooka")"},
      {"colour of three channels",
       [](Engine::Json& list) {
         list[0]["Body"] = Engine::Json::array({1, 0, 0});
       },
       "[0].Body must be a colour [r, g, b, a] of four numbers from 0 to 1, not [1,0,0]"},
      {"colour channel past 1",
       [](Engine::Json& list) {
         list[0]["Trim"] = Engine::Json::array({2, 0, 0, 1});
       },
       "[0].Trim must be a colour [r, g, b, a] of four numbers from 0 to 1, not [2,0,0,1]"},
      {"empty description", [](Engine::Json& list) { list[5]["Description"] = ""; },
       R"([5].Description must be a text, not "")"},
      {"missing name", [](Engine::Json& list) { list[0].erase("Name"); }, R"([0] has no field "Name")"},
      {"entry that is no object", [](Engine::Json& list) { list[2] = 7; }, "[2] must be an object of fields, not 7"},
      {"list that is no list", [](Engine::Json& list) { list = Engine::Json::object(); },
       "the file must be a list, not {}"},
  };
  // The cases alter the shipped list, so their indices are positions in that file. Giving entry 3
  // the key 1 repeats entry 1, and erasing entry 4 leaves key 4 unused, only because each entry's
  // key equals its position. Reordering the file would change both messages.
  const Engine::Json shipped = Content::ReadContentFile(Content::WeaponsFileName);
  for (const auto& broken : cases) {
    // A new copy for each case, so that faults do not pile up. Some edits still break two rules at
    // once: a repeated key 1 at entry 3 also leaves key 3 without an entry, and the repeat is the
    // one that must be reported.
    Engine::Json list = shipped;
    broken.Break(list);
    try {
      Content::ReadWeaponSkinPlans(list);
      ADD_FAILURE() << broken.Fault << ": read without complaint";
    } catch (const Orvane::ContentError& error) {
      // The whole text is compared, so rewording a message in the reader or changing a limit has
      // to be repeated in the table.
      EXPECT_EQ(error.what(), "weapons.json: " + broken.Message) << broken.Fault;
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// The models

class WeaponModelsTest : public TestSupport::RuntimeFixture {
 public:
  /// Every shipped model under its own weapon at the origin, in list order.
  std::vector<Engine::SceneObject*> BuildAll() {
    std::vector<Engine::SceneObject*> models;
    for (const WeaponSkinPlan& plan : Plans) {
      // The scene owns the models and the list only points at them. A second call adds another
      // full set beside the first, which the material test makes use of.
      models.push_back(&Content::AddWeaponModel(TestScene().CreateObject("Weapon"), plan));
    }
    return models;
  }

  // Read while the fixture is constructed, before SetUp runs. Models from BuildAll stand in the
  // same order, so one index serves both lists.
  const std::vector<WeaponSkinPlan> Plans = ShippedPlans();
};

TEST_F(WeaponModelsTest, EveryModelIsAChildOfItsWeaponEndingAtTheNozzleTipAndLooksOnly) {
  const std::vector<Engine::SceneObject*> models = BuildAll();
  for (std::size_t index = 0; index < models.size(); ++index) {
    const Engine::SceneObject& model = *models[index];
    const WeaponSkinPlan& plan = Plans[index];
    SCOPED_TRACE(plan.Name);
    EXPECT_EQ(model.Name(), plan.Name);
    // Fatal, because the parent's name is read next.
    ASSERT_NE(model.Parent(), nullptr);
    EXPECT_EQ(model.Parent()->Name(), "Weapon");
    EXPECT_EQ(model.GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_GE(model.GetComponentsInChildren<Engine::MeshRenderer>().size(), 6u);
    // A collider on the model could stop the very jet that leaves its nozzle.
    EXPECT_TRUE(model.GetComponentsInChildren<Engine::Collider>().empty());
    for (const Engine::MeshRenderer* renderer : model.GetComponentsInChildren<Engine::MeshRenderer>()) {
      ASSERT_NE(renderer->SharedMaterial(), nullptr) << renderer->GetSceneObject().Name();
      EXPECT_EQ(renderer->SharedMaterial()->Shader(), "Lit");
    }
    EXPECT_TRUE(UsesColour(model, plan.Body));
    EXPECT_TRUE(UsesColour(model, plan.Trim));

    // The weapon stands unturned at the origin, so this world box can be compared directly with
    // NozzleTip, which is given in the weapon's own space.
    const Engine::Bounds bounds = ModelBounds(model);
    // Nothing may reach further forward along +x than the tip, and the foremost part must end
    // within 0.01 of it, or water would start inside the model or in mid-air.
    EXPECT_NEAR(bounds.Max().x, Content::NozzleTip.x, 0.01f) << "the nozzle is the model's front";
    EXPECT_GE(bounds.Size().x, 1.5f);
    EXPECT_LE(bounds.Size().x, 3.0f);
    EXPECT_LT(bounds.Min().x, 0.0f) << "the model sits on its aiming pivot";
    EXPECT_TRUE(bounds.Contains(Content::NozzleTip));
  }
}

TEST_F(WeaponModelsTest, TheSixModelsDifferInShapeAndColour) {
  const std::vector<Engine::SceneObject*> models = BuildAll();
  for (std::size_t a = 0; a < models.size(); ++a) {
    // Starting at a + 1 compares each pair once and no model with itself: 15 pairs for six models.
    for (std::size_t b = a + 1; b < models.size(); ++b) {
      const Engine::Vector3 sizeA = ModelBounds(*models[a]).Size();
      const Engine::Vector3 sizeB = ModelBounds(*models[b]).Size();
      const Engine::Vector3 difference = glm::abs(sizeA - sizeB);
      // A clear difference along one axis is enough. Sizes of (2, 1, 0.5) and (2, 1.2, 0.5) differ
      // by 0.2 in height and pass.
      EXPECT_GT(std::max({difference.x, difference.y, difference.z}), 0.1f)
          << Plans[a].Name << " and " << Plans[b].Name << " have the same outline";
      EXPECT_NE(Plans[a].Body, Plans[b].Body) << Plans[a].Name << " and " << Plans[b].Name;
    }
  }
}

TEST_F(WeaponModelsTest, ModelsShareTheirMaterialsByName) {
  BuildAll();
  const std::size_t materials = Engine::FindAllObjectsOfType<Engine::Material>().size();
  // With six weapons the limit is 13. It is an upper limit, so weapons may share a colour, but the
  // count takes in every material that exists, including any the fixture might add.
  EXPECT_LE(materials, 2 * Plans.size() + 1) << "a body and a trim per weapon, one rubber for all";
  BuildAll();
  // Building everything again must find the materials by name; a new one for each model would
  // raise the count.
  EXPECT_EQ(Engine::FindAllObjectsOfType<Engine::Material>().size(), materials);
}

// ---------------------------------------------------------------------------------------------------------------
// Reach

/// Each weapon on the fire engine's turret, aimed at a tall wall where the facade stands, 15 units ahead.
class WeaponReachTest : public TestSupport::RuntimeFixture {
 public:
  static constexpr float Step = 0.02f;
  static constexpr float WallDistance = 15;
  static constexpr float MaxPitch = 75;

  void SetUp() override {
    RuntimeFixture::SetUp();
    // The turret's position comes back from the fire engine itself, and the wall is placed
    // relative to it, so the distance stays 15 if the turret moves along z.
    Pivot = Content::AddFireEngine(TestScene(), {0, 0, -13.5f});
    Engine::SceneObject& wallObject = TestScene().CreateObject("Facade");
    // The box is 1 deep, so the extra half unit puts its near face exactly 15 from the pivot.
    // Centred at y = 50 and 100 high, it runs from the ground to 100, and a high arc does not pass
    // over it.
    wallObject.GetTransform().SetPosition({0, 50, Pivot.z + WallDistance + 0.5f});
    Wall = &wallObject.AddComponent<Engine::BoxCollider>();
    Wall->SetSize({60, 100, 1});
  }

  /// The heights at which the weapon's jet meets the wall, over pitches from 0 to 75 degrees in half degrees.
  std::vector<float> HitHeights(const WeaponSkinPlan& plan) {
    Engine::SceneObject& weapon = TestScene().CreateObject(plan.Name);
    weapon.GetTransform().SetPosition(Pivot);
    Content::AddWeaponModel(weapon, plan);
    Engine::SceneObject& firePoint = weapon.CreateChild("Fire Point");
    // The jet starts at the tip shared by the models, so the reach measured includes the length of
    // the barrel.
    firePoint.GetTransform().SetLocalPosition(Content::NozzleTip);
    auto& jet = weapon.AddComponent<TheGame::Shooting::TrajectorySimulation>();
    jet.FirePoint = firePoint.GetTransform();
    // Strength and segment count are the two plan values that shape the arc here: one sets how
    // hard the water is thrown, the other limits how many points the arc may have before it ends.
    jet.FireStrength = plan.FireStrength;
    jet.MaxSegmentCount = plan.SegmentCount;
    std::vector<float> heights;
    // Half degrees are exact in a float, so the loop reaches 75 itself and tries 151 pitches.
    for (float pitch = 0; pitch <= MaxPitch; pitch += 0.5f) {
      // The weapon's +x turned from the street towards the tower (+z), then raised by the pitch.
      weapon.GetTransform().SetRotation(Engine::Euler({0, -90, pitch}));
      // One frame lets the simulation work out the arc for the new aim; without it the result
      // would belong to the previous pitch.
      Frames(1, Step);
      // Skips pitches at which the arc ends in the air or on something else, so the list holds
      // wall hits only and may be empty.
      if (jet.HitObject() != Wall) continue;
      EXPECT_NEAR(jet.Segments().back().z, Pivot.z + WallDistance, 0.01f);
      heights.push_back(jet.Segments().back().y);
    }
    // Removes the weapon before the next one is measured at the same pivot.
    Engine::Object::Destroy(&weapon);
    return heights;
  }

  Engine::Vector3 Pivot{};
  Engine::BoxCollider* Wall = nullptr;
};

TEST_F(WeaponReachTest, EveryWeaponReachesTheFacadeFromTheStreetToTheTopFloors) {
  // The heights tested below hold for a turret between 1.5 and 3.5 up. Outside that range the test
  // stops here, since a failure further on would wrongly blame the weapons.
  ASSERT_NEAR(Pivot.y, 2.5f, 1.0f) << "the turret the reach was worked out for";
  for (const WeaponSkinPlan& plan : ShippedPlans()) {
    const std::vector<float> heights = HitHeights(plan);
    // Targets run from 2 to 40 in steps of 2, each accepting a hit within 1 of it. The windows
    // touch, so together they cover the wall from 1 to 41, and a gap in the reach wide enough to
    // leave one window empty fails.
    for (float target = 2; target <= 40; target += 2) {
      const bool reached = std::any_of(heights.begin(), heights.end(),
                                       [target](float height) { return std::abs(height - target) <= 1.0f; });
      // The greatest height is added for diagnosis. An empty list has no maximum to read, so 0 is
      // printed for it.
      EXPECT_TRUE(reached) << plan.Name << " does not reach height " << target << " (reaches "
                           << (heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end())) << " at most)";
    }
  }
}

}  // namespace
