/*
 * Assembles the victim template once, so that its instances start with animation, looks, ragdoll,
 * voice and death reactions already wired together. The ragdoll is built before the meshes and the
 * window leap, which both work from its skeleton. The victim and the leap each receive the
 * skeleton's list of bodies, so both act on the same limbs. Being killed then drives everything
 * through the handlers bound to OnKill.
 */
#include "content/victim_template.h"

#include <string>

#include "content/idle_phase.h"
#include "content/layers.h"
#include "content/sounds/game_mixer.h"
#include "content/sounds/help_calls.h"
#include "content/victim_animation.h"
#include "content/victim_look.h"
#include "content/victim_ragdoll.h"
#include "content/victim_window_leap.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/random_audio_player.h"
#include "gameplay/victim.h"

namespace Content {
namespace {

/// The voice a victim calls for help with: random calls at a slightly random pitch.
HelpCaller& AddVoice(Engine::SceneObject& root) {
  Engine::SceneObject& voice = root.CreateChild("Voice");
  auto& source = voice.AddComponent<Engine::AudioSource>();
  source.SetVolume(0.8f);
  // The group can only be set if the mixer already exists; otherwise the voice is left without
  // one.
  if (auto* mixer = Engine::AssetStore::Find<Engine::AudioMixer>(std::string(GameMixerName))) {
    source.SetOutputAudioMixerGroup(mixer->FindGroup("Voice"));
  }
  auto& player = voice.AddComponent<Orvane::Audio::RandomAudioPlayer>();
  player.RandomizePitch = true;
  player.PitchRange = 0.12f;
  // Equal weights favour no clip over another.
  for (const auto& clip : HelpCallClips()) player.Clips.Values.push_back({.Value = clip, .Weight = 1});
  auto& caller = voice.AddComponent<HelpCaller>();
  caller.Player = player;
  return caller;
}

VictimWindowLeap& AddWindowLeap(Engine::SceneObject& root, const VictimSkeleton& skeleton) {
  auto& leap = root.AddComponent<VictimWindowLeap>();
  // This takes the colliders present under the root at this moment, so the ragdoll must be
  // complete by now. One added later would stay solid and catch on the facade during the leap.
  for (Engine::Collider* collider : root.GetComponentsInChildren<Engine::Collider>(true)) {
    leap.Colliders.emplace_back(collider);
  }
  leap.Bodies = skeleton.Bodies;
  return leap;
}

}  // namespace

Engine::SceneObject& CreateVictimTemplate() {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate("Victim");
  root.SetLayer(VictimLayer);
  auto& animator = root.AddComponent<Engine::Animator>();
  animator.SetController(&VictimIdleController());
  root.AddComponent<IdlePhase>().Target = animator;
  const VictimSkeleton skeleton = AddVictimRagdoll(root);
  const VictimRenderers renderers = AddVictimMeshes(skeleton);

  auto& victim = root.AddComponent<TheGame::Victim>();
  victim.CachedAnimator = animator;
  victim.AnimationVariants = {0, VictimIdles::Count};
  victim.SkinVariants = AddVictimLooks(root, renderers);
  victim.RagdollRigidbodies = skeleton.Bodies;
  // The blast lifts the body and throws it off to the side; the leap takes it out of the window.
  victim.ExplosionForce = 150;
  victim.ExplosionRadius = 15;
  victim.ExplosionUpward = 1;

  VictimWindowLeap& leap = AddWindowLeap(root, skeleton);
  HelpCaller& caller = AddVoice(root);
  // The ragdoll is bound ahead of the blast and the leap because forces do not move a kinematic
  // body. Keep this order when adding handlers that push the limbs.
  victim.OnKill.Bind(victim, &TheGame::Victim::TurnOnRagdoll);
  victim.OnKill.Bind(victim, &TheGame::Victim::Explode);
  victim.OnKill.Bind(leap, &VictimWindowLeap::Leap);
  victim.OnKill.Bind(caller, &HelpCaller::StopCalling);
  return root;
}

}  // namespace Content
