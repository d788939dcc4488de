#pragma once

#include "engine/core/task.h"

namespace app {

// Until the boot has its steps, takes the player from a started app to logged in: the backend, analytics, the
// offline id, the cloud document when the build profile stores it, and the first daily login.
engine::Task<void> StartPlayer();

}  // namespace app
