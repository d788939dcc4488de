#pragma once

#include "server/server_context.h"

namespace server {

// The document database: documents, dotted-path updates, collections with ids of the server's choosing and
// batch deletes, all behind the access rules.
void RegisterDocumentRoutes(ServerContext& context);

// The largest document kept, in bytes of its JSON text.
inline constexpr std::size_t kMaxDocumentBytes = 512 * 1024;

}  // namespace server
