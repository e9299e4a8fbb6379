// The game's victim at its window: its looks, its idles, its calls for help, and the blast that
// throws it out onto the street when its floor catches fire.

#include "content/victim_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/layers.h"
#include "content/sounds/game_mixer.h"
#include "content/sounds/help_calls.h"
#include "content/victim_animation.h"
#include "content/victim_look.h"
#include "content/victim_ragdoll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building_floor.h"
#include "gameplay/placeable.h"
#include "gameplay/victim.h"
#include "support/gameplay/test_building.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::TestBuilding;
using TheGame::Victim;

namespace {

// Fifty frames to the second: 30 frames are 0.6 seconds and 200 frames are 4.
constexpr float Step = 0.02f;
constexpr float FloorBase = 7.0f;
constexpr float TowerWidth = 12.0f;

/// A tower front as the game has it: a street (a ground box whose top is y = 0), one thin facade
/// collider over the whole front at z = 0 on the building layer, a floor burning from the start and
/// a second floor 7 up with a fire spot, where the victims stand just behind the facade.
class VictimTemplateTest : public TestSupport::RuntimeFixture {
 public:
  // The building is activated last, once both floors exist and LastActivatedFloor is 0, so that
  // only the lower floor burns at the start and the upper one is left for the tests to ignite.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Content::CreateGameMixer();
    Content::CreateHelpCallClips();
    Template = &Content::CreateVictimTemplate();
    AddCollider("Street", {0, -0.5f, -10}, {60, 1, 40}, 0);
    // The wall spans y 0 to 14 and is 0.1 thick, so its street side is at z = -0.05. Negative z is
    // the street, positive z the inside of the tower.
    AddCollider("Facade", {0, 7, 0}, {TowerWidth, 14, 0.1f}, Content::BuildingLayer);
    Tower.emplace(TestScene());
    Tower->Building.LastActivatedFloor = 0;
    TheGame::Placeable& spot = TestBuilding::PlainTemplate();
    Tower->AddFloor({{0, 0.2f, -0.5f}}, spot);
    Tower->AddFloor({{0, FloorBase + 0.2f, -0.5f}}, spot).GetTransform().SetPosition({0, FloorBase, 0});
    Tower->Activate();
  }

  void AddCollider(const std::string& name, Vector3 centre, Vector3 size, int layer) {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(centre);
    object.AddComponent<Engine::BoxCollider>().SetSize(size);
  }

  /// A victim on the upper floor behind the window of the bay centred on `x`, as the level places it.
  Victim& PlaceVictim(float x) {
    // The position is local to the upper floor, which stands at y = 7: a height of 0.2 becomes 7.2
    // in the world, and z = 0.6 lies behind the facade.
    Engine::Transform& floor = Tower->Building.Floors[1]->GetTransform();
    Engine::SceneObject& object = Engine::Instantiate(*Template, &floor);
    object.GetTransform().SetLocalPosition({x, 0.2f, 0.6f});
    return *object.GetComponent<Victim>();
  }

  // Switches on the fire placed at the upper floor's one spot, the event the blast and the silence
  // of the calls are tested against.
  void SetFloorOnFire() { Tower->Placed(1)[0]->SetIsActive(true); }

  /// The limb at an animation path ("Pelvis/Torso/Head") below the victim.
  static Engine::Transform& Limb(Victim& victim, const std::string& path) {
    Engine::Transform* limb = &victim.GetTransform();
    // Walks one name at a time. For "Pelvis/Torso/Head" the pieces end at 6, 12 and 17; the last
    // find returns npos, which min turns into the length, and start then becomes 18 and ends the
    // loop. A name that is not found ends it early with a null limb.
    for (std::size_t start = 0; limb != nullptr && start <= path.size();) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      limb = limb->Find(path.substr(start, end - start));
      start = end + 1;
    }
    EXPECT_NE(limb, nullptr) << path;
    return *limb;
  }

  static Engine::AudioSource& Voice(Victim& victim) {
    return *victim.GetSceneObject().GetComponentInChildren<Engine::AudioSource>();
  }

  /// Whether a help call starts within `seconds` of frames.
  bool CallStartsWithin(Victim& victim, float seconds) {
    // Returns at the first frame that finds the voice playing, so a call already under way counts
    // as a start. Callers wait for silence first when they mean a new call. The frames run here
    // are spent: later checks continue from that moment.
    for (float t = 0; t < seconds; t += Step) {
      Frames(1, Step);
      if (Voice(victim).IsPlaying()) return true;
    }
    return false;
  }

  Engine::SceneObject* Template = nullptr;
  // Optional because the building needs the test scene, which is available only after the base
  // SetUp has run.
  std::optional<TestBuilding> Tower;
};

