#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/server_context.h"

namespace server {

// The country guessed for an address: loopback and private addresses are the server's own country, a few
// ranges of a small table are theirs, everything else is "ZZ" (unknown).
struct GeoGuess {
  std::string country;
  // The IPv4 range matched, as two unsigned 32-bit numbers; empty when none was.
  std::vector<std::uint32_t> range;
};

GeoGuess GuessCountry(const std::string& address, const std::string& localCountry);

// GET /get/geo and GET /geo, for the caller's own address.
void RegisterGeoRoutes(ServerContext& context);

}  // namespace server
