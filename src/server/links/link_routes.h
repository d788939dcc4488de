#pragma once

#include <string>

#include "server/server_context.h"

namespace server {

// Short links: POST /links stores an http or https link under a new code, GET /l/{code} redirects to it.
void RegisterLinkRoutes(ServerContext& context);

// An absolute http or https link with a host, without spaces or control characters, of at most 2048 bytes.
bool IsWebLink(const std::string& link);

}  // namespace server
