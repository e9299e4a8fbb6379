#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TestSupport {

/// Appends "<label>:<hook>" to the shared journal for every hook it receives. The label is taken
/// from `NextLabel` when the recorder is made, so that even `onReset` during `AddComponent` is noted.
class HookRecorder : public Engine::Component {
 public:
  static inline std::vector<std::string>* Journal = nullptr;
  static inline std::string NextLabel = "R";
  std::string Label = NextLabel;

 protected:
  void onCreate() override { Note("create"); }
  void onEnable() override { Note("enable"); }
  void onStart() override { Note("start"); }
  void onFixedStep() override { Note("fixed"); }
  void onFrame() override { Note("frame"); }
  void onLateFrame() override { Note("late"); }
  void onDisable() override { Note("disable"); }
  void onDestroy() override { Note("destroy"); }
  void onReset() override { Note("reset"); }

 private:
  void Note(const char* hook) {
    if (Journal != nullptr) Journal->push_back(Label + ":" + hook);
  }
};

}  // namespace TestSupport
