#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input_axis.h"

namespace Engine {

/// The named axes and buttons the game reads through `Input::GetAxis` and `Input::GetButton`.
class InputAxisTable {
 public:
  /// An empty table.
  InputAxisTable() = default;

  /// The game's standard table: Horizontal, Vertical, "Mouse X", "Mouse Y", "Mouse ScrollWheel",
  /// Fire1, Fire2, Fire3, Jump, Submit and Cancel, each from keys or mouse and from controllers.
  static InputAxisTable Defaults();

  /// Adds an entry after the others. An entry with an empty name, a key code that does not exist,
  /// an axis index outside its source's range or a slot outside the controllers throws
  /// ArgumentOutOfRangeError.
  void Add(InputAxis axis);
  const std::vector<InputAxis>& Axes() const { return _axes; }
  bool Contains(std::string_view name) const;

 private:
  std::vector<InputAxis> _axes;
};

}  // namespace Engine
