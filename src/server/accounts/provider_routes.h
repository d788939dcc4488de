#pragma once

#include <memory>

#include "server/accounts/account_store.h"
#include "server/server_context.h"

namespace server {

// The stand-in providers' token route, sign-in with a provider credential and linking a credential to the
// signed-in account.
void RegisterProviderRoutes(ServerContext& context, std::shared_ptr<AccountStore> store);

}  // namespace server
