/*
 * Starts the save loop program with its standard output on a pipe, gathers the text in one string
 * and takes step numbers from whole lines. `WaitForFirstSave` polls until a first newline arrives,
 * `Kill` ends and reaps the process, and `LastSave` then drains the pipe. That order matters,
 * because draining ends only when the pipe's write side is closed.
 */
#include "durability/save_loop_worker.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace Durability {
namespace {

// N of a "saved N" line.
std::optional<std::int32_t> SavedStep(std::string_view line) {
  constexpr std::string_view Prefix = "saved ";
  if (!line.starts_with(Prefix)) return std::nullopt;
  line.remove_prefix(Prefix.size());
  std::int32_t step = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), step);
  // Parsing stops at the first non-digit, so the end is checked as well: "saved 12" gives 12,
  // "saved 12x" gives nullopt.
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return step;
}

// The error number is a parameter because posix_spawn returns its error instead of setting errno.
std::runtime_error SystemError(const std::string& what, int error) {
  return std::runtime_error(what + ": " + std::strerror(error));
}

}  // namespace

SaveLoopWorker::SaveLoopWorker(const std::filesystem::path& program, const std::filesystem::path& dataFolder) {
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the started program; the copy made by dup2 on
  // standard output does not carry the flag and stays open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw SystemError("cannot make a pipe", errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  const std::string programText = program.string();
  const std::string folderText = dataFolder.string();
  char* arguments[] = {const_cast<char*>(programText.c_str()), const_cast<char*>(folderText.c_str()), nullptr};
  const int error = ::posix_spawn(&_pid, programText.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  _output = pipeEnds[0];
  // The destructor does not run when a constructor throws, so the read end has to be closed here.
  if (error != 0) {
    ::close(_output);
    _pid = -1;
    throw SystemError("cannot start " + programText, error);
  }
}

SaveLoopWorker::~SaveLoopWorker() {
  if (_pid > 0) Kill();
  ::close(_output);
}

bool SaveLoopWorker::ReadSome() {
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(_output, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    _outputText.append(buffer, static_cast<std::size_t>(count));
    return true;
  }
}

std::optional<std::int32_t> SaveLoopWorker::WaitForFirstSave(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (_outputText.find('\n') == std::string::npos) {
    // Worked out afresh each round, so partial lines and interrupted polls cannot stretch the
    // timeout.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0 || !ReadSome()) return std::nullopt;
  }
  return SavedStep(std::string_view(_outputText).substr(0, _outputText.find('\n')));
}

int SaveLoopWorker::Kill() {
  ::kill(_pid, SIGKILL);
  int status = 0;
  while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Marks the process as reaped, so the destructor does not signal a pid the system may have
  // reused.
  _pid = -1;
  return status;
}

std::optional<std::int32_t> SaveLoopWorker::LastSave() {
  while (ReadSome()) {
  }
  // Only whole lines count: the kill may leave the last one without its newline.
  const std::size_t end = _outputText.rfind('\n');
  if (end == std::string::npos) return std::nullopt;
  const std::string_view whole = std::string_view(_outputText).substr(0, end);
  // From "saved 7\nsaved 8\nsav" the cut leaves "saved 7\nsaved 8", and the text after its last
  // newline gives 8.
  const std::size_t previousEnd = whole.rfind('\n');
  return SavedStep(previousEnd == std::string_view::npos ? whole : whole.substr(previousEnd + 1));
}

}  // namespace Durability
