/*
 * Fills the pavement with a crowd and keeps it moving. OnlookerCrowd spawns copies of a two-part
 * template when it starts and stores each one's target spot, remaining pause, random state and
 * area in parallel arrays. Every frame it passes those arrays to an OnlookerMillJob, which moves
 * the transforms and updates the arrays for the next frame. One index means the same onlooker in
 * all the arrays and in the transform array.
 */
#include "content/onlookers.h"

#include <algorithm>
#include <cmath>

#include "content/victim_look.h"
#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace Content {
namespace {

constexpr const char* TemplateName = "Onlooker";

const Engine::Color Clothes[] = {
    {0.9f, 0.12f, 0.1f, 1},  {0.98f, 0.8f, 0.1f, 1},  {0.15f, 0.4f, 0.95f, 1}, {0.2f, 0.75f, 0.3f, 1},
    {0.95f, 0.45f, 0.1f, 1}, {0.75f, 0.2f, 0.75f, 1}, {0.1f, 0.75f, 0.8f, 1},  {0.95f, 0.95f, 0.95f, 1},
    {0.95f, 0.4f, 0.6f, 1},  {0.2f, 0.22f, 0.3f, 1},  {0.6f, 0.85f, 0.2f, 1},  {0.55f, 0.35f, 0.2f, 1},
};
const Engine::Color SkinTones[] = {
    {0.95f, 0.8f, 0.68f, 1}, {0.85f, 0.66f, 0.52f, 1}, {0.62f, 0.43f, 0.3f, 1}, {0.42f, 0.28f, 0.2f, 1}};

// N is deduced from the array, so a palette can gain or lose colours without a change here.
template <std::size_t N>
Engine::Color Pick(const Engine::Color (&palette)[N]) {
  return palette[Engine::Random::Range(0, static_cast<int>(N))];
}

// A property block colours this one renderer and leaves PersonMaterial, which all the figures
// share, untouched.
void Paint(Engine::MeshRenderer* renderer, Engine::Color color) {
  if (renderer == nullptr) return;
  Engine::MaterialPropertyBlock block;
  block.SetColor(Engine::Material::BaseColor, color);
  renderer->SetPropertyBlock(block);
}

Engine::MeshRenderer& AddPart(Engine::SceneObject& root, const char* name, Engine::BuiltinMesh mesh,
                              Engine::Vector3 position, Engine::Vector3 scale) {
  Engine::SceneObject& part = root.CreateChild(name);
  part.GetTransform().SetLocalPosition(position);
  part.GetTransform().SetLocalScale(scale);
  auto& renderer = part.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(&PersonMaterial());
  return renderer;
}

/// The facing of someone at `from` looking horizontally at `watched`.
Engine::Quaternion Facing(Engine::Vector3 from, Engine::Vector3 watched) {
  const Engine::Vector3 along(watched.x - from.x, 0, watched.z - from.z);
  return along == Engine::Vector3Zero() ? Engine::QuaternionIdentity() : Engine::LookRotation(along);
}

}  // namespace

// PauseLeft decides the state: above 0 the onlooker stands, otherwise it walks. The frame in which
// a pause runs out only picks the next spot; walking begins a frame later. At 0.8 metres a second
// and a 0.02 second frame, a step is 0.016 metres.
void OnlookerMillJob::Execute(int index, Engine::TransformAccess& transform) {
  if (PauseLeft[index] > 0) {
    PauseLeft[index] -= DeltaTime;
    if (PauseLeft[index] <= 0) Spots[index] = NextSpot(index, transform.Position());
    return;
  }
  const Engine::Vector3 position = transform.Position();
  const Engine::Vector3 spot = Spots[index];
  const Engine::Vector3 moved = Engine::MoveTowards(position, spot, WalkSpeed * DeltaTime);
  transform.SetPosition(moved);
  // MoveTowards returns the target itself once it is within one step, so arrival can be tested by
  // equality. In the other branch the position cannot equal the spot, so LookRotation gets a
  // direction that is not zero.
  if (moved == spot) {
    StandAndWatch(index, transform);
  } else {
    transform.SetRotation(Engine::LookRotation(spot - position));
  }
}

float OnlookerMillJob::NextUnit(int index) const {
  // A linear congruential step per onlooker: plenty for where to stroll next.
  std::uint32_t& state = RandomState[index];
  // The unsigned multiplication is meant to wrap modulo 2^32.
  state = state * 1664525u + 1013904223u;
  // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
  // below 1.
  return static_cast<float>(state >> 8) / 16777216.0f;
}

// The new pause lies between MinPause and MaxPause: with 2 and 7, a draw of 0.5 gives 4.5 seconds.
// It is also what switches Execute back to standing.
void OnlookerMillJob::StandAndWatch(int index, Engine::TransformAccess& transform) {
  transform.SetRotation(Facing(transform.Position(), Watched));
  PauseLeft[index] = MinPause + (MaxPause - MinPause) * NextUnit(index);
}

// x and z are drawn separately, then clamped to the area. From x = -11 with a radius of 2.5, a
// draw of 0.9 adds 2 and gives -9, which an area ending at -10 cuts to -10.
Engine::Vector3 OnlookerMillJob::NextSpot(int index, Engine::Vector3 from) {
  const OnlookerArea& area = Areas[static_cast<std::size_t>(AreaIndex[index])];
  const float x = from.x + StrollRadius * (2 * NextUnit(index) - 1);
  const float z = from.z + StrollRadius * (2 * NextUnit(index) - 1);
  return {std::clamp(x, area.MinX, area.MaxX), from.y, std::clamp(z, area.MinZ, area.MaxZ)};
}

