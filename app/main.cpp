#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/run_log.h"

int main(int argc, char** argv) {
  // The name the player typed, without its folder, as the help and the manual show it.
  const std::string programName = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "towerblaze";
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const App::ParseResult parsed = App::ParseCommandLine(arguments);
  if (!parsed.Options) {
    std::fprintf(stderr, "towerblaze: %s\n", parsed.Error.c_str());
    return 2;
  }
  const App::RunLog log(*parsed.Options);
  return App::RunGame(*parsed.Options, programName);
}
