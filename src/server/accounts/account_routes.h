#pragma once

#include "server/server_context.h"

namespace server {

// Accounts: anonymous, e-mail and password with their mailed links, the stand-in providers and their sign-in
// and linking, the profile and the sessions.
void RegisterAccountRoutes(ServerContext& context);

}  // namespace server
