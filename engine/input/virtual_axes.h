#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_axis_table.h"
#include "engine/input/input_state.h"

namespace Engine {

/// The named axes and buttons of an axis table, read from the input state once per frame. Axes
/// driven by buttons slide towards their target by sensitivity and back by gravity; a name whose
/// entries disagree reads as the entry furthest from 0. A name the table does not have throws
/// ArgumentOutOfRangeError naming it.
class VirtualAxes {
 public:
  explicit VirtualAxes(InputAxisTable table = InputAxisTable::Defaults());

  const InputAxisTable& Table() const { return _table; }

  /// Moves every axis and button on to this frame's state, `seconds` after the previous frame.
  void Update(const InputState& state, float seconds);

  float Axis(std::string_view name) const;
  float AxisRaw(std::string_view name) const;
  /// Held while any positive button of the name's entries is held.
  bool Button(std::string_view name) const;
  bool ButtonDown(std::string_view name) const;
  bool ButtonUp(std::string_view name) const;

 private:
  struct EntryValue {
    float Smoothed = 0.0f;
    float Raw = 0.0f;
  };
  struct ButtonValue {
    bool Held = false;
    bool HeldBefore = false;
  };

  static EntryValue Next(const InputAxis& axis, EntryValue current, const InputState& state, float seconds);
  /// The entry value furthest from 0 among the name's entries.
  float Strongest(std::string_view name, float EntryValue::*field) const;
  const ButtonValue& FindButton(std::string_view name) const;

  InputAxisTable _table;
  std::vector<EntryValue> _values;  // one per table entry
  std::map<std::string, ButtonValue, std::less<>> _buttons;
};

}  // namespace Engine
