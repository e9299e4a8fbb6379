/*
 * Passes a log line to stderr, the open file and the installed sink, in that order, skipping the
 * outputs that are off or absent. The level-named methods all go through Write. The outputs live
 * in function-local statics, created on first use, so code running during static initialisation
 * can already log.
 */
#include "engine/core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace Engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

bool& EchoToStderr() {
  static bool echo = true;
  return echo;
}

struct FileCloser {
  // unique_ptr calls its deleter only for a non-null pointer, so fclose never receives null.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser>& CurrentFile() {
  static std::unique_ptr<std::FILE, FileCloser> file;
  return file;
}

/// "01:02:03", the local time of day.
std::string TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // strftime returns the length without the terminator, 8 for "01:02:03", which becomes the
  // string's length.
  return std::string(text, std::strftime(text, sizeof(text), "%H:%M:%S", &local));
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (EchoToStderr()) {
    // A string_view need not end in a null character, so the precision limits how much is read.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (std::FILE* file = CurrentFile().get()) {
    std::fprintf(file, "%s [%s] %.*s\n", TimeOfDay().c_str(), Prefix(level), static_cast<int>(text.size()),
                 text.data());
    std::fflush(file);
  }
  // An empty std::function tests false, so calling SetSink with an empty sink turns this output
  // off.
  if (const Sink& sink = CurrentSink()) {
    sink(LogLine{level, std::string(text)});
  }
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetEchoToStderr(bool echo) { EchoToStderr() = echo; }

bool Log::OpenFile(const std::filesystem::path& file, std::string* error) {
  std::FILE* opened = std::fopen(file.c_str(), "a");
  if (opened == nullptr) {
    // errno is read straight after the failed fopen, before another call can change it.
    if (error != nullptr) *error = std::strerror(errno);
    return false;
  }
  // Reached only after a successful open, so a failure leaves a file that was already open in use.
  CurrentFile().reset(opened);
  return true;
}

void Log::CloseFile() { CurrentFile().reset(); }

}  // namespace Engine
