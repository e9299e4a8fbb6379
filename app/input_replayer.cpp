/*
 * Plays a recording back against a frame counter that starts at 0 and grows by one per BeforeFrame
 * call. Two cursors walk the recorded checks and events, each stopping at the first entry whose
 * frame is not the current one, so both lists must be in frame order. A gate set on the input
 * system is open only while the replayer feeds its own events.
 */
#include "app/input_replayer.h"

#include <optional>
#include <variant>

#include "app/screen_reader.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace App {
namespace {

/// What the screen shows now where `check` looks; none when there is no label at its path.
std::optional<std::string> ScreenReads(const ScreenCheck& check) {
  if (check.What == ScreenCheck::Kind::LabelText) return ScreenReader::TextAt(check.Path);
  // Joined as MenuTour::ReportMenus joins them; another separator would fail a check that names
  // two menus.
  std::string joined;
  for (const std::string& name : ScreenReader::OpenMenus()) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::string WhatWasExpected(const ScreenCheck& check) {
  if (check.What == ScreenCheck::Kind::OpenMenus) return "the open menus to be \"" + check.Expected + "\"";
  return "the label " + check.Path + " to read \"" + check.Expected + "\"";
}

}  // namespace

// The gate captures `this`, so the destructor has to take it out again.
InputReplayer::InputReplayer(InputRecording recording) : _recording(std::move(recording)) {
  Engine::InputSystem::Current().SetFeedGate([this](const Engine::InputEvent&) { return _feeding; });
}

InputReplayer::~InputReplayer() {
  if (Engine::InputSystem* input = Engine::InputSystem::Existing()) input->SetFeedGate({});
}

void InputReplayer::BeforeFrame() {
  // An entry whose frame has already passed would hold its cursor there, and nothing after it
  // would be reached.
  for (; _nextCheck < _recording.Checks.size() && _recording.Checks[_nextCheck].Frame == _frame; ++_nextCheck)
    Verify(_recording.Checks[_nextCheck]);
  _feeding = true;
  for (; _next < _recording.Events.size() && _recording.Events[_next].Frame == _frame; ++_next)
    Feed(_recording.Events[_next].Event);
  _feeding = false;
  ++_frame;
}

void InputReplayer::Verify(const RecordedCheck& check) {
  const std::optional<std::string> shown = ScreenReads(check.Check);
  // An empty optional never equals a string, so a missing label fails even when the expected text
  // is empty.
  if (shown == check.Check.Expected) return;
  ++_checksFailed;
  Engine::Log::Error("The replay's check before frame " + std::to_string(check.Frame) + " failed: it expected " +
                     WhatWasExpected(check.Check) + ", the screen shows " +
                     (shown ? "\"" + *shown + "\"" : "no label there") + ".");
}

void InputReplayer::Feed(const Engine::InputEvent& event) {
  Engine::InputSystem& input = Engine::InputSystem::Current();
  if (std::holds_alternative<Engine::InputEvents::ReleaseAll>(event)) {
    input.ReleaseAll();
  } else {
    input.Post(event);
  }
}

}  // namespace App
