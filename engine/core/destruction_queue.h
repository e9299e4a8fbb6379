#pragma once

#include <vector>

namespace Engine {

class Object;

/// Holds the objects whose destruction waits for the end of the frame. While the runtime runs a
/// frame it is open and `Defer` queues; outside a frame `Defer` refuses and the caller destroys at once.
class DestructionQueue {
 public:
  /// Queues the object when the queue is open; returns false otherwise.
  static bool Defer(Object* object);

  /// Opens or closes the queue: the runtime opens it for the length of a frame, and an event
  /// dispatch outside a frame for the length of the dispatch.
  static void SetOpen(bool open);
  /// Whether destruction is deferred now, the engine's one answer to "inside a frame?": from the
  /// start of a frame to the end of its deferred destruction (every hook, physics callback and
  /// routine step of the frame), and for the length of an event dispatch outside a frame. Scene
  /// loads asked for meanwhile wait for the end of the frame.
  static bool IsOpen();

  /// Destroys everything queued, including objects queued by destruction hooks on the way.
  static void Flush();
};

}  // namespace Engine
