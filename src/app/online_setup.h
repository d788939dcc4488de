#pragma once

#include "app/command_line.h"
#include "services/backend/http/http_backend.h"

namespace app {

// With a server named, the game talks to it: its backend replaces the in-memory one, the build profile's online
// switches (sign-in, cloud document, server timers, arena) turn on, and every server address the game knows
// (game service and leaderboards, tracking, the connection watcher's ping) points at it. Without one, nothing
// changes and the game plays offline. The gallery, which has no boot, takes the addresses and the backend only.
// Call after the build profile is chosen.
void ConnectToServer(const LaunchOptions& options);

// The backend of the server the game talks to, or null when it plays offline.
const services::http::HttpBackend* ServerBackend();

}  // namespace app
