#pragma once

#include "server/server_context.h"

namespace server {

// Makes every module's tables and routes.
void RegisterRoutes(ServerContext& context);

}  // namespace server
