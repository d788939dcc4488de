#pragma once

#include "engine/core/task.h"

namespace app {

// For a scene opened directly, without the boot: the same start-up bodies the boot's steps run take the player from
// a started app to logged in (the backend, analytics, the offline id, the cloud document when the build profile
// stores it, and the first daily login), so that the gallery and a scene under test show a real player.
engine::Task<void> StartPlayer();

}  // namespace app
