#pragma once

#include <vector>

#include "engine/systems/runtime_system.h"

namespace Engine {

/// The subsystems that join the frame of the runtime that exists now, in registration order. The
/// runtime owns the list and makes it current for as long as it lives, so that subsystems below
/// the runtime can join its frame (see RuntimeSubsystem); the list does not own its systems.
class RuntimeSystemList {
 public:
  RuntimeSystemList() = default;
  RuntimeSystemList(const RuntimeSystemList&) = delete;
  RuntimeSystemList& operator=(const RuntimeSystemList&) = delete;

  /// The list of the runtime that exists now; null when no runtime does.
  static RuntimeSystemList* Current();
  /// Called by the runtime: its own list when it starts, null when it ends.
  static void SetCurrent(RuntimeSystemList* list);

  void Add(RuntimeSystem& system);
  void Remove(RuntimeSystem& system);
  /// A copy: a system may be added (made on first use) or removed while another one runs.
  std::vector<RuntimeSystem*> Snapshot() const { return _systems; }

 private:
  std::vector<RuntimeSystem*> _systems;
};

}  // namespace Engine
