#pragma once

#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class SceneObject;

/// Property values gathered from clips and blended (cross-fades, layers), then written to the
/// objects below an animator in one go.
class AnimationPose {
 public:
  /// Adds the value of every curve of the clip at `seconds`, replacing a value already held for
  /// the same object and property.
  void AddClip(const AnimationClip& clip, float seconds);
  /// Moves this pose towards `other` by `weight` (0 keeps this pose, 1 gives `other`): values
  /// both hold are interpolated, values only `other` holds are taken as they are when the weight
  /// is above 0, values only this pose holds stay.
  void BlendTowards(const AnimationPose& other, float weight);
  bool IsEmpty() const { return _values.empty(); }

  /// Writes the values to the objects found by path below `root`; values whose object is missing
  /// are skipped.
  void Apply(SceneObject& root) const;

 private:
  struct Value {
    std::string Path;
    std::string Property;
    float Amount = 0;
  };

  Value* Find(const std::string& path, const std::string& property);

  std::vector<Value> _values;
};

}  // namespace Engine
