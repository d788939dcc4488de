#pragma once

#include <cstdint>
#include <string>

#include "server/server_context.h"

namespace server {

// The signed-in caller of a request, read from its "Authorization: Bearer TOKEN" header.
struct Caller {
  std::string userId;
  // The hash under which the caller's session is kept.
  std::string sessionHash;
  // When the session last proved the account's secret (its sign-in or a reauthentication), in Unix seconds.
  std::int64_t signedInAt = 0;
};

// The caller, or a RequestError (401, not signed in) when the token is missing or unknown. Every module reads
// the caller through this.
Caller RequireCaller(ServerContext& context, const httplib::Request& request);

}  // namespace server
