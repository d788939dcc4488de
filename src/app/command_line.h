#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace app {

// What both the game and the driver take on their command lines.
struct LaunchOptions {
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<engine::DateTime> now;
  glm::ivec2 size{540, 960};
  std::optional<std::string> scene;
  std::vector<std::string> contentOverlays;
  std::optional<std::string> profile;
  // The game server's address; none plays offline on the in-memory backend.
  std::optional<std::string> server;
  // Plays offline even when a server is named.
  bool offline = false;
  // A link the game is opened with (an invite, say).
  std::optional<std::string> link;
  // Opens the gallery of the framework's widgets over the test content set.
  bool gallery = false;
};

// Parses the command line; on --help or a fault it prints and gives the exit code to end with.
struct ParsedCommandLine {
  LaunchOptions options;
  std::optional<int> exitCode;
};
ParsedCommandLine ParseCommandLine(int argc, char** argv, const std::string& description);

}  // namespace app
