#pragma once

#include <vector>

#include "content/water_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/core/not_copied.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "framework/vfx/vfx_particles.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"

namespace Content {

/// What a player sees and hears of the weapon's jet. While the weapon's shot timer runs it draws
/// the lines along the trajectory's latest arc, keeps the jet loop playing and sends pooled
/// droplets along the arc; `Splash` (bound to the timer's completion, one per shot) throws a pooled
/// splash where the arc hits and plays the splash sound. Effects come from the scene's
/// `TheGame::MassSpawner`; no more than `MaxSprays` and `MaxSplashes` of them are out at once.
class WaterJetView : public Engine::Component {
 public:
  /// The weapon whose shot timer says whether the jet sprays.
  Engine::Ref<TheGame::Weapon> WeaponRef;
  /// The arc the lines, droplets and splash follow.
  Engine::Ref<TheGame::Shooting::TrajectorySimulation> JetRef;
  /// Drawn along the arc while spraying, hidden otherwise.
  std::vector<Engine::Ref<Engine::LineRenderer>> JetLines;
  /// Plays its (looping) clip while spraying.
  Engine::Ref<Engine::AudioSource> JetSound;
  /// Plays its clip once per shot that hits something.
  Engine::Ref<Engine::AudioSource> SplashSound;
  Engine::Ref<Orvane::VFX::VFXParticles> SprayTemplate;
  Engine::Ref<Orvane::VFX::VFXParticles> SplashTemplate;
  /// Seconds between two sprays of droplets.
  float SprayInterval = 0.1f;
  int MaxSprays = MaxLiveSprays;
  int MaxSplashes = MaxLiveSplashes;
  /// The splash sound's pitch is picked within 1 ± this at every hit.
  float SplashPitchSpread = 0.08f;
  /// How far before the hit point, back along the jet, the splash starts, so that its drops reach
  /// the surface that was hit.
  float SplashBackOff = 0.4f;

  /// Whether the weapon's shot timer runs, as of this frame's late pass.
  bool IsSpraying() const { return _state->Spraying; }
  /// One splash and its sound where the latest arc hits; nothing when it hits nothing.
  void Splash();

 protected:
  void onLateFrame() override;
  void onDisable() override;

 private:
  /// What this view has going; a copy starts with nothing out.
  struct JetState {
    bool Spraying = false;
    float NextSprayIn = 0;
    std::vector<Engine::Ref<Orvane::VFX::VFXParticles>> Sprays;
    std::vector<Engine::Ref<Orvane::VFX::VFXParticles>> Splashes;
    bool MissingReported = false;
  };

  void StartSpraying();
  void StopSpraying();
  void ShowLines(bool visible);
  void FollowArc();
  void Spray();
  /// An awake copy of `effect` from the spawner, or null when `live` already holds `limit` awake
  /// copies or there is no spawner or template; the copy is kept in `live`.
  Orvane::VFX::VFXParticles* TakeEffect(const Engine::Ref<Orvane::VFX::VFXParticles>& effect,
                                        std::vector<Engine::Ref<Orvane::VFX::VFXParticles>>& live, int limit);
  void ReportMissing(const char* what);

  Engine::NotCopied<JetState> _state;
};

}  // namespace Content
