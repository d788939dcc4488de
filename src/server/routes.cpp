#include "server/routes.h"

#include "server/accounts/account_routes.h"
#include "server/documents/document_routes.h"
#include "server/system/system_routes.h"

namespace server {

void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterAccountRoutes(context);
  RegisterDocumentRoutes(context);
}

}  // namespace server
