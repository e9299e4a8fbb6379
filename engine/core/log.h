#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel Level;
  std::string Text;
};

/// The engine's log. Lines go to stderr, to the log file when one is open and to the installed
/// sink, if any.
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

  /// Appends every following line to `file`, each with the time of day and flushed as it is
  /// written, so that a crash leaves what came before it. Replaces a file already open. Returns
  /// false with the reason in `error` (when given) when the file cannot be opened; the log then
  /// goes on without a file.
  static bool OpenFile(const std::filesystem::path& file, std::string* error = nullptr);
  /// Closes the log file, if one is open.
  static void CloseFile();
};

}  // namespace Engine
