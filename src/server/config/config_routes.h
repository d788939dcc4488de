#pragma once

#include "server/server_context.h"

namespace server {

// GET /config: the remote configuration values of the `--remote-config` file, read again at every request.
void RegisterConfigRoutes(ServerContext& context);

}  // namespace server
