#pragma once

#include "server/server_context.h"

namespace server {

// The maker's other games that the game promotes, from the designer's list in the content folder, and their
// pictures.
void RegisterPromotionRoutes(ServerContext& context);

}  // namespace server
