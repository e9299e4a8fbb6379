#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace TestSupport {

/// Collects every log line written while it lives and keeps stderr quiet.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Engine::LogLine>& Lines() const { return _lines; }
  std::vector<std::string> Texts(Engine::LogLevel level) const;
  std::vector<std::string> Errors() const { return Texts(Engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Texts(Engine::LogLevel::Warning); }
  void Clear() { _lines.clear(); }

 private:
  std::vector<Engine::LogLine> _lines;
  Engine::Log::Sink _previous;
};

}  // namespace TestSupport
