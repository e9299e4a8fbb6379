#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel Level;
  std::string Text;
};

/// The engine's log. Lines go to stderr and to the installed sink, if any.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Replaces the sink; returns the previous one so that callers can restore it.
  static Sink SetSink(Sink sink);
  /// Whether lines are also written to stderr (on by default; tests with a sink may turn it off).
  static void SetEchoToStderr(bool echo);
};

}  // namespace Engine
