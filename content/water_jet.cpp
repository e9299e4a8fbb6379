/*
 * Builds the jet's object under the weapon and hands its lines, sounds and effect templates to a
 * WaterJetView, which runs them from then on. Nothing shows or sounds at first: the lines start
 * disabled and no source is played here. Each call adds another child and another splash binding,
 * so call it once per weapon.
 */
#include "content/water_jet.h"

#include <string>

#include "content/sounds/game_mixer.h"
#include "content/water_effects.h"
#include "content/water_jet_view.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"

namespace Content {
namespace {

/// One strand of the jet: how wide it is and which colour it has at the nozzle and at the far end.
struct JetStrand {
  const char* Name;
  float NozzleWidth;
  float EndWidth;
  Engine::Color NozzleColor;
  Engine::Color EndColor;
};

/// A wide, thin sheath of water round a narrow, bright core; both thin out and fade along the arc.
constexpr JetStrand Strands[] = {
    {"Jet Sheath", 0.3f, 0.12f, {0.72f, 0.85f, 1, 0.42f}, {0.78f, 0.88f, 1, 0.12f}},
    {"Jet Core", 0.1f, 0.035f, {0.96f, 0.98f, 1, 0.9f}, {0.9f, 0.95f, 1, 0.35f}},
};

Engine::LineRenderer& AddStrand(Engine::SceneObject& jetObject, const JetStrand& strand, int order) {
  auto& line = jetObject.CreateChild(strand.Name).AddComponent<Engine::LineRenderer>();
  // The view feeds these lines the trajectory's points as they are, so they must not be moved
  // again by the weapon's own transform.
  line.SetUseWorldSpace(true);
  line.SetStartWidth(strand.NozzleWidth);
  line.SetEndWidth(strand.EndWidth);
  line.SetStartColor(strand.NozzleColor);
  line.SetEndColor(strand.EndColor);
  line.SetSortingOrder(order);
  line.SetEnabled(false);
  return line;
}

Engine::AudioSource& AddEffectsSound(Engine::SceneObject& jetObject, const std::string& clip, float volume) {
  auto& source = jetObject.CreateChild(clip + " Sound").AddComponent<Engine::AudioSource>();
  // The clip is looked up once, here, so the sound clips have to be made before the jet is added.
  source.SetClip(Engine::AssetStore::Find<Engine::AudioClip>(clip));
  source.SetVolume(volume);
  if (auto* mixer = Engine::AssetStore::Find<Engine::AudioMixer>(std::string(GameMixerName))) {
    source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
  }
  return source;
}

}  // namespace

void AddWaterJet(TheGame::Weapon& weapon, TheGame::Shooting::TrajectorySimulation& jet) {
  Engine::SceneObject& jetObject = weapon.GetSceneObject().CreateChild("Water Jet");
  auto& view = jetObject.AddComponent<WaterJetView>();
  view.WeaponRef = weapon;
  view.JetRef = jet;
  // A strand's place in the table is also its sorting order: the sheath gets 0 and the core 1,
  // which draws the core on top.
  for (int order = 0; order < static_cast<int>(std::size(Strands)); ++order) {
    view.JetLines.emplace_back(AddStrand(jetObject, Strands[order], order));
  }
  view.JetSound = AddEffectsSound(jetObject, "Jet", 0.55f);
  // Only the jet sound loops, running until the view stops it; the splash is played as a one-shot
  // for each hit.
  view.JetSound->SetLoop(true);
  view.SplashSound = AddEffectsSound(jetObject, "Splash", 0.7f);
  // These calls make the templates if they do not exist yet, so the jet does not depend on
  // AddWaterEffects having run first.
  view.SprayTemplate = WaterSprayTemplate();
  view.SplashTemplate = WaterSplashTemplate();
  weapon.ShotTimer.OnComplete.Bind(view, &WaterJetView::Splash);
}

}  // namespace Content
