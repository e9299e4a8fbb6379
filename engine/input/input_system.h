#pragma once

#include <functional>
#include <vector>

#include "engine/input/input_axis_table.h"
#include "engine/input/input_event.h"
#include "engine/input/input_state.h"
#include "engine/input/virtual_axes.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

/// The input layer of the current runtime. It is made on first use, joins the runtime's frame as
/// a system and is owned by the runtime's asset store, so every runtime starts with nothing held,
/// no controllers and the default axis table. At the start of each frame it turns the events fed
/// since the frame before into the frame's state, moves the named axes on and evaluates the
/// enabled input actions (whose callbacks run then).
///
/// Game code goes through `Input` and the app and tests through `InputSources`; this is the system itself.
class InputSystem final : public RuntimeSubsystem<InputSystem> {
 public:
  static constexpr const char* MissingRuntimeError = "Input is used before the runtime exists: create a Runtime first.";

  explicit InputSystem(CreationKey);

  /// The system of the current runtime, made now if it does not exist yet (see `ForCurrentRuntime`).
  static InputSystem& Current() { return ForCurrentRuntime(); }

  /// Sees every event fed, `ReleaseAll` included (as `InputEvents::ReleaseAll`), before it takes
  /// effect, and says whether it does: the app records what the game receives through it, and a
  /// replay keeps the window's live input out while it feeds its own.
  using FeedGate = std::function<bool(const InputEvent&)>;

  /// Queues an event for the next frame, unless the feed gate keeps it out.
  void Post(InputEvent event);
  /// Drops the queued events and lets go of everything from the next frame on, unless the feed
  /// gate keeps it out.
  void ReleaseAll();
  /// Replaces the feed gate; an empty one lets everything in (the default).
  void SetFeedGate(FeedGate gate);

  void BeginFrame() override;

  const InputState& State() const { return _state; }
  const VirtualAxes& Axes() const { return _axes; }
  /// Replaces the axis table; every axis and button starts again from rest.
  void SetAxisTable(InputAxisTable table);

 protected:
  /// Refused with a warning: the system lives exactly as long as its runtime.
  void DestroyNow() override;

 private:
  bool Admits(const InputEvent& event) const;

  FeedGate _feedGate;
  std::vector<InputEvent> _pending;
  InputState _state;
  VirtualAxes _axes;
};

}  // namespace Engine
