#pragma once

#include <string>

#include "server/accounts/account_store.h"
#include "server/server_context.h"

namespace server {

// Checks an e-mail address and gives it in lower case; a RequestError (invalid e-mail) when it is not one.
std::string NormalizeEmail(const std::string& email);
// A RequestError (weak password) below 6 characters.
void CheckPassword(const std::string& password);
// Mails the account a link that verifies its address.
void SendVerificationMail(ServerContext& context, AccountStore& store, const Account& account);

}  // namespace server
