#pragma once

#include "engine/core/value.h"
#include "services/backend/account_backend.h"

namespace services::http {

// A user record as the server sends it and the session file keeps it.
BackendUser UserFromRecord(const engine::Value& record);
engine::Value RecordOfUser(const BackendUser& user);

}  // namespace services::http
