#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

// How the server was started.
struct ServerOptions {
  // Loopback unless told otherwise.
  std::string host = "127.0.0.1";
  // 0 takes any free port; the port in use is written to `portFile` when one is named.
  int port = 8480;
  std::filesystem::path portFile;
  // Everything the server keeps is in this one file.
  std::filesystem::path dataFile = "tilebasket-server.db";
  // Mails go here as one file each, since nothing is really sent.
  std::filesystem::path outbox = "outbox";
  // The remote configuration values the game reads, a JSON object of keys and values; edits apply at once.
  std::filesystem::path remoteConfigFile;
  // The address the server's own links start with; empty means http://host:port.
  std::string publicUrl;
  // Lets requests set the server's clock, for tests.
  bool testClock = false;
  // Hashes passwords at the lowest cost allowed, for tests; never for real players.
  bool lightPasswordHashing = false;
  // The country given to callers on the loopback and private addresses: two capital letters.
  std::string localCountry = "US";
  // Largest request body taken, in bytes.
  std::size_t maxBodyBytes = 1 << 20;
};

}  // namespace server