// The settings are listed by hand, so a new public setting has to be added here too or copies will
// have its default. The unit list and arrays are left empty until the copy spawns its own.
OnlookerCrowd::OnlookerCrowd(const OnlookerCrowd& other)
    : Component(other),
      Template(other.Template),
      Count(other.Count),
      Areas(other.Areas),
      Watched(other.Watched),
      WalkSpeed(other.WalkSpeed),
      StrollRadius(other.StrollRadius),
      MinPause(other.MinPause),
      MaxPause(other.MaxPause) {}

void OnlookerCrowd::MoveUnits(float deltaTime, int maxThreads) {
  if (_units.empty()) return;
  // The job's arrays refer to the crowd's own storage, which is how new spots and pauses carry
  // over to the next frame.
  const OnlookerMillJob job{
      .Spots = _spots,
      .PauseLeft = _pauseLeft,
      .RandomState = _randomState,
      .AreaIndex = _areaIndex,
      .Areas = Areas,
      .Watched = Watched,
      .DeltaTime = deltaTime,
      .WalkSpeed = WalkSpeed,
      .StrollRadius = StrollRadius,
      .MinPause = MinPause,
      .MaxPause = MaxPause,
  };
  Engine::ParallelForTransform::Schedule(job, _transformArray, maxThreads).Complete();
}

void OnlookerCrowd::onStart() { Spawn(); }

void OnlookerCrowd::onFrame() { MoveUnits(Engine::Time::Delta()); }

void OnlookerCrowd::onDestroy() { Dispose(); }

// When there is no template, area or count, the unit list stays empty and MoveUnits returns early.
void OnlookerCrowd::Spawn() {
  Dispose();
  if (!Template || Areas.empty() || Count <= 0) return;
  _spots = Engine::NativeArray<Engine::Vector3>(Count);
  _pauseLeft = Engine::NativeArray<float>(Count);
  _randomState = Engine::NativeArray<std::uint32_t>(Count);
  _areaIndex = Engine::NativeArray<int>(Count);
  std::vector<Engine::Transform*> transforms;
  for (int unit = 0; unit < Count; ++unit) {
    // Areas are dealt out in turn: 300 onlookers over two areas make 150 in each.
    const int areaIndex = unit % static_cast<int>(Areas.size());
    const OnlookerArea& area = Areas[static_cast<std::size_t>(areaIndex)];
    const Engine::Vector3 spot(Engine::Random::Range(area.MinX, area.MaxX), 0,
                               Engine::Random::Range(area.MinZ, area.MaxZ));
    Engine::SceneObject& onlooker = Engine::Instantiate(*Template, &GetTransform());
    Engine::Transform& transform = onlooker.GetTransform();
    transform.SetPosition(spot);
    transform.SetRotation(Facing(spot, Watched));
    transform.SetLocalScale(Engine::Vector3(1, 1, 1) * Engine::Random::Range(0.88f, 1.08f));
    // The child names must match those given in OnlookerTemplate, since the result of Find is used
    // directly.
    Paint(onlooker.GetTransform().Find("Body")->GetSceneObject().GetComponent<Engine::MeshRenderer>(), Pick(Clothes));
    Paint(onlooker.GetTransform().Find("Head")->GetSceneObject().GetComponent<Engine::MeshRenderer>(), Pick(SkinTones));
    // The target starts as the onlooker's own place, so one whose first pause is 0 arrives at once
    // and begins a normal pause.
    _spots[unit] = spot;
    // Standing to begin with, each for its own while, so that the crowd never moves in step.
    _pauseLeft[unit] = Engine::Random::Range(0.0f, MaxPause);
    _randomState[unit] = Engine::Random::NextUInt();
    _areaIndex[unit] = areaIndex;
    _units.emplace_back(transform);
    transforms.push_back(&transform);
  }
  // The order must match the spawn index, because the job uses one index for the transform and the
  // arrays.
  _transformArray.SetTransforms(transforms);
}

// Spawn calls this before anything has been allocated, so it has to work on empty arrays as well.
void OnlookerCrowd::Dispose() {
  _units.clear();
  _transformArray.Dispose();
  _spots.Dispose();
  _pauseLeft.Dispose();
  _randomState.Dispose();
  _areaIndex.Dispose();
}

Engine::SceneObject& OnlookerTemplate() {
  if (Engine::SceneObject* existing = Engine::AssetStore::FindTemplate(TemplateName)) return *existing;
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(TemplateName);
  AddPart(root, "Body", Engine::BuiltinMesh::Capsule, {0, 0.7f, 0}, {0.9f, 1.38f, 0.62f});
  AddPart(root, "Head", Engine::BuiltinMesh::Sphere, {0, 1.53f, 0}, {0.23f, 0.25f, 0.23f});
  return root;
}

void AddOnlookers(Engine::Scene& scene, int count) {
  Engine::SceneObject& crowdObject = scene.CreateObject("Onlookers");
  auto& crowd = crowdObject.AddComponent<OnlookerCrowd>();
  crowd.Template = OnlookerTemplate();
  crowd.Count = count;
  // Each area is given as MinX, MaxX, MinZ, MaxZ; the gap from -10 to 10 keeps the middle of the
  // street free.
  crowd.Areas = {{-25, -10, -12, -4}, {10, 25, -12, -4}};
}

}  // namespace Content
