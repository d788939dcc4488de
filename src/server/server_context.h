#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "server/database.h"
#include "server/server_clock.h"
#include "server/server_options.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// A request the server refuses: its HTTP status, the error code the client reads and a message.
class RequestError : public std::runtime_error {
 public:
  RequestError(int status, int code, const std::string& message)
      : std::runtime_error(message), status(status), code(code) {}
  int status;
  int code;
};

// The error codes of refused requests (the account codes are the client's AuthErrorCode numbers).
namespace error_code {
inline constexpr int kInvalidArgument = 1;
inline constexpr int kEmailAlreadyInUse = 11;
inline constexpr int kInvalidEmail = 12;
inline constexpr int kWeakPassword = 13;
inline constexpr int kWrongPassword = 14;
inline constexpr int kUserNotFound = 15;
inline constexpr int kInvalidCredential = 16;
inline constexpr int kRequiresRecentLogin = 17;
inline constexpr int kNotSignedIn = 19;
inline constexpr int kPermissionDenied = 20;
inline constexpr int kProviderAlreadyLinked = 21;
inline constexpr int kNotFound = 40;
inline constexpr int kInternal = 31;
}  // namespace error_code

// What every route handler works with. Handlers run one at a time: each holds the server's one lock, so the
// database, the clock and the modules' own state need no locking of their own.
class ServerContext {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  ServerContext(const ServerOptions& options, httplib::Server& http);

  // Routes by method and path pattern (a regular expression; groups are the request's matches). A RequestError
  // becomes its status with {"error":{"code":...,"message":...}}; any other exception a 500, logged without the
  // request's query or body, which may hold secrets.
  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);
  void Put(const std::string& pattern, Handler handler);
  void Patch(const std::string& pattern, Handler handler);
  void Delete(const std::string& pattern, Handler handler);

  // The start of the server's own links, without a trailing "/".
  std::string PublicUrl() const;
  void SetBoundPort(int port) { boundPort_ = port; }

  const ServerOptions& options;
  Database db;
  ServerClock clock;

 private:
  Handler Guard(Handler handler);

  httplib::Server& http_;
  std::mutex lock_;
  int boundPort_ = 0;
};

// Reading requests and writing replies.
nlohmann::ordered_json ParseJsonBody(const httplib::Request& request);
void ReplyJson(httplib::Response& response, const nlohmann::ordered_json& body, int status = 200);
// A required query or form field; a RequestError (400) when it is missing.
std::string RequiredParam(const httplib::Request& request, const std::string& name);

}  // namespace server
