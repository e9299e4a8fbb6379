/*
 * Routes log lines into a member vector for as long as the object lives.
 */
#include "support/log_capture.h"

namespace TestSupport {

LogCapture::LogCapture() {
  // The sink captures `this`, so it must be replaced before the object dies, as the destructor
  // does.
  _previous = Engine::Log::SetSink([this](const Engine::LogLine& line) { _lines.push_back(line); });
  Engine::Log::SetEchoToStderr(false);
}

LogCapture::~LogCapture() {
  Engine::Log::SetSink(std::move(_previous));
  Engine::Log::SetEchoToStderr(true);
}

std::vector<std::string> LogCapture::Texts(Engine::LogLevel level) const {
  std::vector<std::string> texts;
  for (const auto& line : _lines) {
    if (line.Level == level) texts.push_back(line.Text);
  }
  return texts;
}

}  // namespace TestSupport
