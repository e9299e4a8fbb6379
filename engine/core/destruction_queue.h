#pragma once

#include <vector>

namespace Engine {

class Object;

/// Holds the objects whose destruction waits for the end of the frame. While the runtime runs a
/// frame it is open and `Defer` queues; outside a frame `Defer` refuses and the caller destroys at once.
class DestructionQueue {
 public:
  /// Queues the object when a frame is running; returns false otherwise.
  static bool Defer(Object* object);

  /// Opens or closes the queue; the runtime opens it for the length of a frame.
  static void SetOpen(bool open);
  static bool IsOpen();

  /// Destroys everything queued, including objects queued by destruction hooks on the way.
  static void Flush();
};

}  // namespace Engine
