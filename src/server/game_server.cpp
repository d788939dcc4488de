#include "server/game_server.h"

#include <httplib.h>

#include <fstream>

#include "server/routes.h"
#include "server/server_context.h"

namespace server {
namespace {

// A kept-open connection holds its thread while it idles, so a game's burst of requests needs more threads than
// cores, and idle connections are let go soon. Handlers still run one at a time.
constexpr std::size_t kConnectionThreads = 64;
constexpr time_t kKeepAliveSeconds = 1;

}  // namespace

struct GameServer::Listener {
  httplib::Server http;
};

GameServer::GameServer(ServerOptions options) : options_(std::move(options)), listener_(std::make_unique<Listener>()) {
  httplib::Server& http = listener_->http;
  http.set_payload_max_length(options_.maxBodyBytes);
  http.set_keep_alive_timeout(kKeepAliveSeconds);
  http.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
  context_ = std::make_unique<ServerContext>(options_, listener_->http);
  RegisterRoutes(*context_);
}

GameServer::~GameServer() = default;

int GameServer::Bind() {
  httplib::Server& http = listener_->http;
  int port = options_.port == 0 ? http.bind_to_any_port(options_.host.c_str())
                                : (http.bind_to_port(options_.host.c_str(), options_.port) ? options_.port : -1);
  if (port < 0) return -1;
  context_->SetBoundPort(port);
  if (!options_.portFile.empty()) std::ofstream(options_.portFile) << port << "\n";
  return port;
}

bool GameServer::Serve() { return listener_->http.listen_after_bind(); }

void GameServer::Stop() { listener_->http.stop(); }

}  // namespace server
