/*
 * Resolves animated property names to channels of groups, and writes a batch of named values to an
 * object with one write per group touched. A group has one reader and one writer that handle all
 * its channels together. Apply sorts the values by group, fills the channels the batch left out
 * from the reader, then calls each writer. The built-in groups are added when the registry is
 * first used, so later registrations under the same names replace them.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/animated_color_target.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct Group {
  std::size_t ChannelCount = 0;
  AnimatedProperty::GroupReader Reader;
  AnimatedProperty::GroupWriter Writer;
};

// Where a property name leads: a position in Groups and a slot in that group's values. An index
// stays usable when Groups grows and moves its elements.
struct Channel {
  std::size_t Group = 0;
  std::size_t Index = 0;
};

struct Registry {
  std::vector<Group> Groups;
  std::unordered_map<std::string, std::size_t> GroupsByName;
  std::unordered_map<std::string, Channel> ChannelsByName;
  // Names already reported, so an unknown property warns once and not on every Apply.
  std::unordered_set<std::string> Warned;
};

// Adds a group, or replaces the one of the same name at its existing index. With single set, the
// channel goes by the bare group name; otherwise the two are joined, so LocalScale with y becomes
// LocalScale.y at slot 1.
void AddGroup(Registry& registry, const std::string& group, const std::vector<std::string>& channelNames,
              AnimatedProperty::GroupReader reader, AnimatedProperty::GroupWriter writer, bool single) {
  if (channelNames.empty() || channelNames.size() > AnimatedProperty::MaxChannels) {
    throw ArgumentOutOfRangeError("An animated property group has one to four channels: " + group);
  }
  // A new group's index is the current size, which is the slot that emplace_back fills next.
  auto [found, added] = registry.GroupsByName.try_emplace(group, registry.Groups.size());
  if (added) registry.Groups.emplace_back();
  registry.Groups[found->second] = Group{channelNames.size(), std::move(reader), std::move(writer)};
  for (std::size_t i = 0; i < channelNames.size(); ++i) {
    const std::string name = single ? group : group + "." + channelNames[i];
    registry.ChannelsByName[name] = Channel{found->second, i};
  }
}

using Vector3Reader = Vector3 (*)(const Transform&);
using Vector3Writer = void (*)(Transform&, Vector3);

void AddTransformGroup(Registry& registry, const std::string& group, Vector3Reader read, Vector3Writer write) {
  AddGroup(
      registry, group, {"x", "y", "z"},
      [read](SceneObject& object) {
        const Vector3 value = read(object.GetTransform());
        return AnimatedProperty::Channels{value.x, value.y, value.z, 0};
      },
      [write](SceneObject& object, const AnimatedProperty::Channels& values) {
        write(object.GetTransform(), Vector3(values[0], values[1], values[2]));
      },
      false);
}

void AddBuiltIns(Registry& registry) {
  AddTransformGroup(
      registry, "LocalPosition", [](const Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
  AddTransformGroup(
      registry, "LocalEulerAngles", [](const Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
  AddTransformGroup(
      registry, "LocalScale", [](const Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
  AddGroup(
      registry, "Color", {"r", "g", "b", "a"},
      [](SceneObject& object) {
        // White fills in when the object has no colour target; the writer then changes nothing.
        const Color color = AnimatedColorTarget::ReadColor(object).value_or(Color::White());
        return AnimatedProperty::Channels{color.r, color.g, color.b, color.a};
      },
      [](SceneObject& object, const AnimatedProperty::Channels& values) {
        AnimatedColorTarget::WriteColor(object, Color{values[0], values[1], values[2], values[3]});
      },
      false);
  // A placeholder reader is enough here: Apply creates an entry only when a value arrives, and
  // that value already fills the single channel.
  AddGroup(
      registry, "Alpha", {"Alpha"}, [](SceneObject&) { return AnimatedProperty::Channels{}; },
      [](SceneObject& object, const AnimatedProperty::Channels& values) {
        AnimatedColorTarget::WriteAlpha(object, values[0]);
      },
      true);
}

Registry& TheRegistry() {
  // The built-ins get the registry as a parameter, because the static is not ready until this
  // initialiser returns.
  static Registry registry = [] {
    Registry made;
    AddBuiltIns(made);
    return made;
  }();
  return registry;
}

}  // namespace

void AnimatedProperty::Register(const std::string& name, Setter setter) {
  AddGroup(
      TheRegistry(), name, {name}, [](SceneObject&) { return Channels{}; },
      [setter = std::move(setter)](SceneObject& object, const Channels& values) { setter(object, values[0]); }, true);
}

void AnimatedProperty::RegisterGroup(const std::string& group, const std::vector<std::string>& channelNames,
                                     GroupReader reader, GroupWriter writer) {
  AddGroup(TheRegistry(), group, channelNames, std::move(reader), std::move(writer), false);
}

bool AnimatedProperty::IsRegistered(const std::string& name) { return TheRegistry().ChannelsByName.contains(name); }

void AnimatedProperty::Apply(SceneObject& target, const std::vector<std::pair<std::string, float>>& values) {
  Registry& registry = TheRegistry();
  struct Pending {
    std::size_t Group;
    Channels Values{};
    std::array<bool, MaxChannels> Set{};
  };
  std::vector<Pending> pending;
  for (const auto& [name, value] : values) {
    auto channel = registry.ChannelsByName.find(name);
    if (channel == registry.ChannelsByName.end()) {
      if (registry.Warned.insert(name).second) Log::Warning("Animated property '" + name + "' is not registered.");
      continue;
    }
    // Groups are written in the order the values first name them. If a name comes twice, the later
    // value wins.
    auto entry = std::find_if(pending.begin(), pending.end(),
                              [&](const Pending& p) { return p.Group == channel->second.Group; });
    if (entry == pending.end()) entry = pending.insert(pending.end(), Pending{channel->second.Group});
    entry->Values[channel->second.Index] = value;
    entry->Set[channel->second.Index] = true;
  }
  for (const Pending& entry : pending) {
    const Group group = registry.Groups[entry.Group];  // a copy: a writer may register more properties
    Channels written = entry.Values;
    bool complete = true;
    for (std::size_t i = 0; i < group.ChannelCount; ++i) complete = complete && entry.Set[i];
    // The reader runs only for a partly named group. Given just LocalPosition.x = 5 on an object
    // at (1, 2, 3), y and z are read back and the writer receives (5, 2, 3), so the unnamed axes
    // are not reset to zero.
    if (!complete) {
      const Channels current = group.Reader(target);
      for (std::size_t i = 0; i < group.ChannelCount; ++i) {
        if (!entry.Set[i]) written[i] = current[i];
      }
    }
    group.Writer(target, written);
  }
}

}  // namespace Engine