TEST_F(VictimTemplateTest, EachVictimWearsExactlyOneOfSeveralLooks) {
  std::set<std::string> worn;
  // Twelve victims, at x from -6 to 5, give the choice of look room to vary; at least three
  // different ones must turn up among them.
  for (int i = 0; i < 12; ++i) {
    Victim& victim = PlaceVictim(static_cast<float>(i) - 6);
    ASSERT_GE(victim.SkinVariants.size(), 4u);
    std::vector<Engine::SceneObject*> shown;
    for (const auto& skin : victim.SkinVariants) {
      if (skin->ActiveSelf()) shown.push_back(skin.Get());
    }
    // Fatal, because the lines below use shown[0].
    ASSERT_EQ(shown.size(), 1u);
    worn.insert(shown[0]->Name());
    // The look shown is the one the figure is painted in.
    const Content::PersonLook& look = *shown[0]->GetComponent<Content::PersonLook>();
    ASSERT_FALSE(look.Paints.empty());
    for (const Content::PersonLook::Paint& paint : look.Paints) {
      ASSERT_TRUE(paint.Renderer);
      EXPECT_TRUE(paint.Renderer->GetTransform().IsChildOf(victim.GetTransform()));
      // Compares the colour the renderer ends up with, not just the one listed in the look, so a
      // look that is shown but never painted fails.
      EXPECT_EQ(paint.Renderer->EffectiveColor(Engine::Material::BaseColor), paint.Color);
    }
  }
  EXPECT_GE(worn.size(), 3u);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VictimTemplateTest, EachIdleMovesTheArmsAndRaisesAHandAboveTheHead) {
  struct Case {
    int Variant;
    const char* State;
  };
  const Case cases[] = {{Content::VictimIdles::WaveBothArms, "Wave Both Arms"},
                        {Content::VictimIdles::JumpAndWave, "Jump And Wave"},
                        {Content::VictimIdles::LeanAndBeckon, "Lean And Beckon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    Victim& victim = PlaceVictim(0);
    victim.CachedAnimator->SetInteger("AnimationVariant", c.Variant);
    // 0.6 seconds for the animator to leave its starting state and settle in the chosen idle
    // before the state name is checked.
    Frames(30, Step);
    EXPECT_TRUE(victim.CachedAnimator->GetCurrentAnimatorStateInfo(0).IsName(c.State));

    Engine::Transform& arm = Limb(victim, Content::VictimLimbs::RightArm);
    Engine::Transform& head = Limb(victim, Content::VictimLimbs::Head);
    const Engine::Transform& hand = *arm.Find("Hand");
    // Starting values outside the expected range, so the first frame replaces them: the victim
    // stands near y = 7, and the arm's turn lies between -1 and 1.
    float highestHand = -1;
    float lowestArmTurn = 1e9f;
    float highestArmTurn = -1e9f;
    // 75 frames are 1.5 seconds of the idle. Extremes are gathered over all of them, as a single
    // frame might catch the arm at rest.
    for (int frame = 0; frame < 75; ++frame) {
      Frames(1, Step);
      highestHand = std::max(highestHand, hand.Position().y);
      // The cosine of the arm's tilt from the vertical: 1 when its up axis points up, 0 when
      // level, -1 when it points down. A swing from 1 to 0.8 would give a range of 0.2 and pass.
      const float turn = Engine::Dot(arm.Up(), Vector3(0, 1, 0));
      lowestArmTurn = std::min(lowestArmTurn, turn);
      highestArmTurn = std::max(highestArmTurn, turn);
    }
    EXPECT_GT(highestHand, head.Position().y + 0.2f);
    EXPECT_GT(highestArmTurn - lowestArmTurn, 0.1f) << "the arm waves";
    // Clears the spot, since the next idle is tried on a new victim at the same place.
    Engine::Object::Destroy(&victim.GetSceneObject());
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VictimTemplateTest, PeopleSharingAnIdleDoNotMoveInStep) {
  Victim& first = PlaceVictim(-2);
  Victim& second = PlaceVictim(2);
  for (Victim* victim : {&first, &second}) {
    // Both get the same idle, so a difference in phase cannot come from playing different clips.
    victim->CachedAnimator->SetInteger("AnimationVariant", Content::VictimIdles::WaveBothArms);
  }
  Frames(30, Step);
  const auto phase = [](Victim& victim) {
    const float time = victim.CachedAnimator->GetCurrentAnimatorStateInfo(0).NormalizedTime;
    // Keeps the fraction of the current loop and drops the loops already completed: 2.35 becomes
    // 0.35. Without this, two people a whole loop apart would count as out of step.
    return time - std::floor(time);
  };
  EXPECT_GT(std::abs(phase(first) - phase(second)), 0.01f);
}

TEST_F(VictimTemplateTest, AFireOnItsFloorThrowsTheVictimOutOfTheWindowOntoTheStreet) {
  std::vector<Victim*> victims;
  // One victim in the middle and two near the ends: the front reaches from x = -6 to 6, so these
  // stand 1.2 from its edges.
  for (const float x : {-4.8f, 0.0f, 4.8f}) victims.push_back(&PlaceVictim(x));
  Frames(5, Step);
  std::vector<Vector3> starts;
  // Starting points are the pelvis positions, the same limb measured after the fall, so that the
  // sideways distance compares like with like.
  for (Victim* victim : victims) starts.push_back(Limb(*victim, Content::VictimLimbs::Pelvis).Position());

  SetFloorOnFire();
  float highest = 0;
  // Four seconds of flight and landing. The peak is tracked in each frame because the final
  // position says nothing about how high a body went.
  for (int frame = 0; frame < 200; ++frame) {
    Frames(1, Step);
    for (Victim* victim : victims)
      highest = std::max(highest, Limb(*victim, Content::VictimLimbs::Pelvis).Position().y);
  }

  EXPECT_LT(highest, FloorBase + 5) << "thrown out, not into orbit";
  for (std::size_t i = 0; i < victims.size(); ++i) {
    Victim& victim = *victims[i];
    SCOPED_TRACE("victim at x " + std::to_string(starts[i].x));
    // The ragdoll has taken over only if both hold: an animator still running would go on posing
    // the limbs, and kinematic bodies would ignore gravity and the blast.
    EXPECT_FALSE(victim.CachedAnimator->Enabled());
    for (const auto& body : victim.RagdollRigidbodies) EXPECT_FALSE(body->IsKinematic());
    const Vector3 hips = Limb(victim, Content::VictimLimbs::Pelvis).Position();
    // Well past the street side of the wall at -0.05, so a body stuck in the facade fails.
    EXPECT_LT(hips.z, -0.3f) << "in front of the facade";
    EXPECT_LT(hips.y, 1.0f) << "down on the street";
    EXPECT_GT(hips.y, -0.2f) << "lying on the street, not fallen through it";
    EXPECT_LT(std::abs(hips.x - starts[i].x), 8.0f);
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VictimTemplateTest, CallsForHelpOnTheVoiceGroupUntilKilled) {
  Victim& victim = PlaceVictim(0);
  Engine::AudioSource& voice = Voice(victim);
  ASSERT_NE(voice.OutputAudioMixerGroup(), nullptr);
  EXPECT_EQ(voice.OutputAudioMixerGroup()->Name(), "Voice");

  // Calls come again and again, with pauses of silence between them.
  for (int call = 0; call < 3; ++call) {
    SCOPED_TRACE("call " + std::to_string(call + 1));
    ASSERT_TRUE(CallStartsWithin(victim, 8));
    // Adds one step for each frame run while the voice plays, so the measured length is accurate
    // to about 0.02 seconds. The allowed 0.3 to 0.9 seconds correspond to roughly 15 to 45 frames.
    float heard = 0;
    while (voice.IsPlaying()) {
      Frames(1, Step);
      heard += Step;
    }
    EXPECT_GE(heard, 0.3f);
    EXPECT_LE(heard, 0.9f);
    // Runs 1.5 seconds in silence, which also uses up part of the pause before the next round
    // waits for its call.
    EXPECT_FALSE(CallStartsWithin(victim, 1.5f)) << "a pause of a few seconds";
  }

  SetFloorOnFire();
  Frames(1, Step);
  EXPECT_FALSE(voice.IsPlaying());
  // Far longer than the 8 seconds within which a living victim has to call, so silence here is not
  // just a long pause.
  EXPECT_FALSE(CallStartsWithin(victim, 20));
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
