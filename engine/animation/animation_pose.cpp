/*
 * Collects one value per object path and property, mixes such sets, and writes the result to the
 * scene. Clips are sampled in through AddClip, poses are merged with BlendTowards, and Apply
 * resolves the paths only at the end, so blending never touches an object.
 */
#include "engine/animation/animation_pose.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

/// The object reached from `root` by '/'-separated child names; null when a step is missing.
SceneObject* FindByPath(SceneObject& root, std::string_view path) {
  SceneObject* object = &root;
  while (object != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    // Without a slash the count is npos, so substr takes the whole remaining path as the last
    // name.
    object = FindChild(*object, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return object;
}

}  // namespace

// The pointer is into `_values`, so it must not be kept across a push_back.
AnimationPose::Value* AnimationPose::Find(const std::string& path, const std::string& property) {
  for (Value& value : _values) {
    if (value.Path == path && value.Property == property) return &value;
  }
  return nullptr;
}

void AnimationPose::AddClip(const AnimationClip& clip, float seconds) {
  for (const PropertyCurve& curve : clip.Curves()) {
    // An empty curve would evaluate to 0 and overwrite a value already held, so it contributes
    // nothing.
    if (curve.Curve.IsEmpty()) continue;
    const float amount = curve.Curve.Evaluate(seconds);
    if (Value* held = Find(curve.Path, curve.Property)) {
      held->Amount = amount;
    } else {
      _values.push_back(Value{curve.Path, curve.Property, amount});
    }
  }
}

void AnimationPose::BlendTowards(const AnimationPose& other, float weight) {
  for (const Value& value : other._values) {
    if (Value* held = Find(value.Path, value.Property)) {
      // Holding 10 and blending towards 20 by 0.25 gives 12.5.
      held->Amount += (value.Amount - held->Amount) * weight;
    } else if (weight > 0) {
      _values.push_back(value);
    }
  }
}

void AnimationPose::Apply(SceneObject& root) const {
  // Values are grouped by path so that each object is looked up once and gets its values in a
  // single call, which lets channels of one group be written together.
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, float>>>> byPath;
  for (const Value& value : _values) {
    auto entry = std::find_if(byPath.begin(), byPath.end(), [&](const auto& e) { return e.first == value.Path; });
    if (entry == byPath.end()) entry = byPath.insert(byPath.end(), {value.Path, {}});
    entry->second.emplace_back(value.Property, value.Amount);
  }
  for (const auto& [path, values] : byPath) {
    if (SceneObject* target = FindByPath(root, path)) AnimatedProperty::Apply(*target, values);
  }
}

}  // namespace Engine
