/*
 * Turns the program's arguments into LaunchOptions in two passes. CLI11 first fills plain strings,
 * then the values that need checking or converting are moved into the options. A set exitCode
 * tells the caller to stop, and the options may then be only partly filled.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace app {
namespace {

std::optional<glm::ivec2> ParseSize(const std::string& text) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  glm::ivec2 size;
  auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + x, size.x);
  auto [heightEnd, heightError] = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.y);
  // Both numbers must use up their whole side of the x, so "540x960" passes while "540x960px"
  // fails. The errors are tested first because a failed std::from_chars leaves its number unset.
  // Sides from 64 to 8192 are accepted, both ends included.
  if (widthError != std::errc() || heightError != std::errc() || widthEnd != text.data() + x ||
      heightEnd != text.data() + text.size() || size.x < 64 || size.y < 64 || size.x > 8192 || size.y > 8192) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv, const std::string& description) {
  CLI::App cli(description);
  ParsedCommandLine parsed;
  LaunchOptions& options = parsed.options;
  std::string dataDir, now, size, scene, profile, server, link;
  std::uint64_t seed = 0;
  cli.add_option("--data-dir", dataDir, "Folder of the saved game and settings (default: the XDG data folder)");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
  cli.add_option("--now", now, "Start the calendar at this local time, e.g. 2026-03-02T10:00:00");
  cli.add_option("--size", size, "Window size in pixels, e.g. 540x960");
  cli.add_option("--scene", scene, "Start in this scene");
  cli.add_option("--content", options.contentOverlays, "A content folder laid over content/ (repeatable)");
  cli.add_option("--profile", profile, "Build profile to run with");
  cli.add_option("--server", server,
                 "Address of the game server, e.g. http://127.0.0.1:8480: sign-in, the cloud save, server timers and "
                 "the arena go through it (without it the game plays offline)");
  cli.add_flag("--offline", options.offline, "Play offline on the device alone, even with --server");
  cli.add_option("--link", link, "Open the game with this link, as an invite link would");
  cli.add_flag("--gallery", options.gallery, "Open the gallery of the framework's widgets over the test content");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a parse error too; exit() prints the right text and gives 0 for
    // help, nonzero for a fault.
    parsed.exitCode = cli.exit(error);
    return parsed;
  }
  if (!dataDir.empty()) options.dataDir = dataDir;
  // Counted rather than compared with 0, since 0 is a seed one may ask for.
  if (seedOption->count() > 0) options.seed = seed;
  if (!now.empty()) {
    options.now = engine::DateTime::Parse(now);
    if (!options.now) {
      std::fprintf(stderr, "--now: expected a time like 2026-03-02T10:00:00, got %s\n", now.c_str());
      // Parsing goes on after a bad time, so a bad size is reported in the same run.
      parsed.exitCode = 2;
    }
  }
  if (!size.empty()) {
    std::optional<glm::ivec2> parsedSize = ParseSize(size);
    if (!parsedSize) {
      std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, got %s\n", size.c_str());
      parsed.exitCode = 2;
    } else {
      options.size = *parsedSize;
    }
  }
  if (!scene.empty()) options.scene = scene;
  if (!profile.empty()) options.profile = profile;
  // Decided after parsing, so --offline wins wherever it stands among the arguments.
  if (!server.empty() && !options.offline) options.server = server;
  if (!link.empty()) options.link = link;
  return parsed;
}

}  // namespace app
