#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  const std::string programName = argc > 0 ? argv[0] : "towerblaze";
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const App::ParseResult parsed = App::ParseCommandLine(arguments);
  if (!parsed.Options) {
    std::fprintf(stderr, "towerblaze: %s\n", parsed.Error.c_str());
    return 2;
  }
  return App::RunGame(*parsed.Options, programName);
}
