/*
 * Shows the jet while the weapon's shot timer is active: each late frame compares the timer with
 * the stored spraying flag, starts or stops sound and lines on a change, then redraws the arc and
 * launches droplets at intervals. Splashes come separately, through a call to Splash when a shot
 * completes. Both kinds of effect are borrowed from the scene's mass spawner through TakeEffect,
 * which caps how many are live at once.
 */
#include "content/water_jet_view.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "gameplay/mass_spawner.h"

namespace Content {
namespace {

using Effect = Orvane::VFX::VFXParticles;

/// Seconds the jet takes along its polyline at its launch speed.
float FlightSeconds(const std::vector<Engine::Vector3>& arc, float speed) {
  // An arc of fewer than two points has length 0. The speed must be above 0, which Spray checks
  // before calling.
  float length = 0;
  for (std::size_t i = 1; i < arc.size(); ++i) length += glm::length(arc[i] - arc[i - 1]);
  return length / speed;
}

}  // namespace

void WaterJetView::Splash() {
  if (!JetRef || JetRef->HitObject() == nullptr) return;
  const std::vector<Engine::Vector3>& arc = JetRef->Segments();
  if (arc.size() < 2) return;
  const Engine::Vector3 end = arc.back();
  const Engine::Vector3 along = end - arc[arc.size() - 2];
  // The last two points can coincide, and a zero vector has no direction to normalise.
  if (glm::length(along) <= 0) return;
  const Engine::Vector3 direction = glm::normalize(along);
  if (SplashSound) {
    SplashSound->SetPitch(1 + Engine::Random::Range(-SplashPitchSpread, SplashPitchSpread));
    SplashSound->PlayOneShot(SplashSound->Clip());
  }
  // The sound has already played by now, so a hit at the effect limit is still heard even though
  // no new splash appears.
  Effect* splash = TakeEffect(SplashTemplate, _state->Splashes, MaxSplashes);
  if (splash == nullptr) return;
  // Backing off along the jet starts the drops in front of the surface instead of inside it.
  splash->GetTransform().SetPosition(end - direction * SplashBackOff);
  splash->GetTransform().SetRotation(Engine::LookRotation(direction));
}

void WaterJetView::onLateFrame() {
  if (!WeaponRef || !JetRef) {
    ReportMissing("a weapon and its trajectory");
    return;
  }
  const bool spraying = WeaponRef->ShotTimer.Status() == Orvane::SuperTimer::TimerStatus::Active;
  if (spraying && !_state->Spraying) StartSpraying();
  if (!spraying && _state->Spraying) StopSpraying();
  if (!spraying) return;
  FollowArc();
  _state->NextSprayIn -= Engine::Time::Delta();
  if (_state->NextSprayIn <= 0) {
    Spray();
    // The wait restarts in full instead of carrying over the overshoot, so a slow frame launches
    // one effect, not several to catch up.
    _state->NextSprayIn = SprayInterval;
  }
}

void WaterJetView::onDisable() {
  // A disabled view gets no more late frames, so the looping sound and the lines have to be
  // stopped here.
  if (_state->Spraying) StopSpraying();
}

void WaterJetView::StartSpraying() {
  _state->Spraying = true;
  // Zero makes the first droplets leave in the same frame as the jet appears.
  _state->NextSprayIn = 0;
  if (JetSound) JetSound->Play();
  ShowLines(true);
}

void WaterJetView::StopSpraying() {
  _state->Spraying = false;
  if (JetSound) JetSound->Stop();
  ShowLines(false);
}

void WaterJetView::ShowLines(bool visible) {
  for (const Engine::Ref<Engine::LineRenderer>& line : JetLines) {
    if (line) line->SetEnabled(visible);
  }
}

void WaterJetView::FollowArc() {
  for (const Engine::Ref<Engine::LineRenderer>& line : JetLines) {
    if (line) line->SetPositions(JetRef->Segments());
  }
}

void WaterJetView::Spray() {
  // The strength acts for one fixed step: 500 with a step of 0.02 gives a launch speed of 10.
  const float speed = JetRef->FireStrength * Engine::Time::FixedStep();
  // Written as a negation so that a NaN speed is rejected too.
  if (!(speed > 0) || JetRef->Segments().size() < 2) return;
  Effect* spray = TakeEffect(SprayTemplate, _state->Sprays, MaxSprays);
  if (spray == nullptr || !spray->CachedParticleSystem) return;
  Engine::ParticleMainModule& main = spray->CachedParticleSystem->Main();
  main.StartSpeed = Engine::MinMaxFloat::Between(0.96f * speed, speed);
  // The extra 5% lets even the slowest drops finish the arc: at 0.96 of the speed they need about
  // 1.042 times the flight time.
  main.StartLifetime = Engine::MinMaxFloat::Constant(1.05f * FlightSeconds(JetRef->Segments(), speed));
  spray->CachedParticleSystem->Collision().CollidesWith = JetRef->Mask;
  const Engine::Transform& nozzle = JetRef->FirePoint ? *JetRef->FirePoint : JetRef->GetTransform();
  spray->GetTransform().SetPosition(nozzle.Position());
  // The nozzle points along its right axis, so that axis becomes the emitter's forward.
  spray->GetTransform().SetRotation(Engine::LookRotation(nozzle.Right(), nozzle.Up()));
}

Effect* WaterJetView::TakeEffect(const Engine::Ref<Effect>& effect, std::vector<Engine::Ref<Effect>>& live, int limit) {
  // Finished or destroyed copies are dropped first, so that they do not take up places under the
  // limit.
  std::erase_if(live, [](const Engine::Ref<Effect>& copy) { return !copy || !copy->IsAwakened(); });
  if (static_cast<int>(live.size()) >= limit) return nullptr;
  TheGame::MassSpawner* spawner = TheGame::MassSpawner::Instance();
  if (spawner == nullptr || !effect) {
    ReportMissing("a mass spawner and the water effect templates");
    return nullptr;
  }
  Effect* copy = spawner->Spawn(*effect);
  if (copy != nullptr) live.emplace_back(copy);
  return copy;
}

void WaterJetView::ReportMissing(const char* what) {
  // One flag covers both messages, so only the first problem is logged instead of a line every
  // frame.
  if (_state->MissingReported) return;
  _state->MissingReported = true;
  Engine::Log::Error(std::string("WaterJetView needs ") + what + ": " + GetSceneObject().Name());
}

}  // namespace Content
