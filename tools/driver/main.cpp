// tilebasket-drive: reads one command a line from standard input and answers each with one JSON line. The log goes
// to standard error. It exits non-zero when a command failed or an error was logged.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "driver.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, "Tile Basket driver: the game on a virtual clock");
  if (parsed.exitCode) return *parsed.exitCode;
  if (!app::SetUpGame(parsed.options, app::Sound::Silent)) return 1;
  bool failed = false;
  {
    driver::Driver driver(parsed.options);
    for (std::string line; std::getline(std::cin, line);) {
      if (line.empty() || line[0] == '#') continue;
      driver::Answer answer = driver.Execute(line);
      failed |= !answer.ok;
      std::printf("%s\n", answer.ToJsonLine().c_str());
      std::fflush(stdout);
    }
  }
  app::ShutDownGame();
  return failed || engine::LoggedErrorCount() > 0 ? 1 : 0;
}
