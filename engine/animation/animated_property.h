#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

/// The properties clips can animate, by name. A property is one channel of a group, and the
/// channels of one group are written together per object and frame, so that composite values
/// (a rotation from Euler angles, a colour) are read and written once. Process-wide: built in are
/// "LocalPosition.x|y|z", "LocalEulerAngles.x|y|z", "LocalScale.x|y|z", "Color.r|g|b|a" and
/// "Alpha" (see AnimatedColorTarget); other code registers its own at start-up.
class AnimatedProperty {
 public:
  static constexpr std::size_t MaxChannels = 4;
  using Channels = std::array<float, MaxChannels>;
  using Setter = std::function<void(SceneObject&, float)>;
  using GroupReader = std::function<Channels(SceneObject&)>;
  using GroupWriter = std::function<void(SceneObject&, const Channels&)>;

  /// A property of one channel. Registering a name again replaces what it wrote.
  static void Register(const std::string& name, Setter setter);
  /// Properties "<group>.<channel>" for each of up to four channel names. The writer gets the
  /// reader's current values with the animated channels replaced.
  static void RegisterGroup(const std::string& group, const std::vector<std::string>& channelNames, GroupReader reader,
                            GroupWriter writer);
  static bool IsRegistered(const std::string& name);

  /// Writes named values to one object, each group once. A name that is not registered is
  /// skipped with a warning the first time it is seen.
  static void Apply(SceneObject& target, const std::vector<std::pair<std::string, float>>& values);
};

}  // namespace Engine
