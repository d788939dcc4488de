#pragma once

#include <memory>

#include "server/server_options.h"

namespace server {

class ServerContext;

// The game's server: its data file, its routes and the HTTP listener.
class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();

  // Binds the port; gives the port in use, or -1 when it could not bind.
  int Bind();
  // Serves until Stop(); false when listening failed.
  bool Serve();
  void Stop();

  ServerContext& Context() { return *context_; }

 private:
  ServerOptions options_;
  struct Listener;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<ServerContext> context_;
};

}  // namespace server
