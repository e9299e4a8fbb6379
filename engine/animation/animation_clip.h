#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"

namespace Engine {

class SceneObject;

/// One curve of a clip, bound to an animated property (see AnimatedProperty) of an object below
/// the animator. `Path` names that object by child names from the animator's object, separated
/// by '/' ("Panel/Icon"); an empty path is the animator's object itself.
struct PropertyCurve {
  std::string Path;
  std::string Property;
  AnimationCurve Curve;
};

/// A resource of keyframed property curves that animator states play.
class AnimationClip : public Object {
 public:
  explicit AnimationClip(std::string name = {}, float lengthSeconds = 1, bool loop = false);

  float Length() const { return _length; }
  /// Seconds of one play-through; a length that is not positive and finite throws ArgumentOutOfRangeError.
  void SetLength(float seconds);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  void AddCurve(std::string path, std::string property, AnimationCurve curve);
  const std::vector<PropertyCurve>& Curves() const { return _curves; }

  /// Seconds into the clip at a state's normalized time: wrapped into one play-through when the
  /// clip loops, else held at its ends.
  float TimeAt(float normalizedTime) const;

  /// Writes every curve's value at `seconds` to the objects below `root`.
  void Sample(SceneObject& root, float seconds) const;

 private:
  float _length = 1;
  bool _loop = false;
  std::vector<PropertyCurve> _curves;
};

}  // namespace Engine
