/*
 * Starts a program as a child process and leaves its exit status to a detached thread, so the
 * caller returns at once. LaunchDetached builds the argument array, spawns with the file actions
 * held by QuietInput, and hands the child's id on for reaping only after a successful spawn.
 */
#include "engine/platform/process_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace Engine {
namespace {

// Owns the spawn file actions; the child reads its input from /dev/null, never from the game's terminal.
class QuietInput {
 public:
  QuietInput() {
    posix_spawn_file_actions_init(&_actions);
    posix_spawn_file_actions_addopen(&_actions, 0, "/dev/null", O_RDONLY, 0);
  }
  ~QuietInput() { posix_spawn_file_actions_destroy(&_actions); }
  QuietInput(const QuietInput&) = delete;
  QuietInput& operator=(const QuietInput&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &_actions; }

 private:
  posix_spawn_file_actions_t _actions;
};

void ReapInBackground(pid_t child) {
  try {
    std::thread([child] {
      int status = 0;
      // A signal can interrupt the wait before the child ends; only that error repeats it.
      while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& error) {
    // The child is already running at this point, so LaunchDetached still returns true.
    Log::Warning(std::string("Platform: could not watch a started program: ") + error.what());
  }
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    Log::Error("Platform: no program given to start");
    return false;
  }
  // These pointers borrow the strings in arguments; the closing null ends the list for the spawn.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // posix_spawnp takes non-const pointers for historical reasons; it does not write through them.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  QuietInput input;
  pid_t child = 0;
  // The error number is the return value, not errno, hence strerror(result) below.
  const int result = posix_spawnp(&child, argv[0], input.Actions(), nullptr, argv.data(), environ);
  if (result != 0) {
    Log::Error("Platform: could not start " + arguments.front() + ": " + std::strerror(result));
    return false;
  }
  ReapInBackground(child);
  return true;
}

}  // namespace Engine
